// Hints under a message, for a host that shows them: the word meant, the
// declaration missing, the file nearest to the one not found.
#include "interp/line_hints.h"

#include <gtest/gtest.h>

#include <QDir>

#include "support/program_run.h"
#include "support/test_files.h"

namespace ziglet {
namespace {

class HintingHost : public OneRunHost {
public:
    QStringList hints;
    bool WantsHints() const override { return true; }
    void ShowHint(const QString& hint) override { hints << hint; }
};

TEST(Hints, FollowTheMessageWithTheWordMeantAndOnlyWhenOneIsClose) {
    const struct {
        const char* program;  // lines joined by '|'
        const char* hint;     // empty: none
    } cases[] = {
        {"вперд 100", "Может быть, «вперед»?"},
        {"напрво 90", "Может быть, «направо»?"},
        {"павторить 2 {|вперед 1|}", "Может быть, «повторить»?"},
        {"поднять пер", ""},  // the command is known; only its second word is wrong
        {"переменная счетчик|счетчек = 5", "Может быть, «счетчик»?"},
        {"x = 5", "Нужно объявить: переменная x"},
        {"картинка кот|кот.мсето 10, 10", "Может быть, «кот.место»?"},
        {"картинка кот|кот = кто.bmp", "Может быть, «кот.bmp»?"},
        {"картинка кот|кот = собака.bmp", ""},
        {"фон = 01.jgp", "Может быть, «01.jpg»?"},
        {"ааа", ""},
        {"ку", ""},  // too short to guess at
    };
    for (const auto& c : cases) {
        ProgramRunOn<HintingHost> run(U(c.program).split(u'|'));
        QDir(run.folder.path()).mkpath(QStringLiteral("Картинки"));
        QDir(run.folder.path()).mkpath(QStringLiteral("Фоны"));
        WriteFile(run.folder.path() + QStringLiteral("/Картинки/кот.bmp"), "not a picture");
        WriteFile(run.folder.path() + QStringLiteral("/Фоны/01.jpg"), "not a picture");
        run.Run();
        EXPECT_EQ(run.host.messages.size(), 1) << c.program;
        EXPECT_EQ(run.host.hints.join(u'|'), U(c.hint)) << c.program;
    }
}

// Ends are matched by count, so the block reported is not always the one the
// child left open; the indentation tells which one it was.
TEST(Hints, NameTheBlockLeftOpen) {
    const struct {
        const char* program;  // lines joined by '|'
        const char* hint;
    } cases[] = {
        {"повторить 4 {|  вперед 1|  повторить 2 {|    направо 90|  }|налево 5",
         "Скобка «{» в строке 1 не закрыта."},
        // The inner loop took the outer one's "}".
        {"повторить 4 {|  вперед 1|  повторить 2 {|    направо 90||}",
         "Скобка «{» в строке 3 не закрыта."},
        // The innermost of two that took the wrong ends; its brace on a line of its own.
        {"повторить 2 {|  повторить 3 {|    повторить 4|    {|      вперед 1|  }|}",
         "Скобка «{» в строке 4 не закрыта."},
        // A later block with its own end is not the one.
        {"повторить 2 {|  повторить 3 {|    вперед 1|  повторить 4 {|    вперед 2|  }|}",
         "Скобка «{» в строке 2 не закрыта."},
        // Nothing indented: only the count to go by.
        {"повторить 2 {|повторить 3 {|вперед 1|}", "Скобка «{» в строке 1 не закрыта."},
        {"если 1 = 1 то|  если 2 = 2 то|    вперед 1|конец условия",
         "Для условия в строке 2 нет «конец условия»."},
        // Past the loop's end: the condition is the one reported and meant.
        {"повторить 2 {|  если 1 = 1 то|    вперед 1|}|конец условия",
         "Для условия в строке 2 нет «конец условия»."},
    };
    for (const auto& c : cases) {
        ProgramRunOn<HintingHost> run(U(c.program).split(u'|'));
        run.Run();
        EXPECT_EQ(run.host.messages.size(), 1) << c.program;
        EXPECT_EQ(run.host.hints.join(u'|'), U(c.hint)) << c.program;
    }
}

TEST(Hints, FindTheFolderAsTheRunDoesRegardlessOfCase) {
    ProgramRunOn<HintingHost> run({"картинка кот", "кот = кто.bmp"});
    QDir(run.folder.path()).mkpath(QStringLiteral("КАРТИНКИ"));
    WriteFile(run.folder.path() + QStringLiteral("/КАРТИНКИ/Кот.BMP"), "not a picture");
    run.Run();
    EXPECT_EQ(run.host.hints, QStringList{U("Может быть, «Кот.BMP»?")});
}

TEST(Hints, AreNotWorkedOutForAHostThatDoesNotShowThem) {
    ProgramRun run({"вперд 100"});
    run.Run();
    EXPECT_EQ(run.host.messages,
              QStringList{LineError(1, "Неизвестная команда, переменная или картинка.")});
}

}  // namespace
}  // namespace ziglet
