// An expression whose preparation only substitutes variables ("1 + i / 80"),
// prepared once with marks where the values go: at each evaluation the values
// are spliced into the marked text instead of searching it for every name.
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "core/machine.h"

namespace ziglet {

class VariableTemplate {
public:
    // Null unless the text has a variable's name and no other reference (no
    // Russian letter, no point) and no name of the table could be found
    // inside a value or across its edges: then where a name is replaced
    // depends only on the text and on whether each value begins with a blank
    // or a sign, and the values can go in afterwards.
    static std::unique_ptr<const VariableTemplate> For(const Machine& m, const QString& text);

    // What PrepareExpression gives for the text in the machine's present state,
    // valid until the next call.
    const QString& Prepared(Machine& m) const;

private:
    VariableTemplate() = default;

    // The substitution done with marks: one for each set of first characters.
    struct Marked {
        QString firsts;  // per row: the value's first character when it decides, else '0'
        QString text;    // the substituted text, a mark where each row's value goes
    };
    const Marked* MarkedFor(const Machine& m, QStringView firsts) const;
    const QString& Full(Machine& m) const;

    QString text;           // the expression without its outer blanks
    std::vector<int> rows;  // the variables whose names occur in it
    // The declaration of the names that the marks were made for: a table made
    // before another load pass declared others prepares in full.
    int declarations = 0;
    // Made as the run meets each set of first characters.
    mutable std::vector<Marked> marked;
    mutable QString prepared;  // the last result, whose buffer the next one reuses
};

}  // namespace ziglet
