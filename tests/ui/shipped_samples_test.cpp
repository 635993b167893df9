// The shipped samples of the program folder, which every build puts back:
// the engineer's work begun on one is saved elsewhere and survives the next
// build, and the build replaces a sample there only while it is the one a
// build put there.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "data/data_file.h"
#include "data/data_session.h"
#include "main_window_fixture.h"
#include "screenshot.h"
#include "support/program_run.h"
#include "ui/platform/qt_japanese.h"
#include "ui/platform/qt_prompt.h"

namespace zuv::ui::main::test {
namespace {

// The build's step that puts the samples of `source` into the program
// folder's samples folder (the target zuv_resources runs it): what it printed.
zuv::test::ProgramRun buildAgain(const fs::path& source, const fs::path& folder) {
    return zuv::test::runCommand(zuv::test::quoted(std::string(ZUV_CMAKE_COMMAND)) +
                                 " -DSOURCE=" + zuv::test::quoted(source) +
                                 " -DFOLDER=" + zuv::test::quoted(folder) + " -P " +
                                 zuv::test::quoted(std::string(ZUV_SHIP_SAMPLES)) + " 2>&1");
}

// The title of the data file `file` as the program reads it.
std::string titleOf(const fs::path& file) {
    auto d = data::makeDesignData();
    ScriptedPrompt quiet;
    if (!data::Open_DataFile(*d, file, quiet)) return "(not read)";
    return d->GyoumuMei;
}

// The data file `from` (with its companion) saved by the program as `to`
// under the title `title`, with results or without (the companion's flag)
// when `results` is given.
void saveWithTitle(const fs::path& from, const fs::path& to, const std::string& title,
                   std::optional<int16_t> results = std::nullopt) {
    auto d = data::makeDesignData();
    ScriptedPrompt quiet;
    ASSERT_TRUE(data::Open_DataFile(*d, from, quiet));
    d->GyoumuMei = title;
    if (results) d->HaikinKekkaFlag = *results;
    d->DataFileName = to;
    d->DataFileBase = fs::path(to).replace_extension();
    data::Write_DataFile(*d, {});
}

bool isWithin(const fs::path& inner, const fs::path& outer) {
    const std::string i = fs::weakly_canonical(inner).string() + "/";
    const std::string o = fs::weakly_canonical(outer).string() + "/";
    return i.compare(0, o.size(), o) == 0;
}

// The box that refuses a name in the samples' folder `samples`: why the
// folder takes no data file, and what to do.
std::string samplesFolderRefused(const fs::path& samples) {
    return "「" + samples.string() +
           "」は付属のサンプルのフォルダです。\r"
           "サンプルはひな形で、このフォルダはプログラムフォルダの一部のため、ここには保存できませ"
           "ん（build フォルダを作り直すと中のファイルは消えます。ここで変えたサンプルは、ビルドが"
           "新しい版に置き換えずに残します）。\rプログラムフォルダの外の、自分のフォルダを選んでく"
           "ださい。";
}

// The test's desktop, but for the save dialog, which is the real one Qt
// draws.
class RealSaveDialog : public Desktop {
  public:
    explicit RealSaveDialog(Desktop& scripted) : scripted_(scripted) {}
    std::optional<QString> openFileName(QWidget* owner, const FileFilter& filter,
                                        const QString& folder) override {
        return scripted_.openFileName(owner, filter, folder);
    }
    std::optional<QString> saveFileName(QWidget* owner, const SaveDialogRequest& r) override {
        return real_.saveFileName(owner, r);
    }
    ProgramRun startAndWait(const QString& program, const QStringList& arguments,
                            QWidget* disable) override {
        return scripted_.startAndWait(program, arguments, disable);
    }
    bool openDocument(const QString& path) override { return scripted_.openDocument(path); }
    bool openUrl(const QString& url) override { return scripted_.openUrl(url); }

  private:
    Desktop& scripted_;
    QtDesktop real_;
};

// What the engineer sees of the modal windows a command shows, in order:
// each file dialog is looked at and answered by the next of `answers`,
// each Qt box is recorded and answered Yes.
struct ModalWindows {
    std::vector<std::function<void(QFileDialog&)>> answers;
    std::vector<QString> boxes;  // the texts of the Qt boxes
    int dialogs = 0;

