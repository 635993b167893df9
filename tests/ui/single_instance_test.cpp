#include "ui/platform/single_instance.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// A lock file that cannot be made (its folder does not exist, or takes no
// files) is no sign of another running copy: the box names the file and
// its folder instead of saying the program is already running.
TEST(SingleInstance, ALockThatCannotBeMadeIsToldAsSuch) {
    QTemporaryDir dir;
    const QString missing = dir.filePath("missing/p.lock");
    ASSERT_TRUE(QDir(dir.path()).mkdir("read-only"));
    ASSERT_TRUE(QFile::setPermissions(dir.filePath("read-only"),
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QString readOnly = dir.filePath("read-only/p.lock");
    for (const QString& lock : {missing, readOnly}) {
        SCOPED_TRACE(lock.toStdString());
        // A folder without write permission still takes files for root.
        if (lock == readOnly && QFileInfo(dir.filePath("read-only")).isWritable()) continue;
        SingleInstance instance(lock);
        EXPECT_FALSE(instance.isFirst());
        ScriptedPrompt prompt;
        EXPECT_FALSE(checkSingleInstance(instance, prompt));
        ASSERT_EQ(prompt.asked.size(), 1u);
        EXPECT_NE(prompt.asked[0].text, "このアプリケーションは既に起動しています。");
        EXPECT_NE(prompt.asked[0].text.find(lock.toStdString()), std::string::npos);
        EXPECT_EQ(prompt.asked[0].title, "ロードエラー");
        EXPECT_EQ(prompt.asked[0].icon, PromptIcon::Critical);
    }
    QFile::setPermissions(dir.filePath("read-only"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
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
