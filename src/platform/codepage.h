// The 8-bit code page of program files and backup.txt: Windows-1251.
#pragma once

#include <QByteArray>
#include <QString>

namespace ziglet {

QString DecodeCp1251(const QByteArray& bytes);
// Characters the code page lacks become "?".
QByteArray EncodeCp1251(const QString& text);
// The first character that EncodeCp1251 would turn into "?", or -1.
qsizetype FirstUnencodable(const QString& text);

}  // namespace ziglet
