// The settings dialog: the editor's font size (applied by OK),
// where the caret goes after a run, the offers while typing and Turbo (at
// once), none of them kept between starts; its second page, "Вид…", the
// looks, applied by OK and kept in a file (`looks.h`).
#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <array>

#include "ui/looks.h"
#include "ui/tool_dialog.h"

class QCheckBox;
class QPushButton;

namespace ziglet {

class LooksPage;

// A check box shown as a picture: one face ticked, one not.
class PictureToggle : public QAbstractButton {
    Q_OBJECT
public:
    PictureToggle(const QString& onArt, const QString& offArt, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap on_, off_;
};

class SettingsDialog : public ToolDialog {
    Q_OBJECT
public:
    // After OK, when the file of the looks could not be written.
    static inline const QString LooksNotKeptMessage = QStringLiteral(
        "Вид не запомнится до следующего раза: не получилось записать файл настроек.");

    static constexpr int FontSizes[4] = {8, 10, 12, 14};

    explicit SettingsDialog(PanelWindow& window);

    int pendingFontSize() const { return pendingFontSize_; }
    // After a run the caret goes to the end of the program.
    bool caretToEndAfterRun() const;

    // The four font sizes, the caret after a run, the offers, Turbo.
    QPushButton* option(int n) const { return options_[n - 1]; }
    QCheckBox* cursorPosition() const { return cursorPosition_; }
    QCheckBox* wordOffers() const { return wordOffers_; }
    PictureToggle* turbo() const { return turbo_; }
    GraphicButton* okButton() const { return ok_; }
    QPushButton* looksButton() const { return looksButton_; }
    LooksPage* looksPage() const { return looks_; }

    // Reads the looks kept in `file`, applies them to the editor and keeps
    // them there again at every OK. Without a file nothing is kept. Qt scales
    // the window by `scaleFactor`.
    void KeepLooksIn(const QString& file, double scaleFactor = 1);

protected:
    void Opening() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Ok();
    void ShowLooks(bool shown);
    void ApplyLooks(const Looks& looks);

    int pendingFontSize_;
    QWidget* first_;  // the first page: the controls of the specified settings
    std::array<QPushButton*, 4> options_{};
    QCheckBox* cursorPosition_;
    QCheckBox* wordOffers_;
    PictureToggle* turbo_;
    GraphicButton* ok_;
    QPushButton* looksButton_;
    LooksPage* looks_;
    Looks applied_;
    QString looksFile_;
};

}  // namespace ziglet
