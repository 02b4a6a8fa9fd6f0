// The workbench's sounds: "звук =" and the sound dialog's test button. Each
// wave file is read once (again when it changes on disk) and played from
// memory through one audio output, so a sound starts as soon as it is asked
// for, however often and whatever played before.
#pragma once

#include <QAudioFormat>
#include <QBuffer>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>

class QAudioSink;

namespace ziglet {

class SoundPlayer : public QObject {
    Q_OBJECT
public:
    explicit SoundPlayer(QObject* parent = nullptr);
    ~SoundPlayer() override;

    // Plays the file from its start at once, replacing the sound that plays.
    // False when the file is not a wave file that can be played.
    bool Play(const QString& path);

signals:
    // A sound was asked for; emitted before it starts.
    void Asked(const QString& path);

private:
    struct Sound {
        QDateTime modified;
        qint64 size = -1;
        QAudioFormat format;
        QByteArray samples;  // empty: nothing to play
    };
    const Sound& Load(const QString& path);

    QHash<QString, Sound> sounds_;
    QAudioSink* sink_ = nullptr;
    QBuffer playing_;
};

}  // namespace ziglet
