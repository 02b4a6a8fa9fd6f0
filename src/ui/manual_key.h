// F1 in the program editor: the manual (the program's page) opens at the
// command under the caret, or at its start.
#pragma once

#include <QObject>
#include <QUrl>
#include <functional>

namespace ziglet {

class ProgramEditor;

// The manual's address at a section; an empty section is the page's start.
QUrl ManualPage(const QString& section);

class ManualKey : public QObject {
    Q_OBJECT
public:
    // `open` shows the manual at an address.
    ManualKey(ProgramEditor* editor, std::function<void(const QUrl&)> open);

    // The address F1 would open now.
    QUrl PageAtCaret() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ProgramEditor* editor_;
    std::function<void(const QUrl&)> open_;
};

}  // namespace ziglet
