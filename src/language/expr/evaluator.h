// The arithmetic of the language: numbers, "+ - * / % ^", parentheses, the
// functions sin cos tan atn exp log int and the constants pi and e. The text is
// read into postfix text by a small recursive-descent parser and the postfix
// text is then computed on a stack. One object serves one expression: set it,
// evaluate it, drop it.
#pragma once

#include <QString>
#include <QStringView>
#include <QVarLengthArray>
#include <array>
#include <cstdint>

#include "core/machine.h"
#include "expr/postfix_program.h"

namespace ziglet {

// The numbers the evaluator's message shows for what went wrong.
enum class EvaluatorFault {
    InvalidArgument = 5,  // a logarithm of 0 or less, a negative number to a fractional power
    Overflow = 6,         // beyond the double range, 0/0, a remainder too large for integers
    NestedTooDeep = 9,    // the value stack or the nesting of parentheses is full
    DivisionByZero = 11,
};

// The characters that end an operand: the operators and the parentheses.
inline bool IsOperatorChar(char16_t c) {
    switch (c) {
        case u'*':
        case u'/':
        case u'+':
        case u'-':
        case u'%':
        case u'^':
        case u'(':
        case u')':
            return true;
        default:
            return false;
    }
}

class ExpressionEvaluator {
public:
    static constexpr int StackSize = 201;
    // Parentheses and functions nested deeper than this are refused with
    // NestedTooDeep instead of recursing on: far beyond any expression a person writes, and
    // a small part of the stack even in a sanitizer build.
    static constexpr int MaxNesting = 1000;

    explicit ExpressionEvaluator(Machine& m);

    const QString& Expression() const { return expression; }
    // Stores the text and converts it to postfix text.
    void SetExpression(const QString& text);
    // Tokens in evaluation order, each followed by one blank.
    const QString& Postfix() const { return postfix; }
    // The value of the postfix text; 0 after a fault.
    double Evaluate();
    // Did setting the expression fault? Then it has no postfix text worth keeping.
    bool ParseFailed() const { return parseFailed; }
    // The postfix text as steps. Given the numbers of the expression in order,
    // its numbers become slots; false when they do not match those numbers.
    bool ReadPostfix(PostfixProgram& steps, const QStringView* numbers = nullptr,
                     qsizetype numberCount = 0) const;
    // What Evaluate gives for the steps, slot k holding values[k].
    double Run(const PostfixProgram& steps, const double* values = nullptr);

private:
    enum Kind { BlankChar = 0, OperatorChar = 1, OperandChar = 2 };

    Kind CharKind() const;
    void ConvertToPostfix();
    bool NextToken(QStringView& tokenOut, QStringView& delimiterOut);
    // The Take functions consume the scan character and say whether the token goes on.
    bool TakeOperatorChar(QStringView& delimiterOut);
    bool TakeOperandChar();
    bool TakeBlank();
    void ParseSum();
    void ParseFactor();
    void ParseTerm();
    bool PopValue(double& value);
    void PushValue(double value);
    void StartScan(QStringView text);

    // The next word of the re-spaced text, or nothing after the last.
    void Advance() { token = nextWord < words.size() ? words[nextWord++] : QStringView(); }
    QStringView WithBlank(QStringView t) const;
    bool EnterNesting();
    bool ApplyOperator(QChar op, double a, double b, double& result);
    bool ApplyFunction(QStringView name, double x, double& result);
    // Shows the evaluator's two-line message naming the current line and stops the run.
    void Fault(EvaluatorFault fault, bool inEvaluate);

    Machine& m;
    QString expression;
    QString postfix;
    bool negateGroup = false;
    QStringView token;
    // The re-spaced text's words (tokens and operators), each followed there by
    // its blank: what a scan of that text by blanks finds, in order.
    QVarLengthArray<QStringView, 32> words;
    qsizetype nextWord = 0;
    QStringView operatorChars;
    int scanState = 0;  // 0 before a token, 1 inside one, 2 after the blanks that ended one
    QChar scanChar;
    QStringView tokenText;  // a piece of scanText: a token's characters are consecutive
    qsizetype scanLength = 0;
    qsizetype scanPos = 0;  // 0-based index of the next character to read
    QStringView scanText;
    std::array<double, StackSize> valueStack;  // read only below stackCount
    std::int16_t stackCount = 0;

    int nesting = 0;
    bool parseFailed = false;  // a fault while parsing leaves nothing worth evaluating
};

}  // namespace ziglet
