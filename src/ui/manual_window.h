// The manual in a window of the workbench's own: the program's page
// (ziglet.html) read from disk, never from the network, opened at a section,
// with back and forward, a search of the page and a link that opens it in the
// desktop's browser instead.
#pragma once

#include <QTextBrowser>
#include <QUrl>
#include <QWidget>
#include <functional>

class QAbstractButton;
class QLabel;
class QLineEdit;

namespace ziglet {

// The page's sections are the ids of its elements, which the text browser does
// not take for anchors: it reads the page with an anchor put at each id.
class ManualBrowser : public QTextBrowser {
    Q_OBJECT
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override;
};

// The manual's text with an anchor named after each element's id.
QString WithAnchorsAtIds(const QString& html);

class ManualWindow : public QWidget {
    Q_OBJECT
public:
    explicit ManualWindow(QWidget* parent);

    // Shows the page at the address's section (its start without one) and
    // brings the window to the front.
    void Open(const QUrl& address);
    // Selects the next place of the search field's text after the selection,
    // from the top again past the last; false when the page has none.
    bool FindNext();

    ManualBrowser* browser() const { return browser_; }
    QAbstractButton* backButton() const { return back_; }
    QAbstractButton* forwardButton() const { return forward_; }
    QLineEdit* searchField() const { return search_; }
    QAbstractButton* findButton() const { return find_; }
    QLabel* notFound() const { return notFound_; }
    QLabel* browserLink() const { return browserLink_; }

    // How the desktop's browser is asked; tests look instead of starting one.
    std::function<void(const QUrl&)> openUrl;

private:
    void Follow(const QUrl& link);
    void ShowFound(bool found);

    ManualBrowser* browser_;
    QAbstractButton* back_;
    QAbstractButton* forward_;
    QLineEdit* search_;
    QAbstractButton* find_;
    QLabel* notFound_;
    QLabel* browserLink_;
};

}  // namespace ziglet