    void during(const std::function<void()>& command) {
        QTimer timer;
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w->property("zuvAnswered").toBool()) return;
            w->setProperty("zuvAnswered", true);
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                boxes.push_back(box->text());
                box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes)->click()
                                              : box->accept();
            } else if (auto* dialog = qobject_cast<QFileDialog*>(w)) {
                if (static_cast<std::size_t>(dialogs) < answers.size())
                    answers[static_cast<std::size_t>(dialogs)](*dialog);
                else
                    dialog->reject();
                ++dialogs;
            }
        });
        timer.start();
        command();
        timer.stop();
    }
};

// Types `path` into the file dialog's name box and accepts it, as Enter
// does, once the look at the dialog has ended (a box the dialog shows then
// is looked at in turn).
void typeAndAccept(QFileDialog& dialog, const fs::path& path) {
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    // The file the dialog selected for the name it proposed is let go, as
    // typing into the focused box lets it go.
    if (auto* list = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView")))
        list->clearSelection();
    name->setText(QString::fromStdString(path.string()));
    QMetaObject::invokeMethod(&dialog, "accept", Qt::QueuedConnection);
}

}  // namespace

// A sample opened from the program folder is a template: the window shows it
// untitled, 上書き保存 asks for a place outside the program folder and refuses
// the samples' folder, and the next build, which puts the samples back as
// shipped, leaves what the engineer saved as saved.
TEST_F(MainWindowTest, ASampleOpenedChangedAndSavedSurvivesTheNextBuild) {
    const fs::path samples = program / "samples";
    ASSERT_EQ(buildAgain(ZUV_SAMPLE_DIR, samples).status, 0);
    const fs::path shipped = samples / "quay_wall.zuv";
    const std::string shippedBytes = zuv::test::fileBytes(shipped);
    ASSERT_TRUE(start());

    openByMenu(shipped);
    EXPECT_EQ(d->GyoumuMei, titleOf(fs::path(ZUV_SAMPLE_DIR) / "quay_wall.zuv"));
    EXPECT_EQ(caption(), QStringLiteral("ゼフトラ2 -無題（サンプル quay_wall）"));
    binding->shown = "第1号岸壁";
    // 上書き保存 shows the save dialog; a name in the samples' folder is
    // refused and the dialog is shown again.
    const std::size_t asked = prompt.asked.size();
    desktop.saveAnswers.push_back(QString::fromStdString((samples / "quay_wall").string()));
    desktop.saveAnswers.push_back(QString::fromStdString((docs / "第1号岸壁").string()));
    window->menuItem("save_data")->trigger();
    ASSERT_EQ(desktop.saveFolders.size(), 2u);
    for (const QString& folder : desktop.saveFolders) {
        EXPECT_FALSE(isWithin(folder.toStdString(), program)) << folder.toStdString();
        EXPECT_TRUE(fs::is_directory(folder.toStdString())) << folder.toStdString();
    }
    ASSERT_EQ(textsFrom(asked), std::vector<std::string>{samplesFolderRefused(samples)});
    EXPECT_EQ(prompt.asked[asked].icon, PromptIcon::Exclamation);
    const QString seen = shownAndClosed(prompt.asked[asked], QMessageBox::Ok, PromptAnswer::Ok,
                                        "samples_folder_refused.png");
    EXPECT_TRUE(seen.startsWith(QString::fromStdString("「" + samples.string() + "」")))
        << seen.toStdString();
    EXPECT_EQ(caption(), QStringLiteral("ゼフトラ2 - 第1号岸壁"));
    EXPECT_TRUE(zuv::test::fileBytes(shipped) == shippedBytes) << "the sample was written";

    const zuv::test::ProgramRun build = buildAgain(ZUV_SAMPLE_DIR, samples);
    EXPECT_EQ(build.status, 0) << build.output;
    EXPECT_EQ(titleOf(docs / "第1号岸壁.zuv"), "第1号岸壁");
    openByMenu(docs / "第1号岸壁.zuv");
    EXPECT_EQ(caption(), QStringLiteral("ゼフトラ2 -第1号岸壁"));
    EXPECT_EQ(binding->shown, "第1号岸壁");
    // A file of the engineer's is saved where it is.
    binding->shown = "第1号岸壁（改）";
    EXPECT_TRUE(window->save_data_Click());
    EXPECT_EQ(titleOf(docs / "第1号岸壁.zuv"), "第1号岸壁（改）");
}

