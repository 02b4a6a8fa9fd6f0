// ziglet-run: runs a program without the workbench, for teachers and tests.
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <cstdio>

#include "engine/machine.h"
#include "engine/numbers.h"
#include "engine/run.h"
#include "headless_host.h"
#include "platform/program_file.h"

using namespace ziglet;

namespace {

constexpr int ExitOk = 0;
constexpr int ExitMessage = 1;
constexpr int ExitLoadFailed = 2;
constexpr int ExitUsage = 3;
constexpr int ExitBudget = 4;

const char* const Usage =
    "usage: ziglet-run [options] PROGRAM\n"
    "  --folder DIR      program folder (Картинки, Фоны, Звуки, backup.txt); default: PROGRAM's\n"
    "  --frames N        frames to compose after the main program, then stop as Esc (default 0)\n"
    "  --max-frames N    stop as Esc after N frames in all (default 100000; exit code 4)\n"
    "  --key CODE@A-B    key CODE down before frame A, up after frame B (repeatable)\n"
    "  --turbo on|off    keyboard events per frame (on, default) or per key-down (off)\n"
    "  --png FILE        write the last composed game screen as PNG\n"
    "  --dump            print the turtle, the variables and the pictures after the run\n";

void Print(const QString& text) {
    const QByteArray bytes = text.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

int Fail(const QString& text) {
    std::fprintf(stderr, "ziglet-run: %s\n", text.toUtf8().constData());
    return ExitUsage;
}

bool ParseCount(const QString& text, long long& value) {
    bool ok = false;
    value = text.toLongLong(&ok);
    return ok && value >= 0;
}

QString Quoted(const QString& text) { return u'"' + text + u'"'; }

void Dump(Machine& m) {
    const TurtleState& t = m.turtle;
    Print(QStringLiteral("TURTLE x=%1 y=%2 heading=%3 pen=%4 colour=%5 width=%6 visible=%7")
              .arg(TrimmedNumberText(t.x), TrimmedNumberText(t.y), TrimmedNumberText(t.heading),
                   t.penDown ? QStringLiteral("down") : QStringLiteral("up"))
              .arg(t.penColour)
              .arg(t.penWidth)
              .arg(m.pictures[0].visible));
    for (int i = 1; i <= m.VariableCount(); ++i)
        Print(QStringLiteral("VAR ") + m.variables[i].name + u' ' + Quoted(m.variables[i].value));
    for (int i = 1; i <= m.PictureCount(); ++i) {
        const PictureRow& p = m.pictures[i];
        const QString file = p.file.section(QRegularExpression(QStringLiteral("[/\\\\]")), -1);
        Print(QStringLiteral("PIC ") + p.name + u' ' +
              QStringList{Quoted(file), Quoted(p.x), Quoted(p.y), Quoted(p.width), Quoted(p.height),
                          Quoted(p.visible), Quoted(p.angle)}
                  .join(u' '));
    }
}

}  // namespace

int main(int argc, char** argv) {
    // No window is ever shown; fonts and images still need a GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: the process ends with main, and tearing the application
    // down would load the whole font configuration only to free it (a third of
    // a short run's time).
    const auto* app = new QGuiApplication(argc, argv);
    const QStringList args = app->arguments();

    RunOptions options;
    QString program, png;
    bool dump = false;
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        auto value = [&](QString& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        QString v;
        if (a == u"--help" || a == u"-h") {
            std::fputs(Usage, stdout);
            return ExitOk;
        } else if (a == u"--dump") {
            dump = true;
        } else if (a == u"--folder") {
            if (!value(options.folder)) return Fail(QStringLiteral("--folder needs a folder"));
        } else if (a == u"--png") {
            if (!value(png)) return Fail(QStringLiteral("--png needs a file name"));
        } else if (a == u"--frames" || a == u"--max-frames") {
            long long n = 0;
            if (!value(v) || !ParseCount(v, n)) return Fail(a + QStringLiteral(" needs a count"));
            (a == u"--frames" ? options.framesAfterMain : options.maxFrames) = n;
        } else if (a == u"--turbo") {
            if (!value(v) || (v != u"on" && v != u"off")) return Fail(QStringLiteral("--turbo needs on or off"));
            options.turbo = v == u"on";
        } else if (a == u"--key") {
            static const QRegularExpression form(QStringLiteral("^(\\d+)@(\\d+)-(\\d+)$"));
            const auto match = value(v) ? form.match(v) : QRegularExpressionMatch();
            ScriptedKey key;
            if (match.hasMatch()) {
                key.code = match.captured(1).toInt();
                key.downBefore = match.captured(2).toLongLong();
                key.upAfter = match.captured(3).toLongLong();
            }
            if (!match.hasMatch() || key.code > 256 || key.downBefore < 1 || key.upAfter < key.downBefore)
                return Fail(QStringLiteral("--key needs CODE@A-B with CODE 0..256 and 1 <= A <= B"));
            options.keys.push_back(key);
        } else if (a.startsWith(u"--")) {
            return Fail(QStringLiteral("unknown option ") + a + QStringLiteral("\n") + QString::fromUtf8(Usage));
        } else if (program.isEmpty()) {
            program = a;
        } else {
            return Fail(QStringLiteral("only one program can be run"));
        }
    }
    if (program.isEmpty()) {
        std::fputs(Usage, stderr);
        return ExitUsage;
    }

    QString text;
    switch (ReadProgramFile(program, text)) {
        case ReadResult::Ok:
            break;
        case ReadResult::Missing:
            return Fail(QStringLiteral("Не могу открыть файл: ") + program);
        case ReadResult::TooLarge:
            return Fail(QStringLiteral("Файл слишком велик для открытия: ") + program);
        case ReadResult::Unreadable:
            return Fail(QStringLiteral("Не могу прочитать файл: ") + program);
    }
    if (options.folder.isEmpty()) options.folder = QFileInfo(program).absolutePath();
    if (!QFileInfo(options.folder).isDir())
        return Fail(QStringLiteral("Папка не найдена: ") + options.folder);

    HeadlessHost host(options, text);
    Machine machine(host);
    host.Attach(&machine);
    machine.run.turbo = options.turbo;
    StartRun(machine);
    if (machine.loadFailed) return ExitLoadFailed;
    host.StopAsEsc();  // a run whose loop ended by a failure waits for Esc
    host.ComposeLastFrame();

    if (dump) Dump(machine);
    std::fflush(stdout);
    if (!png.isEmpty() && !machine.game.save(png, "PNG"))
        return Fail(QStringLiteral("Не могу сохранить файл: ") + png);
    if (host.budgetEnded()) return ExitBudget;
    return host.messageShown() ? ExitMessage : ExitOk;
}
