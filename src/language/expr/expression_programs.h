// The evaluator's steps for the shapes of the texts a run has evaluated. A
// shape is the prepared text with each of its numbers (a run of digits and
// points between operators) replaced by one mark: the parse looks at numbers
// only as operands, so every text of one shape parses alike and only the
// numbers differ. A loop's "1 + i / 80" is parsed once instead of each pass.
#pragma once

#include <QStringView>
#include <QVarLengthArray>
#include <string>
#include <unordered_map>

#include "expr/postfix_program.h"

namespace ziglet {

class ExpressionPrograms {
public:
    // Reads the shape of a prepared text and its numbers; false for a text
    // that no shape stands for (it holds a blank or the mark).
    bool ReadShape(QStringView prepared);
    const QStringView* Numbers() const { return numbers.constData(); }
    qsizetype NumberCount() const { return numbers.size(); }
    // Each number's value, as the evaluator reads it.
    const double* Values() const { return values.constData(); }

    // The steps of the shape read last, or nothing before they are kept.
    const PostfixProgram* Find() const;
    void Keep(PostfixProgram steps);

private:
    // Texts of this many shapes are far more than any program holds.
    static constexpr std::size_t MaxShapes = 4096;
    std::u16string shape;
    QVarLengthArray<QStringView, 16> numbers;
    QVarLengthArray<double, 16> values;
    std::unordered_map<std::u16string, PostfixProgram> programs;
};

}  // namespace ziglet
