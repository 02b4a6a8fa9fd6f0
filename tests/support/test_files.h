// Files a test lays out before the code under test reads them.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace ziglet {

// False when the file could not be made or not all bytes were written, for
// the test framework's own check: ASSERT_TRUE(WriteFile(...)) or QVERIFY(...).
inline bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

}  // namespace ziglet
