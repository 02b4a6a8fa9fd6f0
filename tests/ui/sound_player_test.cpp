// Which files the workbench's player plays: wave files, read once and read
// again when they change; anything else is refused, so the host beeps.
#include "ui/sound_player.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace ziglet;

class SoundPlayerTest : public QObject {
    Q_OBJECT
private slots:
    void playsWaveFilesAndRefusesOthers();
    void aFileChangedOnDiskIsReadAgain();
};

namespace {

// The path is the ZIGLET_ASSETS string literal joined to the folder name at compile time.
const QString Sounds = QStringLiteral(ZIGLET_ASSETS "/content/Звуки/");

// An unreadable asset yields empty bytes, which the size check in the first test then rejects.
QByteArray Wave() {
    QFile f(Sounds + QStringLiteral("хлоп.wav"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncate matters: rewriting a path with shorter bytes must not leave the tail of the old file
// behind.
void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

}  // namespace

void SoundPlayerTest::playsWaveFilesAndRefusesOthers() {
    QTemporaryDir dir;
    const QByteArray wave = Wave();
    // More than 44 bytes are needed so that the 44-byte prefix below is a header with no samples
    // after it.
    QVERIFY(wave.size() > 44);
    const struct {
        const char* name;
        QByteArray bytes;
        bool plays;
    } cases[] = {
        {"a.wav", wave, true},
        {"text.wav", "not a sound at all, only words", false},
        {"header.wav", wave.left(44), false},  // no samples
        {"cut.wav", wave.left(20), false},
        {"empty.wav", QByteArray(), false},
    };
    SoundPlayer player;
    QStringList asked;
    // Asked is recorded for every call, whether the file plays, is refused or is missing.
    connect(&player, &SoundPlayer::Asked, this, [&](const QString& path) { asked << path; });
    for (const auto& c : cases) {
        const QString path = dir.filePath(QString::fromUtf8(c.name));
        Write(path, c.bytes);
        QCOMPARE(player.Play(path), c.plays);
        QCOMPARE(player.Play(path), c.plays);  // again, from what was read
    }
    QVERIFY(!player.Play(dir.filePath(QStringLiteral("missing.wav"))));
    // Five cases played twice each plus the missing file make 11, so an answer given from what was
    // already read still emits Asked.
    QCOMPARE(asked.size(), 2 * int(std::size(cases)) + 1);
}

// One path alternates between text and wave bytes; the player must notice each rewrite and answer
// from the new contents, not from what it read before.
void SoundPlayerTest::aFileChangedOnDiskIsReadAgain() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.wav"));
    SoundPlayer player;
    Write(path, "not a sound");
    QVERIFY(!player.Play(path));
    Write(path, Wave());
    QVERIFY(player.Play(path));
    Write(path, "not a sound");
    QVERIFY(!player.Play(path));
}

QTEST_MAIN(SoundPlayerTest)
#include "sound_player_test.moc"
