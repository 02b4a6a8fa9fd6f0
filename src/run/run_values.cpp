/*
 * Builds one snapshot list of a run's values as text, and compares two such lists. WatchValues
 * writes each variable, then six turtle rows from TurtleState, then five rows for each
 * picture-table row from 1 on. Turtle numbers are formatted with TrimmedNumberText, while picture
 * values are copied as the table already holds them. ChangedValues pairs rows by position, so it
 * only makes sense for two snapshots of the same program.
 */
#include "run/run_values.h"

#include <QFileInfo>
#include <algorithm>

#include "core/numbers.h"
#include "core/text.h"
#include "drawing/turtle.h"

namespace ziglet {

namespace {

const QString Turtle = QStringLiteral("черепаха");

void Add(std::vector<WatchedValue>& rows, WatchedValue::Group group, const QString& owner,
         const QString& name, const QString& value) {
    rows.push_back({group, owner, name, value});
}

}  // namespace

// A palette colour is written as its index. Any other colour is read with red in the low byte:
// 0x00FF8000 gives "rgb(0, 128, 255)".
QString ColourText(unsigned colour) {
    const auto found = std::find(StandardPalette.begin(), StandardPalette.end(), colour);
    if (found != StandardPalette.end()) return QString::number(found - StandardPalette.begin());
    return QStringLiteral("rgb(%1, %2, %3)")
        .arg(colour & 0xFF)
        .arg((colour >> 8) & 0xFF)
        .arg((colour >> 16) & 0xFF);
}

std::vector<WatchedValue> WatchValues(const Machine& m) {
    using G = WatchedValue::Group;
    std::vector<WatchedValue> rows;
    // Six turtle rows and five per picture, so the vector never grows while filling.
    rows.reserve(m.run.VariableCount() + 6 + 5 * m.stage.PictureCount());
    for (int i = 1; i <= m.run.VariableCount(); ++i)
        Add(rows, G::Variable, {}, m.run.variables[i].name, TrimBlanks(m.run.variables[i].value));
    const TurtleState& t = m.stage.turtle;
    Add(rows, G::Turtle, Turtle, QStringLiteral("x"), TrimmedNumberText(t.x));
    Add(rows, G::Turtle, Turtle, QStringLiteral("y"), TrimmedNumberText(t.y));
    Add(rows, G::Turtle, Turtle, QStringLiteral("угол"), TrimmedNumberText(t.heading));
    Add(rows, G::Turtle, Turtle, QStringLiteral("перо"),
        t.penDown ? QStringLiteral("опущено") : QStringLiteral("поднято"));
    Add(rows, G::Turtle, Turtle, QStringLiteral("цвет"), ColourText(t.penColour));
    Add(rows, G::Turtle, Turtle, QStringLiteral("толщина"), QString::number(t.penWidth));
    // Row 0 of the picture table holds the turtle (filled at run start), so it is skipped; the
    // turtle is already reported from TurtleState.
    for (int i = 1; i <= m.stage.PictureCount(); ++i) {
        const PictureRow& p = m.stage.pictures[i];
        Add(rows, G::Picture, p.name, QStringLiteral("x"), p.x);
        Add(rows, G::Picture, p.name, QStringLiteral("y"), p.y);
        Add(rows, G::Picture, p.name, QStringLiteral("угол"), p.angle);
        Add(rows, G::Picture, p.name, QStringLiteral("видимость"), p.visible);
        // Only the file's name is shown, without its folder.
        Add(rows, G::Picture, p.name, QStringLiteral("файл"), QFileInfo(p.file).fileName());
    }
    return rows;
}

std::vector<bool> ChangedValues(const std::vector<WatchedValue>& before,
                                const std::vector<WatchedValue>& now) {
    std::vector<bool> changed(now.size(), false);
    // All rows come back false here, so a first look or a new program highlights nothing.
    if (before.size() != now.size()) return changed;
    for (size_t i = 0; i < now.size(); ++i)
        changed[i] = now[i].value != before[i].value || now[i].name != before[i].name;
    return changed;
}

}  // namespace ziglet
