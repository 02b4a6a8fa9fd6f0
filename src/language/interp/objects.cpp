// The statements that change pictures, the background, visibility and sound.
#include <QPainter>

#include "core/numbers.h"
#include "core/stop.h"
#include "core/text.h"
#include "drawing/pictures.h"
#include "drawing/surface.h"
#include "expr/expression.h"
#include "interp/commands.h"
#include "interp/drawing_arguments.h"
#include "platform/files.h"
#include "words/keywords.h"

namespace ziglet {

namespace {

const QString UnknownObject = QStringLiteral("Неизвестный объект.");

// The text after the first "=", or `otherwise` when the line has none.
QString AfterEquals(const QString& text, const QString& otherwise) {
    const qsizetype at = text.indexOf(u'=');
    return at < 0 ? otherwise : text.mid(at + 1);
}

// The first picture row called `name`, or 0.
int PictureRowNamed(const Stage& stage, const QString& name) {
    for (int i = 1; i <= stage.PictureCount(); ++i)
        if (stage.pictures[i].name == name) return i;
    return 0;
}

// A coordinate store keeps NumberText's blank; after a fault the cell stays
// as it was, unlike a variable's.
void StoreExpression(Machine& m, QString& cell, const QString& expression) {
    if (const auto value = ValueUnder(OnFault::LeaveAlone, EvaluateExpression(m, expression)))
        cell = NumberText(*value);
}

void SetVisibility(LineContext& c, int row, const QString& expression) {
    const auto value = ValueUnder(OnFault::LeaveAlone, EvaluateExpression(c.m, expression));
    if (!value) return;
    const QString v = TrimBlanks(NumberText(*value));
    if (v == u"0" || v == u"1") {
        c.m.stage.pictures[row].visible = v;
        return;
    }
    ReportRunError(c.m, QStringLiteral("Видимость задана неверно.") + CrLf +
                            QStringLiteral("Значение может быть равным только 1 или 0."));
}

// Sets visibility "0" or "1" of a picture, else of the turtle for names that begin with "черепах".
void SetObjectVisible(LineContext& c, const QString& name, const QString& visible) {
    const int row = PictureRowNamed(c.m.stage, name);
    if (row != 0)
        c.m.stage.pictures[row].visible = visible;
    else if (name.startsWith(keyword::TurtleObject.Text()))
        c.m.stage.pictures[0].visible = visible;
    else
        ReportRunError(c.m, UnknownObject);
}

}  // namespace

void PictureCommand(LineContext& c, const Statement& s) {
    Machine& m = c.m;
    const int row = s.row;
    PictureRow& p = m.stage.pictures[row];
    switch (s.form) {
        case PictureForm::Assign:
            AssignPictureFile(m, row, TrimBlanks(AfterEquals(s.text, QString())));
            break;
        case PictureForm::Heading:
            PictureSetHeading(m, row, GoOnWithZero(ArgumentNumber(m, s)));
            break;
        case PictureForm::X:
            StoreExpression(m, p.x, s.ArgumentText());
            break;
        case PictureForm::Y:
            StoreExpression(m, p.y, s.ArgumentText());
            break;
        case PictureForm::Forward:
            PictureForward(m, row, GoOnWithZero(ArgumentNumber(m, s)));
            break;
        case PictureForm::Back:
            PictureBack(m, row, GoOnWithZero(ArgumentNumber(m, s)));
            break;
        case PictureForm::TurnLeft:
            PictureTurnLeft(m, row, GoOnWithZero(ArgumentNumber(m, s)));
            break;
        case PictureForm::TurnRight:
            PictureTurnRight(m, row, GoOnWithZero(ArgumentNumber(m, s)));
            break;
        case PictureForm::Place:
            PicturePlace(m, row, TrimBlanks(s.ArgumentText()));
            break;
        case PictureForm::Visibility:
            SetVisibility(c, row, s.ArgumentText());
            break;
    }
}

void SetBackground(LineContext& c, const QString& text) {
    Machine& m = c.m;
    const QString name = TrimBlanks(AfterEquals(text, QString()));
    QImage image;
    if (!LoadResourceImage(m, BackgroundsFolder, name, QStringLiteral("Файл фона не найден."),
                           image))
        return;
    // The image at its natural size from the top-left corner, the colour around a smaller one.
    QImage picture(ScreenWidth, ScreenHeight, QImage::Format_RGB32);
    picture.fill(ToQRgb(BackBufferColour));
    QPainter(&picture).drawImage(0, 0, image);
    m.stage.backPicture = picture;
    m.stage.backBuffer.Replace(picture);
}

void HideObject(LineContext& c, const QString& name) {
    SetObjectVisible(c, name, QStringLiteral("0"));
}

void ShowObject(LineContext& c, const QString& name) {
    SetObjectVisible(c, name, QStringLiteral("1"));
}

void ClearObject(LineContext& c, const QString& name) {
    Machine& m = c.m;
    if (name == keyword::Background.Text()) {
        ClearBackground(m.stage);
        return;
    }
    if (const int row = PictureRowNamed(m.stage, name))
        ReloadPictureImage(m, row);
    else if (name.startsWith(keyword::TurtleObject.Text()))
        ReportRunError(m, QStringLiteral("Черепаху нельзя очистить."));
    else
        ReportRunError(m, UnknownObject);
}

void PlaySoundCommand(LineContext& c, const QString& text) {
    Machine& m = c.m;
    const QString name = TrimBlanks(AfterEquals(text, QString()));
    const QString found = FindResourceFile(m.workbench.ProgramFolder(), SoundsFolder, name);
    const WaveSound sound = found.isEmpty() ? WaveSound() : m.stage.sounds.Load(found);
    m.loop.ResourceRead();
    m.speaker.PlaySound(name, sound.playable() ? found : QString(), sound);
    // A missing sound, or one that cannot be played, is not an error: the
    // system's alert sound plays instead.
    if (!sound.playable()) m.speaker.Beep();
}

}  // namespace ziglet
