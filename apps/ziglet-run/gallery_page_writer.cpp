/*
 * Streams the gallery page to an OutputFile in page order, while cards arrive in any order. Add
 * writes a card straight through when its index is the one due. Otherwise it parks the card in a
 * per-index file in the waiting folder and marks it in waiting_. After a direct write, the loop
 * drains the parked cards that now follow in order. With a task, every card is parked and Finish
 * emits them. Finish then overwrites the summary line at summaryAt_ and commits only if no step
 * failed.
 */
#include "gallery_page_writer.h"

#include <QFile>
#include <algorithm>

namespace ziglet {

GalleryPageWriter::GalleryPageWriter(OutputFile& file, const QString& waitingFolder,
                                     const QString& title, size_t programs, bool task)
    : file_(file),
      folder_(waitingFolder),
      programs_(programs),
      waiting_(programs, false),
      task_(task),
      passed_(programs, false) {
    const GalleryPageStart start = StartOfGalleryPage(title, programs, task);
    summaryAt_ = start.summaryAt;
    Put(start.bytes);
}

QString GalleryPageWriter::WaitingFile(size_t index) const {
    return folder_ + QStringLiteral("/%1.card").arg(index);
}

void GalleryPageWriter::Put(const QByteArray& bytes) {
    if (!file_.Write(bytes)) failed_ = true;
}

void GalleryPageWriter::PutWaiting(size_t index) {
    QFile waiting(WaitingFile(index));
    if (!waiting.open(QIODevice::ReadOnly)) failed_ = true;
    Put(waiting.readAll());
    waiting.remove();
}

void GalleryPageWriter::Add(size_t index, const GalleryEntry& entry) {
    tally_.Count(entry);
    // An unchecked run counts as not passed, so with a task it lands in the first group of Finish.
    passed_[index] = entry.checked && entry.passed;
    if (index != next_ || task_) {
        QFile waiting(WaitingFile(index));
        const QByteArray card = GalleryCard(entry);
        if (!waiting.open(QIODevice::WriteOnly) || waiting.write(card) != card.size() ||
            !waiting.flush())
            failed_ = true;
        waiting_[index] = true;
        return;
    }
    Put(GalleryCard(entry));
    // The cards that waited for this one.
    while (++next_ < programs_ && waiting_[next_]) PutWaiting(next_);
}

bool GalleryPageWriter::Finish() {
    if (task_) {
        for (bool passed : {false, true})
            for (size_t i = 0; i < programs_; ++i)
                if (waiting_[i] && passed_[i] == passed) PutWaiting(i);
        // Every parked card has just been written, so their count becomes next_; an index that
        // never came through Add leaves it short of programs_.
        next_ = size_t(std::count(waiting_.begin(), waiting_.end(), true));
    }
    if (next_ != programs_) failed_ = true;
    Put(EndOfGalleryPage());
    if (!file_.WriteAt(summaryAt_, SummaryLine(tally_, programs_, task_))) failed_ = true;
    return !failed_ && file_.Commit();
}

}  // namespace ziglet
