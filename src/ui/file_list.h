// A file list box: the regular files of one folder, sorted by name. The
// folder is listed off the window's thread, so a slow folder never freezes it.
#pragma once

#include <QListWidget>

namespace ziglet {

class FileList : public QListWidget {
    Q_OBJECT
public:
    explicit FileList(QWidget* parent);

    // Lists `folder` afresh: the list empties now and fills when the listing
    // is done (a listing of an earlier folder is dropped); nothing is selected.
    void ShowFolder(const QString& folder);
    // A listing is on its way.
    bool listing() const { return listing_; }
    QString folder() const { return folder_; }
    // The selected file's name without its folder; empty when none is selected.
    QString selectedName() const;
    // Selects the file of that name; false when the list has none.
    bool Select(const QString& name);

private:
    QString folder_;
    quint64 generation_ = 0;  // which ShowFolder a listing answers
    bool listing_ = false;
};

}  // namespace ziglet
