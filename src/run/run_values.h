// What a child may want to see of a run at one moment: every declared
// variable, the turtle and every picture, each value written as the language
// writes it. The workbench's panel "Значения" and ziglet-run's --trace read
// this one list, so both show the same names and the same values.
#pragma once

#include <QString>
#include <vector>

#include "core/machine.h"

namespace ziglet {

struct WatchedValue {
    enum class Group { Variable, Turtle, Picture };
    Group group = Group::Variable;
    QString owner;  // the picture's name, "черепаха", or empty for a variable
    QString name;   // the variable's name or the property's: "x", "угол", "видимость"
    QString value;
    // "кот.x", "черепаха.угол", or the variable's name: one word for a line of text.
    QString FullName() const { return owner.isEmpty() ? name : owner + u'.' + name; }
};

// Variables in the order they were declared, then the turtle, then the
// pictures in the order of the picture table.
std::vector<WatchedValue> WatchValues(const Machine& m);

// Which rows of `now` differ from `before`. Lists of another length (another
// program, or the first look) count as no change at all.
std::vector<bool> ChangedValues(const std::vector<WatchedValue>& before,
                                const std::vector<WatchedValue>& now);

// A colour as "цвет" takes it: its number in the palette, or rgb(r, g, b).
QString ColourText(unsigned colour);

}  // namespace ziglet
