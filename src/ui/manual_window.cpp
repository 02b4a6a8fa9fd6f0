#include "ui/manual_window.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/regular_file.h"

namespace ziglet {

namespace {

// The manual is a few tens of kilobytes; anything far larger is not it.
constexpr qint64 PageLimit = 4 << 20;

QToolButton* BarButton(const QString& text, const QString& tip, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setToolTip(tip);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(false);
    return button;
}

// The page's own style is for browsers: gradients and boxes that the text
// browser does not know, some of which it reads as black. It gets this subset.
const QString TextBrowserStyle = QStringLiteral(
    "body { font-family: \"DejaVu Sans\", sans-serif; color: #24305e; background: #f4f6ff; }"
    "h1 { color: #2e46a0; font-size: 30px; }"
    "h2, h3 { color: #2e46a0; }"
    "code, kbd { background: #e4e8fa; }"
    "pre { background: #000000; color: #ffe650; }"
    "td, th { padding: 4px 12px 4px 0; }"
    ".message { font-weight: bold; color: #a02030; }"
    "footer { color: #24305e; }");

// The page with its style replaced by TextBrowserStyle.
QString WithTextBrowserStyle(QString html) {
    const qsizetype start = html.indexOf(QStringLiteral("<style>"));
    const qsizetype end = html.indexOf(QStringLiteral("</style>"));
    if (start >= 0 && end > start) html.replace(start + 7, end - start - 7, TextBrowserStyle);
    return html;
}

}  // namespace

QString WithAnchorsAtIds(const QString& html) {
    const QRegularExpression opening(QStringLiteral("<[a-zA-Z][^<>]*\\sid=\"([^\"]+)\"[^<>]*>"));
    QString out;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : opening.globalMatch(html)) {
        // The anchor goes before the element's first text, past any tags that
        // open inside it: an anchor between blocks scrolls to the block before.
        qsizetype at = match.capturedEnd();
        while (at < html.size()) {
            if (html[at].isSpace()) {
                ++at;
            } else if (html[at] == u'<') {
                const qsizetype end = html.indexOf(u'>', at);
                if (end < 0) break;
                at = end + 1;
            } else {
                break;
            }
        }
        if (at < from) continue;  // inside the text of an element already anchored
        out += QStringView(html).mid(from, at - from);
        out += QStringLiteral("<a name=\"%1\"></a>").arg(match.captured(1));
        from = at;
    }
    out += QStringView(html).mid(from);
    return out;
}

QVariant ManualBrowser::loadResource(int type, const QUrl& name) {
    const QUrl address = source().resolved(name);
    // Offline: only files on this computer.
    if (!address.isLocalFile()) return {};
    if (type != QTextDocument::HtmlResource) return QTextBrowser::loadResource(type, address);
    QByteArray bytes;
    if (ReadRegularFile(address.toLocalFile(), PageLimit, bytes) != FileRead::Ok) return {};
    return WithAnchorsAtIds(WithTextBrowserStyle(QString::fromUtf8(bytes)));
}

ManualWindow::ManualWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      browser_(new ManualBrowser(this)),
      back_(BarButton(QStringLiteral("◀ Назад"), QStringLiteral("Туда, где был раньше"), this)),
      forward_(BarButton(QStringLiteral("Вперед ▶"), QStringLiteral("Обратно вперед"), this)),
      search_(new QLineEdit(this)),
      find_(
          BarButton(QStringLiteral("Найти дальше"), QStringLiteral("Следующее место (F3)"), this)),
      notFound_(new QLabel(QStringLiteral("Не нашлось"), this)),
      browserLink_(new QLabel(this)) {
    setWindowTitle(QStringLiteral("Справочник Ziglet"));
    resize(900, 700);

    search_->setPlaceholderText(QStringLiteral("Найти на странице"));
    search_->setClearButtonEnabled(true);
    search_->setMinimumWidth(220);
    notFound_->setStyleSheet(QStringLiteral("color: #a02030; font-weight: bold;"));
    notFound_->hide();
    browserLink_->setText(QStringLiteral("<a href=\"page\">Открыть в браузере</a>"));
    browserLink_->setToolTip(QStringLiteral("Показать эту страницу в браузере"));
    back_->setEnabled(false);
    forward_->setEnabled(false);

    // Found text stands out whether or not the page has the focus.
    QPalette found = browser_->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        found.setColor(group, QPalette::Highlight, QColor(255, 214, 64));
        found.setColor(group, QPalette::HighlightedText, Qt::black);
    }
    browser_->setPalette(found);
    browser_->setOpenLinks(false);

    auto* bar = new QHBoxLayout;
    bar->addWidget(back_);
    bar->addWidget(forward_);
    bar->addSpacing(16);
    bar->addWidget(search_);
    bar->addWidget(find_);
    bar->addWidget(notFound_);
    bar->addStretch(1);
    bar->addWidget(browserLink_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(bar);
    layout->addWidget(browser_, 1);

    connect(back_, &QAbstractButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QAbstractButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::anchorClicked, this, &ManualWindow::Follow);
    connect(find_, &QAbstractButton::clicked, this, &ManualWindow::FindNext);
    connect(search_, &QLineEdit::returnPressed, this, &ManualWindow::FindNext);
    // While typing, the place found grows with the word instead of moving on.
    connect(search_, &QLineEdit::textEdited, this, [this] {
        QTextCursor cursor = browser_->textCursor();
        cursor.setPosition(cursor.selectionStart());
        browser_->setTextCursor(cursor);
        FindNext();
    });
    connect(browserLink_, &QLabel::linkActivated, this, [this] {
        if (openUrl) openUrl(browser_->source());
    });
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, [this] {
        search_->setFocus();
        search_->selectAll();
    });
    connect(new QShortcut(QKeySequence::FindNext, this), &QShortcut::activated, this,
            &ManualWindow::FindNext);
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &QWidget::close);
}

void ManualWindow::Open(const QUrl& address) {
    // Shown first: the page is laid out for the window's width, and a section
    // found before that is found in the wrong place.
    show();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
    if (address.isLocalFile() && !QFileInfo::exists(address.toLocalFile())) {
        // A copy without its manual: say so rather than show an empty page.
        browser_->setHtml(QStringLiteral("<h2>Справочник не найден</h2><p>Нет файла %1</p>")
                              .arg(address.toLocalFile().toHtmlEscaped()));
        return;
    }
    browser_->setSource(address);
    if (address.hasFragment())
        browser_->scrollToAnchor(address.fragment());
    else
        browser_->verticalScrollBar()->setValue(0);
}

bool ManualWindow::FindNext() {
    const QString text = search_->text().trimmed();
    if (text.isEmpty()) {
        ShowFound(true);
        return false;
    }
    bool found = browser_->find(text);
    if (!found) {
        // Past the last place: from the top again.
        browser_->setTextCursor(QTextCursor(browser_->document()));
        found = browser_->find(text);
    }
    ShowFound(found);
    return found;
}

void ManualWindow::Follow(const QUrl& link) {
    const QUrl target = browser_->source().resolved(link);
    const auto page = [](const QUrl& url) { return url.adjusted(QUrl::RemoveFragment); };
    if (target.isLocalFile() && page(target) == page(browser_->source()))
        browser_->setSource(target);
    else if (openUrl)
        openUrl(target);  // anything but the manual goes to the browser
}

void ManualWindow::ShowFound(bool found) {
    notFound_->setVisible(!found);
    search_->setStyleSheet(found ? QString() : QStringLiteral("background: #ffd8d8;"));
}

}  // namespace ziglet
