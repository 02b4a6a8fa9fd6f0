// The picture files decoded during one run: each distinct file is decoded
// once and its pixels shared by every picture that shows it, and the decoded
// pixels of the run stay within a budget.
#pragma once

#include <QImage>
#include <QString>
#include <map>

#include "platform/image_file.h"
#include "platform/regular_file.h"

namespace ziglet {

class ImageCache {
public:
    // Eight pictures of the largest size.
    static constexpr qint64 DefaultBudget = 8 * MaxImageBytes;

    explicit ImageCache(qint64 budget = DefaultBudget) : budget_(budget) {}

    // The image of the file at `path` (empty: no file), decoded when this run
    // has not seen the file as it is now. A file that changes on disk is a new file.
    ImageLoad Load(const QString& path, QImage& image);
    void Clear();
    qint64 bytesHeld() const { return held_; }

private:
    struct Entry {
        ImageLoad result = ImageLoad::Unusable;
        QImage image;
    };
    std::map<FileVersion, Entry> entries_;
    qint64 budget_;
    qint64 held_ = 0;
};

}  // namespace ziglet
