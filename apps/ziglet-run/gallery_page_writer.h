// The gallery's page as it is written: cards come as the runs finish, in any
// order, and go on the page in the page's order. One that comes before its
// turn waits in a file of the temporary folder, so that the page is never
// held in memory, whatever the size of the class.
#pragma once

#include <QString>
#include <vector>

#include "gallery_entry.h"
#include "gallery_page.h"
#include "platform/output_file.h"

namespace ziglet {

class GalleryPageWriter {
public:
    // Writes the page's start at once. With a task, every card waits, and the
    // page puts the failing ones first, each group in the page's order.
    GalleryPageWriter(OutputFile& file, const QString& waitingFolder, const QString& title,
                      size_t programs, bool task = false);

    // The card of the index-th program in the page's order.
    void Add(size_t index, const GalleryEntry& entry);
    // The summary line and the page's end; then the page takes its name.
    // False when anything failed, the old page, if any, then being as it was.
    bool Finish();

private:
    void Put(const QByteArray& card);
    void PutWaiting(size_t index);
    QString WaitingFile(size_t index) const;

    OutputFile& file_;
    const QString folder_;
    const size_t programs_;
    qsizetype summaryAt_ = 0;
    Tally tally_;
    size_t next_ = 0;  // the index of the next card on the page
    std::vector<bool> waiting_;
    const bool task_;
    std::vector<bool> passed_;
    bool failed_ = false;
};

}  // namespace ziglet
