#include "drawing/text_output.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>

#include "interp/commands.h"
#include "support/fake_host.h"
#include "support/gui_application.h"
#include "support/utf8.h"

using namespace ziglet;

namespace {

// The pen keeps red in its low byte while the back buffer holds opaque ARGB, so the same red has
// two spellings; Ink searches for this one.
constexpr QRgb Red = 0xFFFF0000;   // the pen below, as the back buffer holds it
constexpr unsigned PenRed = 0xFF;  // 0x00BBGGRR

// A machine in the middle of a run at line 1, on a black back buffer, with a red pen.
struct Printing {
    FakeHost host;
    Machine m{host};
    BlockRun block;
    int k = 1;
    // Declared after m, block and k so that all three exist when it is built from them, since
    // members are initialised in declaration order.
    LineContext c{m, MainPerformer, block, k};
    Printing() {
        m.run.running = true;
        m.run.currentLine = 1;
        // With the buffer all black, any Red pixel that Ink finds can only have come from the
        // print.
        m.stage.backBuffer.Fill(Qt::black);
        m.stage.turtle.drawColour = PenRed;
    }
    void Write(const char* argument) { WriteCommand(c, U(argument)); }
    // The smallest rectangle holding every pixel in the pen colour.
    QRect Ink() const {
        QRect box;
        const QImage& back = m.stage.backBuffer;
        for (int y = 0; y < back.height(); ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(back.constScanLine(y));
            for (int x = 0; x < back.width(); ++x)
                if (row[x] == Red) box |= QRect(x, y, 1, 1);
        }
        return box;
    }
};

}  // namespace

TEST(PrintFont, IsABoldSansWithCyrillicLettersThatFitsTheLineSpacing) {
    const QFont font = PrintFont();
    const QFontInfo info(font);
    EXPECT_EQ(info.family(), U("DejaVu Sans"));  // installed with the build's packages
    EXPECT_TRUE(info.bold());
    const QFontMetrics metrics(font);
    EXPECT_LE(metrics.height(), PrintLineHeight);
    EXPECT_GE(metrics.height(), PrintLineHeight - 2);  // as large as the spacing allows
    EXPECT_TRUE(metrics.inFont(QChar(u'Ж')));
}

TEST(PrintText, AutomaticLinesRunDownTheLeftEdge17PixelsApart) {
    for (int line : {0, 1, 34}) {
        Printing p;
        p.m.stage.printLine = line;
        p.Write("1");
        const QRect ink = p.Ink();
        ASSERT_FALSE(ink.isNull()) << line;
        EXPECT_GE(ink.left(), PrintLeft) << line;
        EXPECT_LT(ink.left(), PrintLeft + 4) << line;
        EXPECT_GE(ink.top(), PrintLineHeight * line) << line;
        EXPECT_LT(ink.bottom(), PrintLineHeight * (line + 1)) << line;
        EXPECT_EQ(p.m.stage.printLine, line + 1);
    }
}

TEST(PrintText, The36thLineClearsTheScreenAndStartsAtTheTop) {
    Printing p;
    for (int i = 0; i < PrintLineCount; ++i) p.Write("8");
    const QRect column = p.Ink();
    EXPECT_GE(column.bottom(), 578);  // the 35th line's top is at y = 578
    EXPECT_LT(column.bottom(), ScreenHeight);
    // A pixel far from the column shows that the whole back buffer is cleared, not only the
    // printed lines.
    p.m.stage.backBuffer.ForDot(700, 300, 1).setPixel(700, 300, Red);  // a trail
    p.Write("8");
    const QRect ink = p.Ink();
    EXPECT_LT(ink.bottom(), PrintLineHeight);  // trail and column gone, the print on line 0
    EXPECT_EQ(p.m.stage.printLine, 1);
}

TEST(PrintText, PositionedPrintsGoToTheirPointAndLeaveTheColumnAlone) {
    const struct {
        const char* argument;
        QPoint corner;
    } cases[] = {
        {"100, 50, 7", {100, 50}},
        {"10, 20, \"да\"", {10, 20}},
        {"10.7, 20.9, \"да\"", {10, 20}},      // the decimal comma cuts the fractions off
        {"790, 590, \"ширина\"", {790, 590}},  // cut off at the edges
    };
    for (const auto& c : cases) {
        Printing p;
        // A non-zero line shows that a positioned print neither uses nor advances the automatic
        // line.
        p.m.stage.printLine = 3;
        p.Write(c.argument);
        const QRect ink = p.Ink();
        ASSERT_FALSE(ink.isNull()) << c.argument;
        EXPECT_GE(ink.left(), c.corner.x()) << c.argument;
        EXPECT_LT(ink.left(), c.corner.x() + 4) << c.argument;
        EXPECT_GE(ink.top(), c.corner.y()) << c.argument;
        EXPECT_LT(ink.top(), c.corner.y() + PrintLineHeight) << c.argument;
        EXPECT_EQ(p.m.stage.printLine, 3);
        EXPECT_TRUE(p.host.messages.isEmpty());
    }
}