// The first 上書き保存 of a sample shows the real save dialog: its title and
// a note in it say why it asks (a sample is a template, its folder part of
// the program folder; a folder of the engineer's own), and it proposes the
// sample's name. It opened without a title of its own, with an empty name
// and no word of why. A name in the samples' folder, there the name of the
// sample itself, is refused before anything asks about replacing that file:
// Qt's "…置き換えますか？" came first, then the refusal. The dialog is shown
// again with its note and the proposed name, and a name in the engineer's
// folder saves there.
TEST_F(MainWindowTest, TheFirstSaveOfASampleSaysWhyAndRefusesTheSamplesFolderBeforeAsking) {
    const fs::path samples = program / "samples";
    ASSERT_EQ(buildAgain(ZUV_SAMPLE_DIR, samples).status, 0);
    const fs::path shipped = samples / "quay_wall.zuv";
    const std::string shippedBytes = zuv::test::fileBytes(shipped);
    // Qt's dialog and boxes in Japanese, as the program has them.
    QObject translations;
    ASSERT_TRUE(loadQtJapanese(translations));
    RealSaveDialog real(desktop);
    desktopInUse = &real;
    ASSERT_TRUE(start());
    openByMenu(shipped);
    binding->shown = "第2号岸壁";

    struct Seen {
        QString title, note, name, folder;
    };
    std::vector<Seen> seen;
    const auto look = [&](QFileDialog& dialog) {
        const auto* note = dialog.findChild<QLabel*>(QStringLiteral("saveNote"));
        const auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        seen.push_back({dialog.windowTitle(), note && note->isVisible() ? note->text() : QString(),
                        name ? name->text() : QString(), dialog.directory().absolutePath()});
    };
    ModalWindows modal;
    modal.answers = {[&](QFileDialog& dialog) {
                         look(dialog);
                         ui::test::saveScreenshot(dialog.grab(), "sample_save_dialog.png");
                         typeAndAccept(dialog, shipped);
                     },
                     [&](QFileDialog& dialog) {
                         look(dialog);
                         typeAndAccept(dialog, docs / "第2号岸壁");
                     }};
    const std::size_t asked = prompt.asked.size();
    modal.during([&] { window->menuItem("save_data")->trigger(); });

    EXPECT_TRUE(modal.boxes.empty()) << "asked before the refusal: "
                                     << (modal.boxes.empty() ? "" : modal.boxes[0].toStdString());
    EXPECT_EQ(textsFrom(asked), std::vector<std::string>{samplesFolderRefused(samples)});
    ASSERT_EQ(seen.size(), 2u);
    for (const Seen& s : seen) {
        EXPECT_EQ(s.title, QStringLiteral("名前を付けて保存（サンプル quay_wall はひな形です）"));
        EXPECT_EQ(s.note, QStringLiteral(
                              "「quay_wall」は付属のサンプル（ひな形）です。サンプルのフォルダはプ"
                              "ログラムフォルダの一部のため、そこには保存できません。プログラムフ"
                              "ォルダの外の自分のフォルダを選び、名前を付けて保存してください。"));
        EXPECT_EQ(s.name, QStringLiteral("quay_wall.zuv"));
        EXPECT_FALSE(isWithin(s.folder.toStdString(), program)) << s.folder.toStdString();
    }
    EXPECT_TRUE(zuv::test::fileBytes(shipped) == shippedBytes) << "the sample was written";
    EXPECT_EQ(caption(), QStringLiteral("ゼフトラ2 - 第2号岸壁"));
    EXPECT_EQ(titleOf(docs / "第2号岸壁.zuv"), "第2号岸壁");

    // Data of the engineer's own file: 名前を付けて保存 shows the platform's
    // title, no note and the file's name, and the dialog asks before it
    // replaces a file of the engineer's (here the one saved above).
    binding->shown = "第2号岸壁（改）";
    seen.clear();
    modal = ModalWindows{};
    modal.answers = {[&](QFileDialog& dialog) {
        look(dialog);
        typeAndAccept(dialog, docs / "第2号岸壁.zuv");
    }};
    modal.during([&] { window->menuItem("addsave_data")->trigger(); });
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title, QStringLiteral("名前を付けて保存"));
    EXPECT_TRUE(seen[0].note.isEmpty()) << seen[0].note.toStdString();
    EXPECT_EQ(seen[0].name, QStringLiteral("第2号岸壁.zuv"));
    ASSERT_EQ(modal.boxes.size(), 1u);
    EXPECT_TRUE(modal.boxes[0].contains(QStringLiteral("置き換えますか")))
        << modal.boxes[0].toStdString();
    EXPECT_EQ(titleOf(docs / "第2号岸壁.zuv"), "第2号岸壁（改）");
}

