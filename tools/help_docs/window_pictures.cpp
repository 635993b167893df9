#include "window_pictures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <functional>
#include <memory>
#include <string>

#include "data/design_data.h"
#include "design/rebar_rules/hantei.h"
#include "platform/clock.h"
#include "platform/prompt.h"
#include "platform/runtime_error.h"
#include "platform/work_folder.h"
#include "settlement/settlement.h"
#include "ui/main/main_window.h"
#include "ui/main/page_tour.h"
#include "ui/main/scripted_desktop.h"
#include "ui/main/settings_store.h"
#include "ui/platform/single_instance.h"
#include "ui/rebar/rebar_services.h"
#include "ui/settlement/settlement_form.h"
#include "ui/viewer/page_templates.h"
#include "ui/viewer/viewer_window.h"

namespace zuv::help_docs {

namespace fs = std::filesystem;
using ui::main::MainWindow;

namespace {

QString qpath(const fs::path& p) { return QString::fromStdString(p.string()); }

[[noreturn]] void fail(const std::string& why) { throw RuntimeError(ErrorKind::BadData, why); }

// The date the reports and pictures carry: fixed, so that a document built
// again is the same.
constexpr DateTime kPictureDate{2026, 12, 1, 9, 0, 0};

// The home of the user the pictures show: the windows name the folders a
// user has (the work folder of a program folder the user cannot write to,
// ~/.local/share/zuv, and a folder of data files), not the build's.
constexpr const char* kPictureHome = "/home/user";
constexpr const char* kPictureDataFolder = "/home/user/ケーソン";

// The rebar page's threshold in the pictures (%): results above 90 % of
// their limit show green.
constexpr const char* kPictureThreshold = "90";

class Pictures {
  public:
    Pictures(const fs::path& programFolder, const fs::path& samples, const fs::path& out)
        : samples_(samples), out_(out) {
        // The windows work in a folder of their own beside the pictures,
        // emptied first; its name shows in the status bar.
        const fs::path root = out_.parent_path() / "stage";
        fs::remove_all(root);
        work_ = root / "work";
        docs_ = root / "docs";
        fs::create_directories(work_);
        fs::create_directories(docs_);
        fs::create_directories(out_);
        settings_ =
            std::make_unique<ui::main::SettingsStore>(qpath(root / "config" / "Zuv_win.conf"));
        d_->AppPath = work_;
        d_->ProgramPath = programFolder;
        programFolder_ = programFolder;

        ui::main::MainParts parts = ui::main::defaultMainParts();
        auto rebar = std::make_unique<ui::rebar::RebarPageServices>();
        rebar_ = rebar.get();
        // The dialogs the window runs modally (the bar editor, the fatigue
        // summary) are shown, grabbed and closed as the next step says.
        rebar_->runModal = [this](QDialog& dialog) {
            dialog.show();
            QApplication::processEvents();
            if (!modalPicture_.empty()) save(dialog, modalPicture_);
            modalPicture_.clear();
            dialog.reject();
        };
        parts.rebar = std::move(rebar);
        window_ = std::make_unique<MainWindow>(
            *d_, ui::main::MainServices{prompt_, desktop_, *settings_, clock_}, std::move(parts));
        if (!window_->Form_Load()) fail("the main window did not load: " + lastMessage());
        window_->show();
        QApplication::processEvents();
    }

    ~Pictures() {
        // Nothing is asked when the pictures' window goes.
        d_->MiHozonFlag = 0;
        d_->HaikinHenshuuFlag = 0;
    }

    void grabAll() {
        grabWindow("main_window.png");

        open("quay_wall");
        pages("quay");
        calculate("quay");
        window_->toolbar1Button(4)->trigger();
        barEditor();
        viewer();
        settlement();
        // Last, for it edits the bars: nothing after it asks to save them.
        rebarPage("quay");

        open("breakwater");
        modalPicture_ = "fatigue_summary.png";
        pages("breakwater");
        calculate("breakwater");
    }

  private:
    // A window's texts with the user's folders in place of the folders the
    // tool works in: the labels and a main window's status-bar message.
    void asTheUserHasIt(QWidget& window) const {
        const std::pair<QString, QString> folders[] = {
            {qpath(work_), qpath(userDataFolder("", kPictureHome))},
            {qpath(docs_), QString::fromUtf8(kPictureDataFolder)}};
        const auto replaced = [&](QString text) {
            for (const auto& [from, to] : folders) text.replace(from, to);
            return text;
        };
        for (QLabel* label : window.findChildren<QLabel*>()) {
            const QString text = replaced(label->text());
            if (text != label->text()) label->setText(text);
        }
        if (auto* main = qobject_cast<QMainWindow*>(&window)) {
            const QString message = main->statusBar()->currentMessage();
            if (!message.isEmpty()) main->statusBar()->showMessage(replaced(message));
        }
    }
    void save(QWidget& window, const std::string& name) {
        QApplication::processEvents();
        asTheUserHasIt(window);
        // No picture names the build's folders: a text the replacement did
        // not reach stops the build, naming it.
        const QString stage = qpath(work_.parent_path());
        QStringList texts{window.windowTitle()};
        for (const QLabel* label : window.findChildren<QLabel*>()) texts << label->text();
        for (const QLineEdit* box : window.findChildren<QLineEdit*>()) texts << box->text();
        if (auto* main = qobject_cast<QMainWindow*>(&window))
            texts << main->statusBar()->currentMessage();
        for (const QString& text : texts)
            if (text.contains(stage))
                fail("the picture " + name + " shows the build's folder: " + text.toStdString());
        save(window.grab(), name);
    }
    void save(const QPixmap& picture, const std::string& name) {
        if (picture.isNull() || !picture.save(qpath(out_ / name)))
            fail("the picture " + (out_ / name).string() + " was not written");
    }
    void grabWindow(const std::string& name) { save(*window_, name); }
    std::string lastMessage() const {
        return prompt_.asked.empty() ? std::string() : prompt_.asked.back().text;
    }

