// Reading a program line's code and braces without running it: the load pass
// finds where blocks end with these, and the running scans check the same way.
#pragma once

#include <QStringView>
#include <algorithm>

namespace ziglet {

// A program line before its comment: what StripComment keeps, less trailing
// blanks that no scan looks at, and without a copy, since the scans read many
// lines they never run.
inline QStringView CodeOf(QStringView line) {
    const qsizetype quote = line.indexOf(u'\'');
    return quote < 0 ? line : line.left(quote);
}

// Which braces a program line holds before its comment, read in one pass.
struct Braces {
    bool opening = false;
    bool closing = false;
};
inline Braces BracesOf(QStringView line) {
    Braces braces;
    for (QChar ch : line) {
        if (ch == u'\'') break;
        if (ch == u'{') braces.opening = true;
        if (ch == u'}') braces.closing = true;
    }
    return braces;
}

// Is the text empty once its blanks are trimmed? (Tabs are not blanks.)
inline bool OnlyBlanks(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar ch) { return ch == u' '; });
}

// Does the line's code open a block condition ("если …" with nothing after " то")?
bool OpensConditionBlock(QStringView code);

}  // namespace ziglet