// The box that refuses a name in `folder`: the program folder itself, or a
// folder inside the program folder `program` other than the samples'.
std::string programFolderRefused(const fs::path& folder,
                                 const std::optional<fs::path>& program = std::nullopt) {
    return "「" + folder.string() + "」" +
           (program ? "はプログラムフォルダ「" + program->string() + "」の中のフォルダです。"
                    : std::string("はプログラムフォルダです。")) +
           "\rプログラムフォルダの中はビルドが書き換えるため、ここには保存できません（build フォル"
           "ダを作り直すと中のファイルは消えます）。\rプログラムフォルダの外の、自分のフォルダを選"
           "んでください。";
}

// The first 上書き保存 of a sample refused the samples' folder but saved into
// the program folder itself ("mine.zuv" beside the programs) and into any
// other folder of it (its templates), which a new build folder starts
// without just the same. In the real save dialog each is refused before
// anything asks about replacing the file of that name, with the reason, and
// the dialog is shown again; a name in the engineer's folder saves there.
TEST_F(MainWindowTest, TheFirstSaveOfASampleRefusesEveryFolderOfTheProgramFolder) {
    const fs::path samples = program / "samples";
    const fs::path templates = program / "templates";
    fs::create_directories(samples);
    fs::create_directories(templates);
    for (const char* name : {"quay_wall.zuv", "quay_wall.zud"})
        fs::copy_file(fs::path(ZUV_SAMPLE_DIR) / name, samples / name);
    // A caisson an engineer left in the program folder, and its companion.
    saveWithTitle(samples / "quay_wall.zuv", program / "mine.zuv", "プログラムフォルダの岸壁");
    const std::string left = zuv::test::fileBytes(program / "mine.zuv");
    QObject translations;
    ASSERT_TRUE(loadQtJapanese(translations));
    RealSaveDialog real(desktop);
    desktopInUse = &real;
    ASSERT_TRUE(start());
    openByMenu(samples / "quay_wall.zuv");
    binding->shown = "第3号岸壁";

    std::vector<QString> folders;
    const auto answer = [&](const fs::path& path) {
        return [&, path](QFileDialog& dialog) {
            folders.push_back(dialog.directory().absolutePath());
            typeAndAccept(dialog, path);
        };
    };
    ModalWindows modal;
    modal.answers = {answer(program / "mine.zuv"), answer(templates / "mine.zuv"),
                     answer(docs / "mine")};
    const std::size_t asked = prompt.asked.size();
    modal.during([&] { window->menuItem("save_data")->trigger(); });

    EXPECT_TRUE(modal.boxes.empty()) << "asked before the refusal: "
                                     << (modal.boxes.empty() ? "" : modal.boxes[0].toStdString());
    EXPECT_EQ(textsFrom(asked),
              (std::vector<std::string>{programFolderRefused(program),
                                        programFolderRefused(templates, program)}));
    ASSERT_EQ(folders.size(), 3u);
    for (const QString& folder : folders)
        EXPECT_FALSE(isWithin(folder.toStdString(), program)) << folder.toStdString();
    EXPECT_TRUE(zuv::test::fileBytes(program / "mine.zuv") == left) << "the file was written";
    EXPECT_FALSE(fs::exists(templates / "mine.zuv"));
    EXPECT_EQ(caption(), QStringLiteral("ゼフトラ2 - mine"));
    EXPECT_EQ(titleOf(docs / "mine.zuv"), "第3号岸壁");
    ASSERT_GT(prompt.asked.size(), asked);
    const QString seen = shownAndClosed(prompt.asked[asked], QMessageBox::Ok, PromptAnswer::Ok,
                                        "program_folder_refused.png");
    EXPECT_TRUE(seen.contains(QStringLiteral("はプログラムフォルダです。"))) << seen.toStdString();
}

