// What a task's check keeps of a finished run: its drawing, where the turtle
// and the pictures ended, what it printed and whether it ended well.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

#include "core/machine.h"

namespace ziglet {

struct EndPlace {
    QString name;  // "черепаха" or a picture's
    double x = 0, y = 0, angle = 0;
};

struct RunOutcome {
    QImage backBuffer;
    QImage background;             // the one the run drew on last: the default or a "фон ="
    std::vector<EndPlace> places;  // the turtle first
    QStringList printed;
    // Set by the host that ran it: a message, a failed load or a budget ended it.
    bool failed = false;
    QString why;  // the message, or what ended it
};

// The drawing, places and texts of the machine's finished run.
RunOutcome OutcomeOf(const Machine& m);

}  // namespace ziglet
