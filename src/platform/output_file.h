// Files written for the user at a name the user gives (a page, a screen). A
// name typed by mistake may be one of the very files being read, a FIFO that
// blocks whoever opens it, or a folder; and yesterday's copy must survive a
// write that fails half-way (a full disk).
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <span>

#include "platform/file_identity.h"

namespace ziglet {

enum class OutputRefusal {
    None,
    IsInput,         // one of the files being read, links followed
    NotRegular,      // a FIFO, a device, a folder or a link to nothing
    NoFolder,        // the folder it would go in does not exist
    FolderReadOnly,  // that folder cannot be written
    FileReadOnly,    // a file its owner made read-only
};

struct OutputTarget {
    OutputRefusal refusal = OutputRefusal::None;
    QByteArray path;  // the name the file will take: the one given, or where a link there leads
};

// Whether a file may be written at `path` (the system's bytes): a free name
// or a regular file that is none of `inputs`, in a folder this process can
// write. Nothing is opened.
OutputTarget CheckOutputTarget(const QByteArray& path, std::span<const FileIdentity> inputs);

// A new file beside `path` that takes the name only when Commit succeeds. Until
// then whatever stands at the name is untouched, and an uncommitted new file
// is removed with this object. The name itself is replaced, never a link's target.
class OutputFile {
public:
    explicit OutputFile(const QByteArray& path);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    bool isOpen() const { return descriptor_ >= 0; }
    // The bytes appended so far.
    qint64 size() const { return size_; }
    // Appends; false once any write has failed.
    bool Write(QByteArrayView bytes);
    // Over bytes written before, at `offset` from the start.
    bool WriteAt(qint64 offset, QByteArrayView bytes);
    // Closes the new file and gives it the name, with the old file's permissions.
    // False when anything failed: the old file is then as it was.
    bool Commit();

private:
    void Discard();

    QByteArray target_, temporary_;
    int descriptor_ = -1;
    qint64 size_ = 0;
    bool failed_ = false;
};

}  // namespace ziglet