    // A bundled sample copied beside the others and opened through 開く.
    void open(const std::string& base) {
        for (const char* ext : {".zuv", ".zud"})
            fs::copy_file(samples_ / (base + ext), docs_ / (base + ext),
                          fs::copy_options::overwrite_existing);
        desktop_.openAnswers.push_back(qpath(docs_ / (base + ".zuv")));
        window_->open_data_Click();
        if (d_->DataFileName.empty()) fail(base + ".zuv was not opened: " + lastMessage());
    }

    // Every enabled tab of the input page sets, as the page buttons show
    // them.
    void pages(const std::string& situation) {
        ui::main::tourInputPages(*window_, [&](const std::string& set, int tab) {
            grabWindow(situation + "_" + set + "_" + std::to_string(tab) + ".png");
        });
    }

    // 配筋計算帳票作成 → 自動配筋.
    void calculate(const std::string& situation) {
        window_->menuItem("mnuKeiChou", 1)->trigger();
        if (d_->KeisanZumiFlag != 1) fail(situation + " was not calculated: " + lastMessage());
    }

    // The rebar-edit page with both marks the manual explains: the threshold
    // of 90 % turns the check points with results above 90 % of their limit
    // green, and the outer horizontal bars of the side walls set to the
    // smallest bar size at once (the panel's row, 反映) leave check points
    // that fail red.
    void rebarPage(const std::string& situation) {
        window_->toolbar1Button(4)->trigger();
        ui::rebar::RebarEditPage& page = *rebar_->page();
        page.controls().as<QLineEdit>("txtしきい値")->setText(QString::fromUtf8(kPictureThreshold));
        page.cmdSikiiTi_Click();
        constexpr int kOuterHorizontal = 1;
        page.CmbShu(kOuterHorizontal)->setCurrentIndex(0);
        QComboBox* second = page.CmbFuku(kOuterHorizontal);
        second->setCurrentIndex(second->findText(QStringLiteral("なし")));
        page.CmdHanei_Click(kOuterHorizontal);
        QTabWidget* st5 = window_->pageSet("ST5");
        for (int k = 0; k < st5->count(); ++k) {
            st5->setCurrentIndex(k);
            grabWindow(situation + "_rebar_" + std::to_string(k) + ".png");
        }
        st5->setCurrentIndex(0);
    }

    // The bar editor of the first side-wall check point (rebar locations 1
    // to 32), opened by its button.
    void barEditor() {
        int button = 0;
        for (const data::RebarLocation& at : design::rules::hanteiCheckPoints(*d_))
            if (at.loc >= 1 && at.loc <= 32) {
                button = design::rules::buttonOf(at);
                break;
            }
        if (button == 0) fail("no side-wall check point to open the bar editor on");
        modalPicture_ = "bar_editor.png";
        rebar_->page()->cmd_TS(button)->click();
        if (!modalPicture_.empty()) fail("the bar editor did not open: " + lastMessage());
    }

    // The reports of the work folder in the viewer: the member design report
    // and the design loads with a figure.
    void viewer() {
        ui::viewer::ViewerWindow v(work_, prompt_);
        v.setTemplates(ui::viewer::TemplateSet::load(programFolder_ / "templates"));
        v.openAll();
        v.show();
        for (int i = 0; i < int(v.reports().size()); ++i) {
            const std::string name = v.reports()[i].filename().string();
            if (name != "K4.pdt" && name != "K1.pdt") continue;
            v.showReport(i);
            save(v, "viewer_" + name.substr(0, 2) + ".png");
        }
    }

    // 検討 → 不等沈下: the hand-over, then the settlement program's window
    // as it opens on it.
    void settlement() {
        window_->menuItem("mnu不等")->trigger();
        settlement::SettlementData data;
        data.AppFolder = work_;
        ui::SingleInstance instance(qpath(work_ / "settlement.lock"));
        auto form = ui::settlement::startSettlement(data, instance, prompt_, clock_);
        if (!form) fail("the settlement program did not start: " + lastMessage());
        form->show();
        save(*form, "settlement.png");
    }

    fs::path samples_, out_, work_, docs_, programFolder_;
    ScriptedPrompt prompt_;
    ui::main::ScriptedDesktop desktop_;
    FixedClock clock_{kPictureDate};
    std::unique_ptr<ui::main::SettingsStore> settings_;
    std::unique_ptr<data::DesignData> d_ = data::makeDesignData();
    ui::rebar::RebarPageServices* rebar_ = nullptr;
    std::unique_ptr<MainWindow> window_;
    std::string modalPicture_;
};

}  // namespace

void grabWindowPictures(const fs::path& programFolder, const fs::path& samples,
                        const fs::path& pictures) {
    Pictures p(programFolder, samples, pictures);
    p.grabAll();
}

}  // namespace zuv::help_docs
