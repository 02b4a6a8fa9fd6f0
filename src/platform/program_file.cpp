/*
 * Converts program files between disk bytes and editor text. Decoding picks UTF-8 or Windows-1251
 * and turns CR, LF and CR LF breaks into CR LF between lines. Encoding writes Windows-1251 ending
 * in one CR LF, and ReadProgramFile reads through the regular-file reader under ProgramFileLimit.
 */
#include "platform/program_file.h"

#include <QStringDecoder>

#include "platform/codepage.h"
#include "platform/regular_file.h"

namespace ziglet {

namespace {

bool LooksLikeUtf8(const QByteArray& bytes) {
    bool nonAscii = false;
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) nonAscii = true;
    // Pure ASCII bytes take the Windows-1251 path.
    if (!nonAscii) return false;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString decoded = decoder.decode(bytes);  // decoding is lazy until converted
    return !decoder.hasError();
}

}  // namespace

QString DecodeProgramBytes(const QByteArray& bytes) {
    const QString text = LooksLikeUtf8(bytes) ? QString::fromUtf8(bytes) : DecodeCp1251(bytes);
    QString result;
    result.reserve(text.size() + text.size() / 16);
    QString line;
    bool anyLine = false;
    auto endLine = [&] {
        if (anyLine) result += QStringLiteral("\r\n");
        result += line;
        line.clear();
        anyLine = true;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            endLine();
            if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        } else if (c == u'\n') {
            endLine();
        } else {
            line += c;
        }
    }
    // Text after the last break is a line of its own, but an empty remainder adds nothing: "a\n"
    // gives "a" and "a\n\n" gives "a\r\n".
    if (!line.isEmpty()) endLine();
    return result;
}

QByteArray EncodeProgramText(const QString& editorText) {
    QString text = editorText;
    // "ab\r\n" loses its break and gets it back once, while a text of just "\r\n" is kept whole
    // and ends as two breaks.
    if (text.size() > 2 && text.endsWith(QStringLiteral("\r\n"))) text.chop(2);
    return EncodeCp1251(text + QStringLiteral("\r\n"));
}

ReadResult ReadProgramFile(const QString& path, QString& editorText) {
    QByteArray bytes;
    switch (ReadRegularFile(path, ProgramFileLimit, bytes)) {
        case FileRead::Ok:
            editorText = DecodeProgramBytes(bytes);
            return ReadResult::Ok;
        case FileRead::Missing:
            return ReadResult::Missing;
        case FileRead::TooLarge:
            return ReadResult::TooLarge;
        // Both reach the caller as Unreadable.
        case FileRead::NotRegular:
        case FileRead::Unreadable:
            break;
    }
    return ReadResult::Unreadable;
}

}  // namespace ziglet