TEST(PrintText, FarOffPositionsDrawNothing) {
    for (const char* argument :
         {"2147483647, 0, \"a\"", "-2147483648, -2147483648, \"a\"", "0, -17, 1"}) {
        Printing p;
        p.Write(argument);
        EXPECT_TRUE(p.Ink().isNull()) << argument;
    }
}

TEST(WriteCommand, ChecksTheArgumentInOrder) {
    const QString comma = U("Запятая в конце строки.");
    const QString sign =
        U("В конце строки не могут находиться знаки арифметических действий или "
          "открывающаяся скобка.");
    const QString commas = U("Неправильное количество запятых.");
    const QString quotes = U("Неправильно расставлены кавычки.");
    const QString place = U("Неправильно задано положение печатаемой строки.");
    const QString extra = U("Присутствует лишняя запятая.");
    const struct {
        const char* argument;
        QString message;  // empty: printed
    } cases[] = {
        {"", comma},
        {"   ", comma},
        {",", comma},
        {"5,", comma},
        {"1,2,", {}},  // its first comma is not its last character
        {"5,+", sign},
        {"5+", sign},
        {"(", sign},
        {"x=", sign},
        {"\"a\"+", sign},  // before the quotes are looked at
        {"\"a,", comma},
        {"1, 2", commas},
        {"1, 2, 3, 4", commas},
        {"\"a", quotes},
        {"\"a\" + \"b", quotes},
        {"10, \"a\", 20", place},
        {"10, \"a\"", place},
        {"\"a\", 10", extra},
        {"\"a, b\", 1", extra},
        {"\"a, b\"", {}},
        {"1, 2, \"a, b\"", {}},
    };
    // Each case gets a fresh Printing, so an error in one cannot leave the run stopped for the
    // next.
    for (const auto& c : cases) {
        Printing p;
        p.Write(c.argument);
        const QStringList expected = c.message.isEmpty()
                                         ? QStringList{}
                                         : QStringList{U("Ошибка в строке 1.\r\n") + c.message};
        EXPECT_EQ(p.host.messages, expected) << c.argument;
        EXPECT_EQ(p.Ink().isNull(), !c.message.isEmpty()) << c.argument;  // an error prints nothing
        // Only an error ends the run; a printed argument leaves it running.
        EXPECT_EQ(p.m.run.running, c.message.isEmpty()) << c.argument;
    }
}

TEST(JoinText, JoinsLiteralsAndNumbersWithPlusSigns) {
    const QString join = U("Неправильное соединение.\r\nОтсутствует знак \"+\".");
    const struct {
        const char* text;
        QString result;  // null: the message below
        QString message;
    } cases[] = {
        {"\"a, b\"", U("a, b"), {}},
        {"\"  a  \"", U("  a  "), {}},  // blanks inside the quotes stay
        {"\"\"", U(""), {}},
        {"\"x=\"+3+\"!\"", U("x=3!"), {}},
        {"\"x=\" +3+ \"!\"", U("x=3!"), {}},
        {"\"v=\"+2.5", U("v=2,5"), {}},  // numbers print with the decimal comma
        {"7+\"a\"", U("7a"), {}},
        {"+\"a\"", U("a"), {}},
        {"\"a\"+\"b\"", U("ab"), {}},
        {"\"a\" \"b\"", {}, join},
        {"\"a\"+5\"b\"", {}, join},
        {"\"a\"5+\"b\"", {}, join},
        {"5\"a\"", {}, join},
        {"\"a\"5", {}, join},
        {"\"a\",\"b\"", {}, U("Присутствует лишняя запятая.")},
        {"\"a\"+2,5", {}, U("Присутствует лишняя запятая.")},
    };
    for (const auto& c : cases) {
        Printing p;
        // JoinText is called directly, so a failure shows only as an empty optional plus the
        // host's message; the case's {} is the null string that stands for that failure, which
        // U("") must differ from for the empty join to count as a success.
        const std::optional<QString> result = JoinText(p.m, U(c.text));
        EXPECT_EQ(result.has_value(), !c.result.isNull()) << c.text;
        if (result) {
            EXPECT_EQ(*result, c.result) << c.text;
        }
        const QStringList expected = c.message.isEmpty()
                                         ? QStringList{}
                                         : QStringList{U("Ошибка в строке 1.\r\n") + c.message};
        EXPECT_EQ(p.host.messages, expected) << c.text;
    }
}
