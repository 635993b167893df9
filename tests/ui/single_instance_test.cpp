#include "ui/platform/single_instance.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace zuv::ui {
namespace {

TEST(SingleInstance, SecondInstanceIsRefusedWithTheLoadErrorBox) {
    QTemporaryDir dir;
    const QString lock = dir.filePath("不等沈下.lock");
    SingleInstance first(lock);
    ScriptedPrompt prompt;
    EXPECT_TRUE(checkSingleInstance(first, prompt));
    EXPECT_TRUE(prompt.asked.empty());

    SingleInstance second(lock);
    EXPECT_FALSE(checkSingleInstance(second, prompt));
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, "このアプリケーションは既に起動しています。");
    EXPECT_EQ(prompt.asked[0].title, "ロードエラー");
    EXPECT_EQ(prompt.asked[0].icon, PromptIcon::Critical);
    EXPECT_EQ(prompt.asked[0].buttons, PromptButtons::Ok);
}

TEST(SingleInstance, LockIsFreeAgainWhenTheFirstEnds) {
    QTemporaryDir dir;
    const QString lock = dir.filePath("p.lock");
    {
        SingleInstance first(lock);
        ASSERT_TRUE(first.isFirst());
    }
    SingleInstance next(lock);
    EXPECT_TRUE(next.isFirst());
}

// A lock left by a process that has ended (a crash) does not block the next
// start: the file names a process id that no longer runs.
TEST(SingleInstance, StaleLockOfAnEndedProcessIsTakenOver) {
    QTemporaryDir dir;
    const QString lock = dir.filePath("p.lock");
    QProcess p;
    p.start("true");
    ASSERT_TRUE(p.waitForFinished());
    const qint64 deadPid = p.processId() ? p.processId() : 999999;
    QFile f(lock);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The lock file's form: process id, application name, host name.
    f.write(QByteArray::number(deadPid) + "\nfuutou\n" + QSysInfo::machineHostName().toUtf8() +
            "\n");
    f.close();
    SingleInstance next(lock);
    EXPECT_TRUE(next.isFirst());
}

TEST(SingleInstance, LockLivesInTheUserRuntimeFolder) {
    QTemporaryDir dir;
    const QByteArray old = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", dir.path().toUtf8());
    EXPECT_EQ(instanceLockPath("不等沈下"), QDir(dir.path()).filePath("不等沈下.lock"));
    qputenv("XDG_RUNTIME_DIR", old);
}

}  // namespace
}  // namespace zuv::ui
