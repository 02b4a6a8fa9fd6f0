// A file list box: the ordinary files of one folder, sorted by name.
#pragma once

#include <QListWidget>

namespace ziglet {

class FileList : public QListWidget {
    Q_OBJECT
public:
    explicit FileList(QWidget* parent);

    // Lists `folder` afresh; nothing is selected.
    void ShowFolder(const QString& folder);
    QString folder() const { return folder_; }
    // The selected file's name without its folder; empty when none is selected.
    QString selectedName() const;
    // Selects the file of that name; false when the list has none.
    bool Select(const QString& name);

private:
    QString folder_;
};

}  // namespace ziglet
