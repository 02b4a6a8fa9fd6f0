// Turtle, picture and variable references. Each name is replaced by sweeps of
// "replace the first occurrence of ..." until a sweep finds nothing, so what
// surrounds a name decides whether it is recognised; Occurrences keeps the
// repeated searches linear.
#include <QVarLengthArray>
#include <array>
#include <limits>

#include "core/numbers.h"
#include "expr/occurrences.h"
#include "expr/preparation.h"

namespace ziglet {

namespace {

// A value that contains its own name would be found again after every
// replacement (a variable named "0" holding 10); then each occurrence present
// at the start is replaced at most once instead of forever.
class Budget {
public:
    Budget(QStringView t, QStringView name, std::initializer_list<QStringView> values) {
        for (QStringView v : values)
            if (FindText(v, name) >= 0) left = t.count(name);
    }
    bool Take() {
        if (left == 0) return false;
        --left;
        return true;
    }

private:
    qsizetype left = std::numeric_limits<qsizetype>::max();
};

bool IsNameWith(QStringView t, QStringView name, QStringView suffix) {
    return t.size() == name.size() + suffix.size() && t.startsWith(name) && t.endsWith(suffix);
}

// One form of a picture reference: its suffix after the name and the cell it reads.
struct Form {
    QStringView suffix;
    QStringView value;
};

// Sweeps of the forms of one picture, each form replaced once per sweep, until
// the name no longer occurs or a sweep replaced nothing.
template <std::size_t N>
void SweepForms(QString& t, QStringView name, const std::array<Form, N>& forms, Budget& budget) {
    std::array<Occurrences, N + 1> trackers;
    trackers[0] = Occurrences(Pattern{QChar(), name, {}, {}});
    for (std::size_t j = 0; j < N; ++j)
        trackers[j + 1] = Occurrences(Pattern{QChar(), name, forms[j].suffix, {}});
    bool replaced;
    do {
        replaced = false;
        for (std::size_t j = 0; j < N; ++j) {
            const qsizetype at = trackers[j + 1].First(t);
            if (at >= 0 && budget.Take()) {
                ReplaceTracked(t, at, name.size() + forms[j].suffix.size(), forms[j].value,
                               trackers);
                replaced = true;
            }
        }
    } while (replaced && trackers[0].First(t) >= 0);
}

constexpr QStringView After = CharactersAfterVariable;

// Can one occurrence of the name change another only by putting the value's
// first character after the occurrence just before it? So it is when
// occurrences cannot overlap and none can appear across the value: a name
// holds none of the characters that may follow it, so the only way is a name
// ending in the value's beginning ("a1" from "a" and the value "1").
bool Independent(QStringView name, QStringView value) {
    if (value.isEmpty() || OneOf(value.front(), name) || FindText(value, name) >= 0) return false;
    for (QChar c : name)
        if (OneOf(c, After)) return false;
    for (qsizetype k = 1; k < name.size(); ++k)
        if (name.first(k) == name.last(k)) return false;
    return true;
}

// What the sweeps of one variable leave, found in one pass: an occurrence is
// replaced when one of the characters follows it, or when the occurrence
// after it is replaced and the value begins with one of them; the occurrence
// that ends the text only when it is the last one left.
void ReplaceVariableInOnePass(QString& t, QStringView name, QStringView value) {
    QVarLengthArray<qsizetype, 16> at;
    for (qsizetype p = FindText(t, name); p >= 0; p = FindText(t, name, p + name.size()))
        at.append(p);
    const qsizetype count = at.size();
    QVarLengthArray<bool, 16> replaced(count);
    bool allOthers = true;
    for (qsizetype i = count - 1; i >= 0; --i) {
        const qsizetype end = at[i] + name.size();
        if (end == t.size())
            replaced[i] = false;
        else if (i + 1 < count && at[i + 1] == end)
            replaced[i] = replaced[i + 1] && OneOf(value[0], After);
        else
            replaced[i] = OneOf(t.at(end), After);
        if (end != t.size()) allOthers = allOthers && replaced[i];
    }
    if (at[count - 1] + name.size() == t.size()) replaced[count - 1] = allOthers;
    qsizetype kept = 0;
    for (qsizetype i = 0; i < count; ++i)
        if (replaced[i]) at[kept++] = at[i];
    at.resize(kept);
    if (kept > 0) t = Spliced(t, at, name.size(), value);
}

}  // namespace

void SubstituteTurtlePosition(const Stage& stage, QString& t) {
    const struct {
        QStringView key;
        bool x;
    } keys[] = {{u".x", true}, {u".х", true}, {u".y", false}, {u".у", false}};
    for (const auto& k : keys) {
        // ".у" that begins ".угол" is the heading of a later step.
        const QStringView notFollowedBy = k.key == u".у" ? QStringView(u"гол") : QStringView();
        const Pattern key{QChar(), k.key, {}, notFollowedBy};
        const qsizetype first = key.Find(t);
        if (first < 0) continue;
        const QString value = TrimmedNumberText(k.x ? stage.turtle.x : stage.turtle.y);
        if (t == k.key) {
            t = value;
            return;
        }
        // The sweeps replace the key at the start and after each of the characters.
        // A number text ends with a digit and has no letter, so a replacement
        // neither makes nor spoils another occurrence: one pass finds the same ones.
        QVarLengthArray<qsizetype, 16> replaced;
        for (qsizetype at = first; at >= 0; at = key.Find(t, at + k.key.size()))
            if (at == 0 || OneOf(t.at(at - 1), u" +-*/^(")) replaced.append(at);
        if (!replaced.isEmpty()) t = Spliced(t, replaced, k.key.size(), value);
    }
}

void SubstitutePictures(const Stage& stage, QString& t) {
    for (int i = 1; i <= stage.PictureCount(); ++i) {
        const PictureRow& p = stage.pictures[i];
        const QStringView name = p.name;
        if (name.isEmpty() || Pattern{QChar(), name, u".", {}}.Find(t) < 0) continue;
        if (IsNameWith(t, name, u".х") || IsNameWith(t, name, u".x")) {
            t = p.x;
            return;
        }
        if (IsNameWith(t, name, u".y") || IsNameWith(t, name, u".у")) {
            t = p.y;
            return;
        }
        if (IsNameWith(t, name, u".угол")) {
            t = p.angle;
            return;
        }
        if (IsNameWith(t, name, u".видимость")) {
            t = p.visible;
            return;
        }
        Budget budget(t, name, {p.x, p.y, p.angle, p.visible});
        // ".угол" begins with ".у": the heading and visibility go first.
        SweepForms(t, name, std::array<Form, 2>{{{u".угол", p.angle}, {u".видимость", p.visible}}},
                   budget);
        SweepForms(t, name,
                   std::array<Form, 4>{{{u".x", p.x}, {u".х", p.x}, {u".y", p.y}, {u".у", p.y}}},
                   budget);
    }
}

namespace {

// The sweeps of every variable in the table's order, each name's value given
// by `valueOf` (its row).
template <typename ValueOf>
void SubstituteEach(const Machine& m, QString& t, ValueOf valueOf) {
    CharFilter present(t);
    for (int i = 1; i <= m.run.VariableCount(); ++i) {
        const QStringView name = m.run.variables[i].name;
        const QString& value = valueOf(i);
        if (name.isEmpty() || !present.MayHold(name) || FindText(t, name) < 0) continue;
        if (t == name) {
            t = value;
            return;
        }
        present.Add(value);
        if (Independent(name, value)) {
            ReplaceVariableInOnePass(t, name, value);
            continue;
        }
        Budget budget(t, name, {value});
        std::array<Occurrences, 8> trackers;
        trackers[0] = Occurrences(Pattern{QChar(), name, {}, {}});
        for (int j = 0; j < 7; ++j)
            trackers[j + 1] = Occurrences(Pattern{QChar(), name, After.sliced(j, 1), {}});
        bool replaced;
        do {
            replaced = false;
            // At the end of the text only once it is the leftmost occurrence.
            const qsizetype first = trackers[0].First(t);
            if (first >= 0 && first + name.size() == t.size() && budget.Take()) {
                ReplaceTracked(t, first, name.size(), value, trackers);
                replaced = true;
            }
            for (int j = 0; j < 7; ++j) {
                const qsizetype at = trackers[j + 1].First(t);
                if (at >= 0 && budget.Take()) {
                    ReplaceTracked(t, at, name.size(), value, trackers);
                    replaced = true;
                }
            }
        } while (replaced && trackers[0].First(t) >= 0);
    }
}

}  // namespace

void SubstituteVariables(const Machine& m, QString& t) {
    SubstituteEach(m, t, [&m](int row) -> const QString& { return m.run.variables[row].value; });
}

void SubstituteVariablesWith(const Machine& m, std::span<const int> rows,
                             std::span<const QString> values, QString& t) {
    SubstituteEach(m, t, [&](int row) -> const QString& {
        for (std::size_t j = 0; j < rows.size(); ++j)
            if (rows[j] == row) return values[j];
        return m.run.variables[row].value;
    });
}

}  // namespace ziglet
