/*
 * Checks that TrimBlanks gives the same result for QString and QStringView: only outer spaces are
 * removed, and a tab stops the trimming on its side.
 */
#include "core/text.h"

#include <gtest/gtest.h>

using namespace ziglet;

// Both forms trim the same: blanks only, never tabs or inner blanks.
TEST(TrimBlanks, RemovesOnlyOuterBlanks) {
    const struct {
        const char16_t* text;
        const char16_t* trimmed;
    } cases[] = {
        {u"", u""},           {u"   ", u""},       {u"  a b  ", u"a b"},
        {u"\ta\t", u"\ta\t"}, {u" \t a", u"\t a"}, {u"a", u"a"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(TrimBlanks(text), QString::fromUtf16(c.trimmed)) << text.toStdString();
        // The view overload must agree with the string overload on every case.
        EXPECT_EQ(TrimBlanks(QStringView(text)), QString::fromUtf16(c.trimmed))
            << text.toStdString();
    }
}