// A caisson an engineer left in the program folder opens as the engineer's
// file, and 上書き保存 saves it there; but 名前を付けて保存 started in the
// program folder and saved beside it, or through a link to it. It starts
// outside the program folder and refuses a name there, as for a sample,
// showing the dialog again.
TEST_F(MainWindowTest, SavingAsNewACaissonLeftInTheProgramFolderStartsAndEndsOutsideIt) {
    const fs::path left = program / "mine.zuv";
    const fs::path link = docs / "プログラムへのリンク";
    fs::create_directory_symlink(program, link);
    saveWithTitle(sample("quay_wall"), left, "プログラムフォルダの岸壁");
    ASSERT_TRUE(start());
    openByMenu(left);
    EXPECT_EQ(caption(), QStringLiteral("ゼフトラ2 -mine"));
    const std::size_t asked = prompt.asked.size();
    for (const fs::path& answer : {program / "mine2", link / "mine2", docs / "mine2"})
        desktop.saveAnswers.push_back(QString::fromStdString(answer.string()));
    window->menuItem("addsave_data")->trigger();
    EXPECT_EQ(desktop.saveFolders.size(), 3u);
    for (const QString& folder : desktop.saveFolders)
        EXPECT_FALSE(isWithin(folder.toStdString(), program)) << folder.toStdString();
    EXPECT_EQ(textsFrom(asked), (std::vector<std::string>{programFolderRefused(program),
                                                          programFolderRefused(link)}));
    EXPECT_FALSE(fs::exists(program / "mine2.zuv"));
    EXPECT_EQ(titleOf(docs / "mine2.zuv"), "プログラムフォルダの岸壁");
}

// The build replaces a sample of the program folder only while it is the
// one a build put there: a newer shipped sample replaces it, a sample whose
// data file was changed since (saved there by an earlier version of the
// window, or copied there) is kept with its companion and named in what the
// build prints, and so is one a build of an earlier version left different
// from the one shipped now. Each version of the samples changes both files
// of a pair (the title, the results flag of the companion); the engineer's
// save changes the data file alone.
TEST_F(MainWindowTest, TheBuildReplacesASampleOnlyWhileItIsTheOneABuildPutThere) {
    const fs::path source = tmp / "source";
    const fs::path samples = program / "samples";
    fs::create_directories(source);
    const auto shipVersion = [&](const std::string& title, int16_t results) {
        for (const char* base : {"quay_wall", "breakwater"}) {
            const fs::path file = source / (std::string(base) + ".zuv");
            saveWithTitle(fs::exists(file) ? file : fs::path(ZUV_SAMPLE_DIR) / file.filename(),
                          file, title, results);
        }
    };
    shipVersion("版1", 0);

    struct Step {
        const char* what;
        std::function<void()> before;  // what happens before the build
        // The titles of the program folder's samples after the build, and
        // whether it kept them (and named them).
        const char* quayWall;
        const char* breakwater;
        bool quayWallKept, breakwaterKept;
    };
    const Step steps[] = {
        {"the first build", [] {}, "版1", "版1", false, false},
        {"a new version of the samples", [&] { shipVersion("版2", 1); }, "版2", "版2", false,
         false},
        {"the engineer's save over a sample, then a new version",
         [&] {
             saveWithTitle(samples / "quay_wall.zuv", samples / "quay_wall.zuv", "技術者の岸壁");
             shipVersion("版3", 0);
         },
         "技術者の岸壁", "版3", true, false},
        {"the next build", [] {}, "技術者の岸壁", "版3", true, false},
        {"the samples of a build that kept no record, then a new version",
         [&] {
             fs::remove(samples / ".shipped");
             shipVersion("版4", 1);
         },
         "技術者の岸壁", "版3", true, true},
    };
    const std::string keptText = " was changed after a build put it there; it is kept as it is";
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.before();
        std::map<std::string, std::string> companionBefore;
        for (const char* base : {"quay_wall", "breakwater"})
            if (fs::exists(samples / (std::string(base) + ".zud")))
                companionBefore[base] =
                    zuv::test::fileBytes(samples / (std::string(base) + ".zud"));
        const zuv::test::ProgramRun build = buildAgain(source, samples);
        EXPECT_EQ(build.status, 0) << build.output;
        EXPECT_EQ(titleOf(samples / "quay_wall.zuv"), s.quayWall);
        EXPECT_EQ(titleOf(samples / "breakwater.zuv"), s.breakwater);
        for (const auto& [base, kept] :
             {std::pair{"quay_wall", s.quayWallKept}, std::pair{"breakwater", s.breakwaterKept}}) {
            SCOPED_TRACE(base);
            // A pair kept is kept whole, the companion as it was; one
            // replaced is the shipped pair.
            const fs::path companion = samples / (std::string(base) + ".zud");
            EXPECT_TRUE(zuv::test::fileBytes(companion) ==
                        (kept ? companionBefore[base]
                              : zuv::test::fileBytes(source / companion.filename())));
            const std::string named = (samples / (std::string(base) + ".zuv")).string() + keptText;
            EXPECT_EQ(build.output.find(named) != std::string::npos, kept) << build.output;
        }
    }
}

}  // namespace zuv::ui::main::test
