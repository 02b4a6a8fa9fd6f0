// The program's text around the line that runs next, on the game screen at
// Медленно, По шагам and while paused: five lines above and below, the next
// one marked, so that a child watching the drawing also sees where it is in
// the program. It takes the place of the one-line strip then.
#pragma once

#include <QStringList>
#include <functional>

#include "ui/floating_panel.h"

namespace ziglet {

class CodeLines;

class CodePanel : public FloatingPanel {
    Q_OBJECT
public:
    static constexpr int Around = 5;  // lines shown above and below the next one

    explicit CodePanel(QWidget* parent);

    // The lines around `line` (1-based) of a program of `count` lines, read by `text`.
    void ShowAround(int line, int count, const std::function<QString(int)>& text);
    int line() const { return line_; }
    // "12: вперед 100" for each line shown, the next one first marked with "▶".
    QStringList shownLines() const;
    // "12: вперед 100", as the strip would show the next line.
    QString nextLineText() const;

private:
    CodeLines* lines_;
    int line_ = 0;
};

}  // namespace ziglet
