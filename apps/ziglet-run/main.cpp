// ziglet-run: runs a program without the workbench, for teachers and tests.
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "check.h"
#include "core/machine.h"
#include "core/numbers.h"
#include "exit_codes.h"
#include "gallery.h"
#include "headless_host.h"
#include "headless_run.h"
#include "interp/key_events.h"
#include "output.h"
#include "output_check.h"
#include "platform/gif_file.h"
#include "platform/gif_recording.h"
#include "platform/gui_on_demand.h"
#include "platform/native_path.h"
#include "platform/program_file.h"
#include "screen_file.h"
#include "tasks/task_file.h"
#include "trace.h"
#include "version.h"

using namespace ziglet;

namespace {

const char* const Usage =
    "usage: ziglet-run [options] PROGRAM\n"
    "       ziglet-run --gallery PAGE.html [--task TASK] [options] PROGRAM... | FOLDER\n"
    "       ziglet-run --check TASK [--difference FILE.png] [options] PROGRAM\n"
    "  --gallery PAGE    run every PROGRAM (every .txt of FOLDER), several at once, and write\n"
    "                    one HTML page of their screens, messages and texts\n"
    "  --task TASK       with --gallery: check every program against TASK, failing ones first\n"
    "  --check TASK      run PROGRAM and TASK's solution alike and compare them: PASSED (exit 0)\n"
    "                    or FAILED (exit 6), the matched percentages, the stars, the reason\n"
    "  --target TASK     with --png: run TASK's solution as --check does and write its last\n"
    "                    screen, the background it drew on transparent: the task's target\n"
    "  --difference FILE with --check: write the two drawings' differences as PNG\n"
    "  --solution-run F  with --check: the solution's run as a gallery wrote it (its runs)\n"
    "  --seed N          seed the random numbers with N (default: the clock; 1 with --check)\n"
    "  --folder DIR      program folder (Картинки, Фоны, Звуки, backup.txt); default: PROGRAM's\n"
    "  --frames N        frames to compose after the main program, then stop as Esc (default 0)\n"
    "  --max-frames N    stop as Esc after N frames in all (default 100000; exit code 4)\n"
    "  --max-seconds S   stop as Esc after S seconds of real time (default 60, 5 with --check;\n"
    "                    exit code 4)\n"
    "  --key CODE@A-B    key CODE down before frame A, up after frame B (repeatable)\n"
    "  --turbo on|off    keyboard events per frame (on, default) or per key-down (off)\n"
    "  --png FILE        write the last composed game screen as PNG\n"
    "  --gif FILE        write the composed frames as an animated GIF, timed by the run's clock\n"
    "  --dump            print the turtle, the variables and the pictures after the run\n"
    "  --trace           print LINE n before every line run and SET name value for what changed\n"
    "  --hints           after a message, print HINT: and the word likely meant, when one is "
    "close\n"
    "  --escaped-breaks  print a message's line breaks as \\x0d\\x0a, not \" | \" (exact text)\n"
    "  --version         print the version\n";

// The longest --max-seconds: some thirty years.
constexpr double MaxSeconds = 1e9;

// Prints the complaint with the tool's prefix to the error stream and returns ExitUsage, so a
// caller can return the result directly as the exit code.
int Fail(const QString& text) {
    PrintErrorLine(QStringLiteral("ziglet-run: ") + text);
    return ExitUsage;
}

// Text that is not a whole number, such as "1.5" or "", fails through ok; a negative number is
// refused after parsing.
bool ParseCount(const QByteArray& text, long long& value) {
    bool ok = false;
    value = text.toLongLong(&ok);
    return ok && value >= 0;
}

bool ParseSeconds(const QByteArray& text, double& value) {
    bool ok = false;
    value = text.toDouble(&ok);
    // The upper bound keeps the deadline built in HeadlessHost's constructor within the range of a
    // steady_clock duration.
    return ok && value >= 0 && value <= MaxSeconds;
}

// CODE@A-B, each part a number that fits: CODE 0..256 and 1 <= A <= B.
bool ParseKey(const QByteArray& text, ScriptedKey& key) {
    // Anchored, with digits only, so signs, spaces and extra text fail the match; it is static, so
    // the pattern is compiled once.
    static const QRegularExpression form(QStringLiteral("^(\\d+)@(\\d+)-(\\d+)$"));
    const QRegularExpressionMatch match = form.match(QString::fromLatin1(text));
    if (!match.hasMatch()) return false;
    bool code = false, down = false, up = false;
    key.code = match.captured(1).toInt(&code);
    key.downBefore = match.captured(2).toLongLong(&down);
    key.upAfter = match.captured(3).toLongLong(&up);
    // A number too large for its type fails its own conversion flag. For example, "65@3-5" presses
    // key 65 before frame 3 and releases it after frame 5. A equal to B is allowed.
    return code && down && up && key.code <= 256 && key.downBefore >= 1 &&
           key.upAfter >= key.downBefore;
}

QString Quoted(const QString& text) {
    return u'"' + text + u'"';
}

// Prints the turtle, then the variables, then the pictures. Both lists start at index 1, and the
// turtle's visibility is taken from picture 0.
void Dump(Machine& m) {
    const TurtleState& t = m.stage.turtle;
    // The first arg call fills %1 to %4, and each later one fills the lowest placeholder left: %5,
    // %6, then %7.
    PrintLine(QStringLiteral("TURTLE x=%1 y=%2 heading=%3 pen=%4 colour=%5 width=%6 visible=%7")
                  .arg(TrimmedNumberText(t.x), TrimmedNumberText(t.y), TrimmedNumberText(t.heading),
                       t.penDown ? QStringLiteral("down") : QStringLiteral("up"))
                  .arg(t.penColour)
                  .arg(t.penWidth)
                  .arg(m.stage.pictures[0].visible));
    for (int i = 1; i <= m.run.VariableCount(); ++i)
        PrintLine(VisibleText(QStringLiteral("VAR ") + m.run.variables[i].name + u' ' +
                              Quoted(m.run.variables[i].value)));
    for (int i = 1; i <= m.stage.PictureCount(); ++i) {
        const PictureRow& p = m.stage.pictures[i];
        // Keeps only the part after the last slash or backslash, so "pics/a.png" prints as
        // "a.png".
        const QString file = p.file.section(QRegularExpression(QStringLiteral("[/\\\\]")), -1);
        PrintLine(VisibleText(QStringLiteral("PIC ") + p.name + u' ' +
                              QStringList{Quoted(file), Quoted(p.x), Quoted(p.y), Quoted(p.width),
                                          Quoted(p.height), Quoted(p.visible), Quoted(p.angle)}
                                  .join(u' ')));
    }
}

// A name as the user gave it, in a line of ours.
QString Shown(const QByteArray& path) {
    // The path bytes are turned into a QString with the system's file-name decoding before they
    // are shown.
    return VisibleText(QFile::decodeName(path));
}

// --target TASK --png FILE, alone but for --folder and --seed.
int RunTarget(const QByteArray& taskFile, const QByteArray& folder, const QByteArray& png,
              std::optional<unsigned> seed) {
    // The missing --png is refused before the task file is read.
    if (png.isEmpty()) return Fail(QStringLiteral("--target needs --png FILE"));
    Task task;
    const QString why = ReadTaskFile(QtPathOf(taskFile), task);
    if (!why.isEmpty()) return Fail(QStringLiteral("задание ") + Shown(taskFile) + ": " + why);
    RunOptions options;
    options.maxSeconds = CheckMaxSeconds;
    // Without --folder, the solution runs in the task file's own folder.
    options.folder = QtPathOf(folder.isEmpty() ? ParentOf(taskFile) : folder);
    if (!QFileInfo(options.folder).isDir())
        return Fail(QStringLiteral("Папка не найдена: ") + Shown(folder));
    std::vector<FileIdentity> inputs;
    // The task file is listed as an input, and CheckOutput is asked about the PNG path against
    // these inputs; a refusal ends the run before anything runs.
    if (const auto identity = IdentityOfNative(taskFile)) inputs.push_back(*identity);
    const CheckedOutput output = CheckOutput(png, inputs);
    if (!output.refusal.isEmpty()) return Fail(output.refusal);
    // Without --seed, CheckSeed is used, the same default as --check.
    return WriteTarget(task, options, seed.value_or(CheckSeed), output.path);
}

// Paths stay the system's bytes until they are opened: a name need not be UTF-8.
int Run(int argc, char** argv) {
    // The program name is skipped, and the arguments stay raw bytes.
    const std::vector<QByteArray> args(argv + 1, argv + argc);
    RunOptions options;
    QByteArray program, folder, png, gif;
    bool dump = false;
    bool trace = false;
    std::optional<unsigned> seed;
    QByteArray checkTask, difference, solutionRun, target;
    bool maxSecondsGiven = false;
    GalleryRequest gallery;
    // What every run of a gallery is given as it was given here.
    auto passOn = [&](const QByteArray& option, const QByteArray& value) {
        gallery.runOptions << QString::fromUtf8(option) << QString::fromUtf8(value);
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const QByteArray& a = args[i];
        const QString option = QString::fromUtf8(a);
        // Takes the next argument as the value and advances i past it; an option given last has no
        // value and fails.
        auto value = [&](QByteArray& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        QByteArray v;
        // A --help found here prints the usage and ends with ExitOk, but only if no earlier
        // argument has already failed.
        if (a == "--help" || a == "-h") {
            std::fputs(Usage, stdout);
            return ExitOk;
        } else if (a == "--trace") {
            trace = true;
        } else if (a == "--hints") {
            options.hints = true;
        } else if (a == "--dump") {
            dump = true;
        } else if (a == "--escaped-breaks") {
            options.escapedBreaks = true;
        } else if (a == "--gallery") {
            // --gallery, --png, --gif, --difference and --target refuse an empty value. --folder
            // and --solution-run accept one, and an empty --folder later means the default folder.
            if (!value(gallery.page) || gallery.page.isEmpty())
                return Fail(QStringLiteral("--gallery needs a file name"));
        } else if (a == "--check" || a == "--task") {
            // One branch serves both options: the same ternary picks checkTask or gallery.task for
            // reading and for the emptiness test.
            if (!value(a == "--check" ? checkTask : gallery.task) ||
                (a == "--check" ? checkTask : gallery.task).isEmpty())
                return Fail(option + QStringLiteral(" needs a task file"));
        } else if (a == "--target") {
            if (!value(target) || target.isEmpty())
                return Fail(QStringLiteral("--target needs a task file"));
        } else if (a == "--solution-run") {
            if (!value(solutionRun)) return Fail(QStringLiteral("--solution-run needs a file"));
        } else if (a == "--difference") {
            if (!value(difference) || difference.isEmpty())
                return Fail(QStringLiteral("--difference needs a file name"));
        } else if (a == "--seed") {
            long long n = 0;
            // The upper limit is the largest unsigned 32-bit value, so the cast below keeps every
            // accepted number.
            if (!value(v) || !ParseCount(v, n) || n > 0xFFFFFFFFLL)
                return Fail(QStringLiteral("--seed needs a number from 0 to 4294967295"));
            seed = unsigned(n);
            passOn(a, v);
        } else if (a == "--folder") {
            if (!value(folder)) return Fail(QStringLiteral("--folder needs a folder"));
        } else if (a == "--png") {
            if (!value(png) || png.isEmpty())
                return Fail(QStringLiteral("--png needs a file name"));
        } else if (a == "--gif") {
            if (!value(gif) || gif.isEmpty())
                return Fail(QStringLiteral("--gif needs a file name"));
        } else if (a == "--frames" || a == "--max-frames") {
            long long n = 0;
            if (!value(v) || !ParseCount(v, n))
                return Fail(option + QStringLiteral(" needs a count"));
            (a == "--frames" ? options.framesAfterMain : options.maxFrames) = n;
            passOn(a, v);
        } else if (a == "--max-seconds") {
            if (!value(v) || !ParseSeconds(v, options.maxSeconds))
                return Fail(
                    QStringLiteral("--max-seconds needs a number of seconds from 0 to 1000000000"));
            maxSecondsGiven = true;
            passOn(a, v);
        } else if (a == "--turbo") {
            if (!value(v) || (v != "on" && v != "off"))
                return Fail(QStringLiteral("--turbo needs on or off"));
            options.turbo = v == "on";
            passOn(a, v);
        } else if (a == "--key") {
            ScriptedKey key;
            if (!value(v) || !ParseKey(v, key))
                return Fail(
                    QStringLiteral("--key needs CODE@A-B with CODE 0..256 and 1 <= A <= B"));
            options.keys.push_back(key);
            passOn(a, v);
        } else if (a.startsWith("--")) {
            return Fail(QStringLiteral("unknown option ") + option + QStringLiteral("\n") +
                        QString::fromUtf8(Usage));
        } else if (program.isEmpty()) {
            program = a;
            gallery.inputs.push_back(a);
        } else if (!gallery.page.isEmpty()) {
            gallery.inputs.push_back(a);
        } else {
            return Fail(QStringLiteral("only one program can be run"));
        }
    }
    // These checks run after every argument is read, so the order of options does not matter to
    // them.
    if (!difference.isEmpty() && checkTask.isEmpty())
        return Fail(QStringLiteral("--difference goes with --check"));
    if (!gallery.task.isEmpty() && gallery.page.isEmpty())
        return Fail(QStringLiteral("--task goes with --gallery; a single program takes --check"));
    if (!checkTask.isEmpty() && (dump || trace || !gif.isEmpty() || !gallery.page.isEmpty()))
        return Fail(QStringLiteral("--dump, --trace, --gif and --gallery do not go with --check"));
    // --target returns from here, so the task, gallery and program handling below never run for
    // it.
    if (!target.isEmpty()) {
        if (!program.isEmpty() || !checkTask.isEmpty() || !gallery.page.isEmpty() ||
            !gif.isEmpty() || dump || trace)
            return Fail(QStringLiteral("--target goes alone, with --png, --folder and --seed"));
        return RunTarget(target, folder, png, seed);
    }
    Task task;
    // --check and --gallery were refused together above, so at most one of the two task files is
    // set here.
    if (const QByteArray& taskFile = checkTask.isEmpty() ? gallery.task : checkTask;
        !taskFile.isEmpty()) {
        const QString why = ReadTaskFile(QtPathOf(taskFile), task);
        if (!why.isEmpty()) return Fail(QStringLiteral("задание ") + Shown(taskFile) + ": " + why);
        // An explicit --max-seconds wins. Otherwise the check's shorter budget applies and is
        // passed on to every gallery run as well.
        if (!maxSecondsGiven) {
            options.maxSeconds = CheckMaxSeconds;
            passOn("--max-seconds", QByteArray::number(CheckMaxSeconds));
        }
    }
    if (!gallery.page.isEmpty()) {
        // Each run writes its own screen; a dump has no place on the page.
        if (!png.isEmpty() || !gif.isEmpty() || dump || trace)
            return Fail(
                QStringLiteral("--png, --gif, --dump and --trace do not go with --gallery"));
        // Without --gallery, the first program is not required until further down, but a gallery
        // with no inputs is refused here.
        if (gallery.inputs.empty())
            return Fail(QStringLiteral("--gallery needs programs or a folder of them"));
        gallery.folder = folder;
        gallery.maxSeconds = options.maxSeconds;
        // The gallery waits for its runs in an event loop.
        EnsureGuiApplication();
        if (!gallery.task.isEmpty()) {
            // The solution runs once, in the class's folder, for every program's check.
            const QByteArray first = gallery.inputs.front();
            const QByteArray where = !folder.isEmpty()                    ? folder
                                     : QFileInfo(QtPathOf(first)).isDir() ? first
                                                                          : ParentOf(first);
            options.folder = QtPathOf(where);
            gallery.solution = RunSolution(task, options, seed.value_or(CheckSeed));
            // A failing solution ends everything before any child's program runs.
            if (!gallery.solution->failure.isEmpty())
                return Fail(QStringLiteral("the task's solution fails: ") +
                            VisibleText(gallery.solution->failure));
        }
        return RunGallery(gallery);
    }
    // Neither a gallery nor a program was given: the usage goes to the error stream and the exit
    // code is ExitUsage.
    if (program.isEmpty()) {
        std::fputs(Usage, stderr);
        return ExitUsage;
    }

    const QString programPath = QtPathOf(program);
    const QString shownProgram = Shown(program);
    QString text;
    // Each read failure has its own message, and only Ok goes on.
    switch (ReadProgramFile(programPath, text)) {
        case ReadResult::Ok:
            break;
        case ReadResult::Missing:
            return Fail(QStringLiteral("Не могу открыть файл: ") + shownProgram);
        case ReadResult::TooLarge:
            return Fail(QStringLiteral("Файл слишком велик для открытия: ") + shownProgram);
        case ReadResult::Unreadable:
            return Fail(QStringLiteral("Не могу прочитать файл: ") + shownProgram);
    }
    options.programIdentity = IdentityOf(programPath);
    // Without --folder, the program's own folder is used; it must exist as a directory.
    if (folder.isEmpty()) folder = ParentOf(program);
    options.folder = QtPathOf(folder);
    if (!QFileInfo(options.folder).isDir())
        return Fail(QStringLiteral("Папка не найдена: ") + Shown(folder));
    std::vector<FileIdentity> inputs;
    if (options.programIdentity) inputs.push_back(*options.programIdentity);
    // The task file joins the inputs only under --check.
    if (const auto identity = checkTask.isEmpty() ? std::nullopt : IdentityOfNative(checkTask))
        inputs.push_back(*identity);
    CheckedOutput pngOutput, gifOutput, differenceOutput;
    // Each output name that was given is checked against the input files; the first refusal ends
    // the run, and names not given keep an empty CheckedOutput.
    for (auto [name, output] : {std::pair{&png, &pngOutput}, std::pair{&gif, &gifOutput},
                                std::pair{&difference, &differenceOutput}}) {
        if (name->isEmpty()) continue;
        *output = CheckOutput(*name, inputs);
        if (!output->refusal.isEmpty()) return Fail(output->refusal);
    }
    if (!checkTask.isEmpty()) {
        // In check mode only the PNG is asked for; --gif was refused with --check above.
        options.lastFrameWanted = !png.isEmpty();
        return RunCheck({task, text, options, seed.value_or(CheckSeed), pngOutput.path,
                         differenceOutput.path, QtPathOf(solutionRun)});
    }
    // With --png given, a GIF on the same path would overwrite it, so the pair is refused before
    // anything runs.
    if (!png.isEmpty() && pngOutput.path == gifOutput.path)
        return Fail(CannotSave(gif) + QStringLiteral(" (это имя уже у --png)"));

    options.lastFrameWanted = !png.isEmpty();
    options.everyFrameWanted = !gif.isEmpty();
    HeadlessRun run(options, text);
    // The seed is set after the machine is built and before it runs; without --seed the machine
    // keeps its own default.
    if (seed) run.machine.rules.randomSeed = *seed;
    Machine& machine = run.machine;
    HeadlessHost& host = run.host;
    std::optional<GifFile> gifFile;
    std::optional<GifRecording> recording;
    if (!gif.isEmpty()) {
        gifFile.emplace(gifOutput.path, machine.stage.game.width(), machine.stage.game.height());
        // Both callbacks capture gifFile by reference, so gifFile is declared first: it outlives
        // the recording that writes to it.
        recording.emplace([&](const QImage& frame,
                              int centiseconds) { return gifFile->Write(frame, centiseconds); },
                          [&] { return double(gifFile->size()); });
        host.RecordInto(&*recording);
    }
    TracePrinter tracePrinter;
    run.Run(trace ? &tracePrinter : nullptr);
    // A program that failed to load gets its own exit code, with no dump and no files written.
    if (run.loadFailed()) return ExitLoadFailed;

    if (dump) Dump(machine);
    if (!png.isEmpty() && !WritePngFile(machine.stage.game, pngOutput.path))
        return Fail(CannotSave(png));
    if (recording) {
        // A run that showed no frame gives the screen as it is.
        if (!recording->started()) recording->Add(machine.stage.game, host.TickCount());
        // The checks short-circuit: a failed recording skips Finish, and a failed Finish skips
        // Commit, so the GIF is committed only when every step before it worked.
        if (host.recordingFailed() || !recording->Finish(host.TickCount()) || !gifFile->Commit())
            return Fail(CannotSave(gif));
    }
    // The exit code is chosen in order: a budget first, then a quiet stop, then a shown message,
    // else ExitOk.
    if (host.budgetEnded() != Budget::None) {
        PrintErrorLine(BudgetLine(host.budgetEnded(), options));
        return ExitBudget;
    }
    if (host.stoppedQuietly()) return ExitStopped;
    return host.messageShown() ? ExitMessage : ExitOk;
}

}  // namespace

int main(int argc, char** argv) {
    // Answered before Qt starts, which may warn about the environment.
    const bool version = argc == 2 && std::strcmp(argv[1], "--version") == 0;
    const bool help =
        argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0);
    int code = ExitOk;
    if (version || help) {
        std::fputs(version ? "ziglet-run " ZIGLET_VERSION "\n" : Usage, stdout);
    } else {
        // No GUI application yet: a run makes one only when it first draws text.
        code = Run(argc, argv);
    }
    // Output that did not arrive (a full disk, say) must not pass for a clean run.
    errno = 0;
    // A failed flush or an error flag on stdout replaces the run's exit code with ExitUsage,
    // through Fail.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        const QString why =
            errno ? QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno)) : QString();
        return Fail(QStringLiteral("cannot write to standard output") + why);
    }
    return code;
}
