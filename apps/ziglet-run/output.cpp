#include "output.h"

#include <cstdio>

namespace ziglet {

// The embeddings, overrides and isolates are recognised by their bidirectional class, not by their
// codes.
bool IsBidiControl(QChar c) {
    switch (c.direction()) {
        case QChar::DirLRE:
        case QChar::DirRLE:
        case QChar::DirLRO:
        case QChar::DirRLO:
        case QChar::DirPDF:
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            return true;
        default:
            // The marks: invisible, yet they move the text beside them.
            return c == QChar(0x200e) || c == QChar(0x200f) || c == QChar(0x061c);
    }
}

QString VisibleText(const QString& text) {
    QString visible;
    visible.reserve(text.size());
    for (QChar c : text) {
        // The backslash is escaped first, so a literal "\x41" in a program prints as "\\x41" and
        // reads back as text, not as 'A'.
        if (c == u'\\')
            visible += QStringLiteral("\\\\");
        else if (c.category() == QChar::Other_Control)  // C0, DEL and C1: all below 0x100
            visible += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else if (IsBidiControl(c))
            visible += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            visible += c;
    }
    return visible;
}

namespace {

// The code of the escape \xHH or \uHHHH at `at`, or -1 when there is none.
int EscapedCode(const QString& text, qsizetype at) {
    // An escape needs a backslash and at least one character after it.
    if (at + 1 >= text.size() || text[at] != u'\\') return -1;
    const qsizetype digits = text[at + 1] == u'x' ? 2 : text[at + 1] == u'u' ? 4 : 0;
    // An escape cut short by the end of the text, such as "\x4", is no escape.
    if (digits == 0 || at + 2 + digits > text.size()) return -1;
    int code = 0;
    for (qsizetype i = at + 2; i < at + 2 + digits; ++i) {
        const char16_t c = text[i].unicode();
        // Capital hex digits are refused, as VisibleText never writes them.
        if (c >= u'0' && c <= u'9')
            code = code * 16 + (c - u'0');
        else if (c >= u'a' && c <= u'f')
            code = code * 16 + (c - u'a' + 10);
        else
            return -1;
    }
    return code;
}

}  // namespace

QString TextFromVisible(const QString& visible) {
    QString text;
    text.reserve(visible.size());
    for (qsizetype i = 0; i < visible.size(); ++i) {
        const int code = EscapedCode(visible, i);
        if (code >= 0) {
            text += QChar(char16_t(code));
            i += visible[i + 1] == u'x' ? 3 : 5;
        } else {
            text += visible[i];
            // An escaped backslash is consumed as a pair, so its second backslash is never taken
            // as the start of an escape.
            if (visible[i] == u'\\' && i + 1 < visible.size() && visible[i + 1] == u'\\') ++i;
        }
    }
    return text;
}

namespace {

void WriteLine(const QString& line, std::FILE* stream) {
    // The newline joins the encoded line in one buffer, so a single fwrite sends both.
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

}  // namespace

void PrintLine(const QString& line) {
    WriteLine(line, stdout);
}

void PrintErrorLine(const QString& line) {
    WriteLine(line, stderr);
}

}  // namespace ziglet
