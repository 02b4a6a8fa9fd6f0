/*
 * Decides whether a child's run passes a task by comparing its outcome with the solution's
 * outcome. JudgeTask first computes the drawing comparison when the task asks for one. It then
 * stops at the first problem: a failed run, a drawing below DrawingPassPercent either way, a place
 * mismatch, or different printed text. A pass earns two stars when the program has no more code
 * lines than the solution.
 */
#include "tasks/verdict.h"

#include <QRegularExpression>
#include <cmath>

#include "core/text.h"
#include "words/words.h"

namespace ziglet {

namespace {

// Measures the shorter way round the circle. For 359 and 1, d is 358 and the distance used is 2;
// for -10 and 350, d is 0.
bool SameAngle(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360 - d) <= PlaceSlack;
}

bool SamePlace(const EndPlace& a, const EndPlace& b) {
    return std::fabs(a.x - b.x) <= PlaceSlack && std::fabs(a.y - b.y) <= PlaceSlack &&
           SameAngle(a.angle, b.angle);
}

// Why the program's places differ from the solution's; empty when they agree.
QString PlaceMismatch(const RunOutcome& program, const RunOutcome& solution) {
    // Places are matched by name, in the solution's order, so extra pictures in the program are
    // ignored. The solution's first place is the turtle, as OutcomeOf puts it first, and that is
    // why the address test below picks the turtle's message.
    for (const EndPlace& want : solution.places) {
        const auto found = std::find_if(program.places.begin(), program.places.end(),
                                        [&](const EndPlace& p) { return p.name == want.name; });
        if (found == program.places.end())
            return QStringLiteral("В программе нет картинки «%1».").arg(want.name);
        if (!SamePlace(*found, want))
            return &want == &solution.places.front()
                       ? QStringLiteral("Черепаха остановилась не там.")
                       : QStringLiteral("Картинка «%1» остановилась не там.").arg(want.name);
    }
    return QString();
}

bool Checks(const Task& task, TaskCheck check) {
    return std::find(task.checks.begin(), task.checks.end(), check) != task.checks.end();
}

}  // namespace

// A line counts only if something is left after its comment and blanks are removed.
int CodeLineCount(const QString& programText) {
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    int count = 0;
    for (const QString& line : programText.split(lineEnd))
        if (!TrimBlanks(StripComment(line)).isEmpty()) ++count;
    return count;
}

// A word may spell several rows; every row it spells is kept.
std::vector<int> AllowedWordRows(const QStringList& words) {
    std::vector<int> rows;
    for (const QString& word : words)
        for (int row : RowsSpelled(word.toLower())) rows.push_back(row);
    return rows;
}

TaskVerdict JudgeTask(const Task& task, const RunOutcome& program, const QString& programText,
                      const RunOutcome& solution) {
    TaskVerdict verdict;
    // The drawing is compared before the failure check, so even a failed run's verdict carries the
    // difference picture.
    if (Checks(task, TaskCheck::Drawing))
        verdict.drawing = CompareDrawings(program.backBuffer, program.background,
                                          solution.backBuffer, solution.background);
    if (program.failed) {
        verdict.reason = program.why;
        return verdict;
    }
    if (verdict.drawing && (verdict.drawing->DrawnPercent() < DrawingPassPercent ||
                            verdict.drawing->ExpectedPercent() < DrawingPassPercent)) {
        verdict.reason = QStringLiteral("Рисунок пока не такой, как нужно.");
        return verdict;
    }
    if (Checks(task, TaskCheck::Position)) {
        verdict.reason = PlaceMismatch(program, solution);
        if (!verdict.reason.isEmpty()) return verdict;
    }
    if (Checks(task, TaskCheck::Text) && program.printed != solution.printed) {
        verdict.reason = QStringLiteral("Напечатано не то, что нужно.");
        return verdict;
    }
    verdict.passed = true;
    // Example: with a three-line solution, a program of three code lines gets 2 stars and one of
    // four lines gets 1.
    verdict.stars = CodeLineCount(programText) <= CodeLineCount(task.solution) ? 2 : 1;
    verdict.reason = QStringLiteral("Получилось!");
    return verdict;
}

}  // namespace ziglet
