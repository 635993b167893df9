// The start of the main program, the splash window, the About box and the
// desktop's start-and-wait of an outside program.
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "main_window_fixture.h"
#include "ui/main/splash_about.h"
#include "ui/main/startup.h"
#include "ui/platform/single_instance.h"

namespace zuv::ui::main::test {
namespace {

// Each test gets a fresh temporary folder holding both the settings file and the lock file, so no
// test sees another's stored switch or lock.
class StartUpTest : public ::testing::Test {
  protected:
    zuv::test::TempDir tmp;
    ScriptedPrompt prompt;
    FakeDesktop desktop;
    SettingsStore settings{QString::fromStdString((tmp / "s.conf").string())};
    // Every SingleInstance made in one test uses this one path; the second made on it is the one
    // StartUp refuses.
    QString lock = QString::fromStdString((tmp / "Zuv_V2.lock").string());
};

TEST_F(StartUpTest, ASecondCopyIsRefusedAndWritesNothing) {
    // `first` must stay alive through the StartUp call below: it holds the lock that makes
    // `second` a second copy.
    SingleInstance first(lock);
    SingleInstance second(lock);
    // The temporary folder is passed as the program folder, which is where StartUp looks for
    // Pomvar.exe.
    const StartUpResult r = StartUp(second, settings, desktop, prompt, tmp.path());
    EXPECT_FALSE(r.showWindow);
    // A refused start is no success for whoever started the program.
    EXPECT_EQ(r.exitStatus, 1);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, "このアプリケーションは既に起動しています。");
    EXPECT_EQ(prompt.asked[0].title, "ロードエラー");
    EXPECT_EQ(prompt.asked[0].icon, PromptIcon::Critical);
    EXPECT_TRUE(desktop.started.empty());
    // The Settings section stays empty because a refused start stores no switch.
    EXPECT_TRUE(settings.GetAllSettings("Settings").empty());
}

TEST_F(StartUpTest, WithTheSwitchAbsentNoUpdaterStarts) {
    // Pomvar.exe is present, but VerCheckFlag was never saved; an empty text reads as off, so
    // VerCheckSw is 0 and nothing is started.
    zuv::test::writeBytes(tmp / "Pomvar.exe", "x");
    SingleInstance only(lock);
    const StartUpResult r = StartUp(only, settings, desktop, prompt, tmp.path());
    EXPECT_TRUE(r.showWindow);
    EXPECT_EQ(r.VerCheckSw, 0);
    EXPECT_TRUE(desktop.started.empty());
    EXPECT_TRUE(prompt.asked.empty());
}

TEST_F(StartUpTest, WithTheSwitchOnAMissingUpdaterIsToldAndTheWindowShown) {
    settings.SaveSetting("Settings", "VerCheckFlag", "True");
    SingleInstance only(lock);
    const StartUpResult r = StartUp(only, settings, desktop, prompt, tmp.path());
    EXPECT_TRUE(r.showWindow);
    // The stored "True" reads as on, which StartUp gives as -1, not 1.
    EXPECT_EQ(r.VerCheckSw, -1);
    ASSERT_EQ(prompt.asked.size(), 1u);
    // rfind with position 0 only matches at the start, so this checks that the text begins with
    // the message.
    EXPECT_EQ(prompt.asked[0].text.rfind("「Pomvar.exe」が見つかりません。", 0), 0u);
}

TEST_F(StartUpTest, TheUpdatersExitCodeThreeEndsTheProgram) {
    settings.SaveSetting("Settings", "VerCheckFlag", "True");
    zuv::test::writeBytes(tmp / "Pomvar.exe", "x");
    SingleInstance only(lock);
    // One SingleInstance is reused for all four runs. desktop.exitCode is what the fake desktop
    // reports for the updater it starts, and only 3 keeps the window hidden.
    for (int code : {0, 1, 2, 3}) {
        desktop.exitCode = code;
        const StartUpResult r = StartUp(only, settings, desktop, prompt, tmp.path());
        EXPECT_EQ(r.showWindow, code != 3) << code;
        EXPECT_EQ(r.exitStatus, 0) << code;  // an update to install is no failure
        // desktop.started grows with each run, so back() is the updater started in this pass, and
        // it is given no arguments.
        EXPECT_TRUE(desktop.started.back().arguments.isEmpty());
    }
    // The switch stays as stored: nothing at start writes it.
    EXPECT_EQ(settings.GetSetting("Settings", "VerCheckFlag"), QStringLiteral("True"));
}

TEST(SplashAboutTest, VersionCaptionsAndTheNotice) {
    // An empty version still keeps the prefix and its trailing blank.
    EXPECT_EQ(versionCaption(""), QStringLiteral("ﾊﾞｰｼﾞｮﾝ "));
    EXPECT_EQ(versionCaption("1.0.0"), QStringLiteral("ﾊﾞｰｼﾞｮﾝ 1.0.0"));
    AboutContact c;
    c.firstYear = 2024;
    c.holder = QStringLiteral("保有者");
    EXPECT_EQ(aboutNotice(c, 2024), QStringLiteral("2024 保有者"));
    // The same year as firstYear gives one year; a later year gives the range firstYear-year.
    EXPECT_EQ(aboutNotice(c, 2026), QStringLiteral("2024-2026 保有者"));
}

TEST(SplashAboutTest, TheSplashShowsNameAndVersionAndAnyKeyClosesIt) {
    SplashWindow splash(QStringLiteral("1.0.0"));
    EXPECT_EQ(splash.size(), QSize(320, 200));
    EXPECT_EQ(splash.lblProductName()->text(), QStringLiteral("ゼフトラ2"));
    EXPECT_EQ(splash.lblVersion()->text(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ 1.0.0"));
    splash.show();
    // Any key closes the splash; Key_A is simply one key.
    QTest::keyClick(&splash, Qt::Key_A);
    EXPECT_FALSE(splash.isVisible());
}

TEST(SplashAboutTest, TheAboutBoxFollowsTheClockAndText5TurnsPurple) {
    FakeDesktop desktop;
    // The fixed clock pins the year at 2031, so the notice must be the range from aboutContact()'s
    // first year to 2031.
    FixedClock clock(DateTime{2031, 1, 1, 0, 0, 0});
    AboutBox about(QStringLiteral("1.0.0"), clock, desktop);
    EXPECT_EQ(about.windowTitle(), QStringLiteral("ゼフトラ2のﾊﾞｰｼﾞｮﾝ情報"));
    EXPECT_EQ(about.lblTitle()->text(), QStringLiteral("ゼフトラ2-標準函/堤頭函"));
    EXPECT_EQ(about.lblVersion()->text(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ 1.0.0"));
    EXPECT_EQ(about.notice()->text(), aboutNotice(aboutContact(), 2031));
    EXPECT_TRUE(about.notice()->text().startsWith(QStringLiteral("2024-2031 ")));
    about.Text5_Click();
    EXPECT_EQ(about.text5()->palette().color(QPalette::Text), QColor(128, 0, 128));
    // No web address of a maker is configured: nothing is opened.
    EXPECT_TRUE(desktop.urls.empty());
}

TEST(QtDesktopTest, WaitsForTheProgramAndReturnsItsExitCode) {
    QtDesktop desktop;
    QWidget window;
    const ProgramRun run =
        desktop.startAndWait(QStringLiteral("/bin/sh"), {"-c", "exit 3"}, &window);
    EXPECT_TRUE(run.started);
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(window.isEnabled());
}

TEST(QtDesktopTest, AProgramThatDoesNotExistIsNotStarted) {
    QtDesktop desktop;
    // A null window is accepted. A program that cannot be started reports started false and a
    // non-empty error.
    const ProgramRun run =
        desktop.startAndWait(QStringLiteral("/nonexistent/zuv-view"), {}, nullptr);
    EXPECT_FALSE(run.started);
    EXPECT_FALSE(run.error.isEmpty());
}

}  // namespace
}  // namespace zuv::ui::main::test
