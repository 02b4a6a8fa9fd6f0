#include "expr/expression_programs.h"

#include <algorithm>

#include "core/numbers.h"
#include "expr/evaluator.h"

namespace ziglet {

namespace {

constexpr char16_t NumberMark = u'\x01';

bool IsNumberChar(char16_t c) {
    return (c >= u'0' && c <= u'9') || c == u'.';
}

// LeadingNumber of a run of digits and points, which mostly holds a few digits only.
double NumberValue(QStringView digits) {
    if (digits.size() > 15) return LeadingNumber(digits);
    long long whole = 0;
    for (QChar c : digits) {
        if (c == u'.') return LeadingNumber(digits);
        whole = whole * 10 + (c.unicode() - u'0');
    }
    return double(whole);
}

}  // namespace

bool ExpressionPrograms::ReadShape(QStringView prepared) {
    numbers.clear();
    values.clear();
    const char16_t* const text = prepared.utf16();
    const qsizetype n = prepared.size();
    // The shape is never longer than the text: written in place, cut to length at the end.
    shape.resize(std::size_t(n));
    char16_t* out = shape.data();
    for (qsizetype i = 0; i < n;) {
        const char16_t c = text[i];
        if (c == u' ' || c == NumberMark) return false;
        if (IsOperatorChar(c)) {
            *out++ = c;
            ++i;
            continue;
        }
        // A token: the characters up to the next operator.
        qsizetype end = i;
        bool number = true;
        while (end < n && !IsOperatorChar(text[end])) {
            if (text[end] == u' ' || text[end] == NumberMark) return false;
            number = number && IsNumberChar(text[end]);
            ++end;
        }
        if (number) {
            *out++ = NumberMark;
            numbers.append(prepared.sliced(i, end - i));
            values.append(NumberValue(numbers.back()));
        } else {
            out = std::copy(text + i, text + end, out);
        }
        i = end;
    }
    shape.resize(std::size_t(out - shape.data()));
    return true;
}

const PostfixProgram* ExpressionPrograms::Find() const {
    const auto found = programs.find(shape);
    return found == programs.end() ? nullptr : &found->second;
}

void ExpressionPrograms::Keep(PostfixProgram steps) {
    if (programs.size() >= MaxShapes) programs.clear();
    programs.emplace(shape, std::move(steps));
}

}  // namespace ziglet
