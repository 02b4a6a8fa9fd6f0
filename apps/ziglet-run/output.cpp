#include "output.h"

#include <cstdio>

namespace ziglet {

QString VisibleText(const QString& text) {
    QString visible;
    visible.reserve(text.size());
    for (QChar c : text) {
        if (c == u'\\')
            visible += QStringLiteral("\\\\");
        else if (c.category() == QChar::Other_Control)  // C0, DEL and C1: all below 0x100
            visible += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            visible += c;
    }
    return visible;
}

namespace {

void WriteLine(const QString& line, std::FILE* stream) {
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
