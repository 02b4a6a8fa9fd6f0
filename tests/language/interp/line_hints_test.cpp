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
