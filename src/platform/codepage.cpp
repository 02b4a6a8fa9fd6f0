#include "platform/codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace ziglet {

QString DecodeCp1251(const QByteArray& bytes) {
    QStringDecoder decoder("windows-1251");
    return decoder.decode(bytes);
}

QByteArray EncodeCp1251(const QString& text) {
    QStringEncoder encoder("windows-1251");
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError()) {
        // The converter marks what it cannot map with the substitute byte 0x1A;
        // a program has no such control character of its own.
        bytes.replace('\x1a', '?');
    }
    return bytes;
}

qsizetype FirstUnencodable(const QString& text) {
    QStringEncoder encoder("windows-1251");
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() < 0x80) continue;
        const QByteArray one = encoder.encode(QStringView(&text.constData()[i], 1));
        if (encoder.hasError() || one == "\x1a") return i;
    }
    return -1;
}

}  // namespace ziglet
