#include "program/statements.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/text.h"
#include "expr/command_number.h"
#include "expr/expression.h"
#include "expr/preparation.h"
#include "program/line_scan.h"
#include "words/keywords.h"

namespace ziglet {

namespace {

// One-line conditions nested deeper than this keep their inner parts as text
// and are classified when they run: a line of thousands of them would
// otherwise cost the square of its length at every load.
constexpr int PreparedConditionDepth = 8;

// Where the text after the first "=" starts, or `otherwise` when it has none.
qsizetype AfterEqualsAt(const QString& text, qsizetype otherwise) {
    const qsizetype at = text.indexOf(u'=');
    return at < 0 ? otherwise : at + 1;
}

// The kind, with its argument's start and its plain number when it has one.
void Set(Machine& m, Statement& s, StatementKind kind, qsizetype argument) {
    s.kind = kind;
    s.argument = argument;
    const QStringView trimmed = TrimBlanks(s.Argument());
    s.number = PlainNumberValue(m.run, trimmed);
    if (s.number) return;
    s.expression = trimmed.toString();
    s.fixed = PreparationIsFixed(m, s.expression);
    if (s.fixed)
        s.prepared = PrepareExpression(m, s.expression);
    else
        s.variables = VariableTemplate::For(m, s.expression);
}

bool ClassifyPicture(Machine& m, Statement& s) {
    const QString& text = s.text;
    for (int i = 1; i <= m.stage.PictureCount(); ++i) {
        const QString& n = m.stage.pictures[i].name;
        if (!text.startsWith(n)) continue;
        const QStringView rest = QStringView(text).mid(n.size());
        for (const PictureWord& p : PictureWords) {
            if (!rest.startsWith(p.word.Text())) continue;
            s.row = i;
            s.form = p.form;
            // Properties are read after their "=" when they have one, as the commands do.
            const qsizetype after = n.size() + p.word.Length();
            qsizetype argument = after;
            if (p.form == PictureForm::Heading || p.form == PictureForm::Visibility)
                argument = AfterEqualsAt(text, after);
            else if (p.form == PictureForm::X || p.form == PictureForm::Y)
                argument = AfterEqualsAt(text, 0);
            Set(m, s, StatementKind::Picture, argument);
            return true;
        }
    }
    return false;
}

Statement Classify(Machine& m, QString text, int depth);

// "если …": what the text decides before any comparison is made.
void ClassifyCondition(Machine& m, Statement& s, int depth) {
    static const QString Then = QString(u' ').append(keyword::Then.Text());
    static const QString Else = keyword::Else.Text().toString();
    const QString& t = s.text;
    // A line without " то" has no condition text to cut; it is not a command.
    const qsizetype then = t.indexOf(Then);
    if (then < 0) {
        s.kind = StatementKind::NotUnderstood;
        return;
    }
    auto parts = std::make_unique<ConditionParts>();
    parts->comparison =
        SplitComparison(TrimBlanks(t.mid(keyword::If.Length(), then - keyword::If.Length())),
                        {u"<=", u">=", u"=", u"<>", u">", u"<"});
    if (parts->comparison.op.isEmpty()) {
        s.kind = StatementKind::NotUnderstood;
        return;
    }
    parts->thenText = TrimBlanks(t.mid(then + Then.size()));
    if (const qsizetype at = parts->thenText.indexOf(Else); at >= 0) {
        parts->elseText = TrimBlanks(parts->thenText.mid(at + Else.size()));
        parts->thenText = TrimBlanks(parts->thenText.left(at));
    }
    if (depth < PreparedConditionDepth) {
        if (!parts->thenText.isEmpty())
            parts->thenPart = std::make_unique<Statement>(Classify(m, parts->thenText, depth + 1));
        if (!parts->elseText.isEmpty())
            parts->elsePart = std::make_unique<Statement>(Classify(m, parts->elseText, depth + 1));
    }
    parts->opensBlock = OpensConditionBlock(t);
    s.kind = StatementKind::Condition;
    s.condition = std::move(parts);
}

Statement Classify(Machine& m, QString text, int depth) {
    Statement s;
    // A label line: its first ":" is its last character.
    const qsizetype colon = IndexOf(text, u':');
    if (text.size() > 1 && colon == text.size() - 1) return s;
    const qsizetype brace = IndexOf(text, u'}');
    if (brace >= 0 && brace == text.size() - 1) text.chop(1);
    if (text.startsWith(u'{')) text.remove(0, 1);
    if (TrimBlanks(text).isEmpty()) return s;
    if (keyword::PicturePrefix.Begins(text)) text.remove(0, keyword::PicturePrefix.Length());
    if (keyword::TurtlePrefix.Begins(text)) {
        // A property keeps its dot: ".x" and ".угол" are commands of the turtle.
        const QStringView rest = keyword::Turtle.ArgumentOf(QStringView(text));
        const bool property = BeginsWithAny(rest, {u".x", u".х", u".y", u".у", keyword::Heading});
        text.remove(0, property ? keyword::Turtle.Length() : keyword::TurtlePrefix.Length());
    }
    s.text = std::move(text);
    const QString& t = s.text;

    // Names win over keywords: a variable first, then the pictures.
    const QChar first = t.isEmpty() ? QChar() : t.front();
    for (int i = 1; i <= m.run.VariableCount(); ++i) {
        const QString& n = m.run.variables[i].name;
        if (n.isEmpty() || n.front() != first || !t.startsWith(n)) continue;
        const QStringView rest = QStringView(t).mid(n.size());
        if (rest.startsWith(u'=') || rest.startsWith(u" =")) {
            s.row = i;
            Set(m, s, StatementKind::Assign, t.indexOf(u'=') + 1);
            return s;
        }
    }
    if (ClassifyPicture(m, s)) return s;

    for (const LineStart& start : LineStarts) {
        if (start.argument == ArgumentAt::WholeLine ? t != start.word.Text()
                                                    : !start.word.Begins(t))
            continue;
        s.word = start.row;
        switch (start.argument) {
            case ArgumentAt::Unread:
            case ArgumentAt::WholeLine:
                s.kind = start.kind;
                break;
            case ArgumentAt::AfterWord:
                Set(m, s, start.kind, start.word.Length());
                break;
            case ArgumentAt::AfterEquals:
                Set(m, s, start.kind, AfterEqualsAt(t, 0));
                break;
            case ArgumentAt::AfterEqualsOrWord:
                Set(m, s, start.kind, AfterEqualsAt(t, start.word.Length()));
                break;
            case ArgumentAt::Parts:
                ClassifyCondition(m, s, depth);
                break;
        }
        return s;
    }
    s.kind = StatementKind::NotUnderstood;
    return s;
}

// For every line, the first later line where the running sum of `step` falls
// one below its value at that line (0: none). A block whose lines each open,
// close or leave the depth alone ends there; one walk from the end finds all.
template <typename Step>
std::vector<int> FirstFallAfter(const Program& p, Step step, std::vector<int>* sums = nullptr) {
    const int n = p.LineCount();
    std::vector<int> sum(n + 1, 0);
    for (int k = 1; k <= n; ++k) sum[k] = sum[k - 1] + step(k);
    std::vector<int> latest(2 * n + 3, 0);  // by sum + n + 1: the nearest line after with it
    std::vector<int> fall(n + 1, 0);
    for (int k = n; k >= 1; --k) {
        fall[k] = latest[sum[k] - 1 + n + 1];
        latest[sum[k] + n + 1] = k;
    }
    if (sums) *sums = std::move(sum);
    return fall;
}

bool IsElseLine(QStringView t) {
    return t.startsWith(keyword::Else.Text()) && !t.contains(keyword::If.Text());
}

BlockEnds FindBlockEnds(const Program& p) {
    const int n = p.LineCount();
    BlockEnds ends;
    ends.nextCode.assign(n + 1, 0);
    ends.eventEnd.assign(n + 1, 0);
    int nextCode = 0, nextEventEnd = 0;
    for (int k = n; k >= 0; --k) {
        ends.nextCode[k] = nextCode;
        ends.eventEnd[k] = nextEventEnd;
        if (k == 0) break;
        if (!OnlyBlanks(CodeOf(p.lines[k]))) nextCode = k;
        if (StripComment(p.lines[k]) == keyword::EventEnd.Text()) nextEventEnd = k;
    }

    ends.loopClosing = FirstFallAfter(p, [&](int k) {
        const Braces braces = BracesOf(p.lines[k]);
        return int(braces.opening) - int(braces.closing);
    });

    // A condition's depth changes only on lines that open or end one.
    std::vector<int> depth;
    ends.conditionEnd = FirstFallAfter(
        p,
        [&](int k) {
            const QStringView t = CodeOf(p.lines[k]);
            if (OpensConditionBlock(t)) return 1;
            return t.startsWith(keyword::ConditionEnd.Text()) ? -1 : 0;
        },
        &depth);
    // A block's own "иначе" is the last one at its depth before its end.
    std::vector<std::vector<int>> elseLines(2 * n + 3);  // by depth + n + 1, ascending
    for (int k = 1; k <= n; ++k)
        if (IsElseLine(CodeOf(p.lines[k]))) elseLines[depth[k] + n + 1].push_back(k);
    ends.conditionElse.assign(n + 1, 0);
    for (int k = 1; k <= n; ++k) {
        const int end = ends.conditionEnd[k];
        if (end == 0) continue;
        const std::vector<int>& same = elseLines[depth[k] + n + 1];
        const auto before = std::lower_bound(same.begin(), same.end(), end);
        if (before != same.begin() && *(before - 1) > k) ends.conditionElse[k] = *(before - 1);
    }
    return ends;
}

}  // namespace

double ArgumentValue(Machine& m, const Statement& s) {
    if (s.number) return *s.number;
    if (s.variables) return PreparedValue(m, s.variables->Prepared(m));
    if (!s.fixed) return EvaluateExpression(m, s.expression).value;
    if (s.fixedValue) return *s.fixedValue;
    const bool running = m.run.running;
    const double value = PreparedValue(m, s.prepared);
    // A fault stops the run; without one the same text always gives the same value.
    if (running && m.run.running) s.fixedValue = value;
    return value;
}

Statement ClassifyStatement(Machine& m, QString text) {
    return Classify(m, std::move(text), 0);
}

Statement ClassifyConditionPart(Machine& m, QString text) {
    return Classify(m, std::move(text), PreparedConditionDepth);
}

void MakeStatementTable(Machine& m) {
    auto table = std::make_shared<StatementTable>();
    table->lines.resize(m.program.lines.size());
    table->blank.assign(m.program.lines.size(), true);
    for (int k = 1; k <= m.program.LineCount(); ++k) {
        QString code = StripComment(m.program.lines[k]);
        table->blank[k] = code.isEmpty();
        table->lines[k] = ClassifyStatement(m, std::move(code));
    }
    table->ends = FindBlockEnds(m.program);
    m.program.statements = std::move(table);
}

}  // namespace ziglet
