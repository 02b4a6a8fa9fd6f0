/*
 * Builds the message panel as a word-wrapped plain-text label over an OK button, and converts line
 * breaks so that text goes in and comes out with CR LF while the label itself holds only LF.
 */
#include "ui/message_panel.h"

#include <QLabel>

#include "ui/art.h"
#include "ui/graphic_button.h"

namespace ziglet {

QFont MessageFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(14.25);
    return font;
}

void SetCrLfText(QLabel* label, const QString& text) {
    QString shown = text;
    // Only CR LF pairs become one LF; a lone CR stays as it is.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    label->setText(shown);
}

QString CrLfText(const QLabel* label) {
    QString text = label->text();
    // Every LF becomes CR LF, so text set through SetCrLfText reads back unchanged: "a\r\nb" is
    // held as "a\nb" and returned as "a\r\nb".
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

MessagePanel::MessagePanel(QWidget* window)
    : DialogPanel(window, QRect(123, 186, 538, 227)),
      label_(new QLabel(this)),
      ok_(new GraphicButton(this)) {
    label_->setGeometry(28, 38, 485, 118);
    label_->setWordWrap(true);
    // The message is shown literally and is never read as markup.
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label_->setFont(MessageFont());
    label_->setStyleSheet(QStringLiteral("color: rgb(60, 50, 90); background: transparent;"));
    const ButtonFaces faces = UiButtonFaces(QStringLiteral("ok"));
    ok_->setPictures(faces.up, faces.down, faces.move);
    ok_->move(192, 168);
}

void MessagePanel::setText(const QString& text) {
    SetCrLfText(label_, text);
}

QString MessagePanel::text() const {
    return CrLfText(label_);
}

}  // namespace ziglet
