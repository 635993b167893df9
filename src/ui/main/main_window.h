// The main window frmMain ("ゼフトラ2 -無題"): the menus, the page toolbar
// Toolbar1, the command toolbar Toolbar2, the input page sets ST1 to ST6 and
// the status bar SB1, with every command of the window:
//  - start-up and closing (Form_Load, Form_QueryUnload, Form_Unload) and
//    DataSyokika;
//  - the file commands new, open, overwrite save, save under a new name and
//    the recent-file list;
//  - the calculation commands 自動配筋, 修正配筋 and 自動配筋ルール付加, which
//    run the headless calculation chain with this window as its front end;
//  - printing through the report viewer, the hand-over to 不等沈下, the
//    load-file and gravity-type imports, and the Help menu;
//  - the command states of menus and toolbars.
//
// The window keeps no numbers of its own: the one design data model is
// passed in, the input pages and their binding are parts (main_parts.h), and
// every box, dialog and outside program goes through Prompt and Desktop.
#pragma once

#include <QMainWindow>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "data/design_data.h"
#include "data/khyo_table.h"
#include "design/rebar_rules/rule_haikin.h"
#include "platform/clock.h"
#include "platform/prompt.h"
#include "platform/work_folder.h"
#include "ui/main/main_parts.h"
#include "ui/platform/control_table.h"

class QAction;
class QMenu;
class QActionGroup;
class QTabWidget;
class QToolBar;

namespace zuv::ui::main {

class Desktop;
class SettingsStore;

// What the window works with besides the data model.
struct MainServices {
    Prompt& prompt;
    Desktop& desktop;
    SettingsStore& settings;
    const Clock& clock;
};

class MainWindow : public QMainWindow, public CommandSurface {
    Q_OBJECT
  public:
    // `d` holds the work folder (AppPath) and the program folder
    // (ProgramPath, empty when they are the same) and VerCheckSw as start-up
    // read it.
    MainWindow(data::DesignData& d, MainServices services, MainParts parts,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // frmMain.Form_Load. False when the program is to end (the
    // plate-coefficient or bar table cannot be read; already reported).
    bool Form_Load();

    // DataSyokika: no results and nothing pending.
    void DataSyokika();

    // File commands. The save commands return whether the file was written.
    void new_data_Click();
    void open_data_Click();
    bool save_data_Click();
    bool addsave_data_Click();
    void mnuRecentFile_Click(int index);

    // Calculation commands: index 1 automatic, 2 corrected; the rule-based
    // variant.
    void mnuKeiChou_Click(int index);
    void mnuKeiChou2_Click();

    // Printing, hand-over, imports and help.
    void pdt_print_Click();
    void mnuFutou_Click();  // mnu不等
    void Kaju_import_Click();
    void data_import_Click(int index);
    void Help_Click(int index);
    void zuv_end_Click();

    // Toolbars: button indexes 1 to 6 and 1 to 11.
    void Toolbar1_ButtonClick(int button);
    void Toolbar2_ButtonClick(int button);

    // CommandSurface.
    void setPageCommandEnabled(int index, bool enabled) override;
    void setCorrectedEnabled(bool enabled) override;
    QTabWidget* pageSet(const std::string& name) const override;
    void setStatusBarVisible(bool visible) override;
    void setPageButtonNo(int button) override;
    bool SetCombo12(int16_t series) override;
    void markResultsInvalid() override;
    bool controlsDifferFromData() override;
    bool inputsChangedSinceCalculation() override;
    void inputsChangedOutsideThePages() override;

    // The menu item of the original's name and index (kNoIndex for a single
    // item), the toolbar buttons, for tests and the parts.
    QAction* menuItem(const std::string& name, int index = kNoIndex) const;
    QAction* toolbar1Button(int button) const;
    QAction* toolbar2Button(int button) const;
    int PageButtonNo() const { return pageButtonNo_; }
    // The file name of the data-file dialog ("無題" for untitled data).
    const QString& dlg1FileName() const { return dlg1FileName_; }
    const ControlRegistry& controls() const { return controls_; }
    InputBinding& binding() { return *binding_; }
    data::DesignData& data() { return d_; }
    MainContext& context() { return *context_; }

    // The program folder: the shipped tables, the outside programs and the
    // manuals lie there.
    std::filesystem::path programFolder() const;
    // Where the open dialog starts: the folder of the last data file opened
    // or saved while it exists, else the shipped samples (the folder
    // "samples" of the program folder), else the user's home folder.
    std::filesystem::path openDialogFolder() const;
    // Where the save dialog starts: the folder of the last data file opened
    // or saved while it exists and is outside the program folder, else a
    // folder of the engineer's (the documents folder, else home).
    std::filesystem::path saveDialogFolder() const;
    // Whether `folder` is the shipped samples' folder, part of the program
    // folder: a data file opened there is a template.
    bool isSamplesFolder(const std::filesystem::path& folder) const;
    // Why the save dialog refuses a data file in `folder`, or nothing: the
    // program folder and every folder inside it (the samples, the
    // templates, ...) are the build's, which a new build folder starts
    // without.
    std::optional<std::string> whyNotSavedIn(const std::filesystem::path& folder) const;

  protected:
    // Form_QueryUnload, then Form_Unload.
    void closeEvent(QCloseEvent* event) override;

  private:
    class CalcFrontEnd;

    void buildMenus();
    void buildToolbars();
    void buildPageSets();
    QAction* addItem(QMenu* menu, const std::string& name, int index, const char* caption);

    // Window caption for the data: " -無題" or " -" + name (or " - " + name
    // after a save under a new name).
    void setCaptionUntitled();
    void setCaptionFile(const std::filesystem::path& file, const char* separator);
    // Untitled data opened from the shipped sample `file`: " -無題（サンプル
    // name）".
    void setCaptionSample(const std::filesystem::path& file);
    // The result-dependent commands: 修正配筋 (menu and Toolbar2 button 7)
    // and 配筋編集 (menu and Toolbar1 button 4).
    void setResultCommands(bool corrected, bool rebarEdit);
    void deleteReports();
    // After the results were replaced or let go: a rebar-edit page shown
    // shows the results there are now, or, without results, gives way to
    // the first input page (the commands that show it are disabled).
    void showResultsOnRebarPage();
    // The save question of open and recent open (and of new data): Yes saves
    // and goes on only when the file was written; No goes on; Cancel stops.
    bool settleUnsavedData();
    // The data now are what their file holds (opened, saved) or new data.
    void dataAsWritten();
    // Whether the data hold a threshold that their file does not.
    bool thresholdNotWritten() const;
    // The warning before a save when the data changed after a calculation
    // run without saving: go on or not, and whether the results are to be
    // saved as absent.
    struct SaveWarning {
        bool go = true;
        bool resultsInvalid = false;
    };
    SaveWarning saveWarning();
    // The save dialog of a save under a new name, until the engineer names a
    // file the data may be written to (with ".zuv", a replaced file agreed
    // to, never in the shipped samples' folder, which is refused before
    // anything asks about replacing a file there); none when cancelled. For
    // data opened from a sample the dialog's title and note say why it asks
    // and it proposes the sample's name.
    std::optional<std::filesystem::path> chooseSaveFile();
    // GetValue, SetValue and Write_DataFile; false when nothing was written.
    bool storeAndWrite(const std::filesystem::path& previousBase, bool resultsInvalid);
    // Whether the data differ from those the reports of the last calculation
    // were made from: the pages show an edit, bars were edited, or since the
    // run an edit was stored where the pages no longer show it (a save, a
    // run that stopped before its reports) or a dialog stored a change.
    bool dataChangedSinceReports();
    // After a save under a new name: a settlement file (.FTW, .FTR) of the
    // new name that the data did not bring along is another caisson's; it is
    // kept under a name of its own and the engineer is told.
    void setAsideForeignSettlementFiles(const std::filesystem::path& previousBase);
    // Opens `file` as the current data (open and recent open after the
    // question); false when it was not read.
    bool openDataFile(const std::filesystem::path& file, bool fromRecentList);
    // Before `file` is read: when a save of it was interrupted and left its
    // files of two saves, the engineer is told which file is which and
    // chooses the save whose files it is made whole with, or not to open
    // it; false when it is not to be opened (chosen so, or told why not).
    bool settleInterruptedSave(const std::filesystem::path& file);
    void UpdateFileMenu(const QString& fileName);
    // After a write of the settings store: a write that failed is told once
    // a run (the file and why), and the work goes on.
    void tellSettingsNotWritten();
    void GetRecentFiles();
    std::vector<QString> recentCaptions() const;
    // After SetValue: the bar table of the data's series is loaded; false
    // when its file cannot be read (already reported).
    bool afterSetValue();
    // Read_Khyo with the table read beside the building of the window.
    bool takeKhyoTable();
    bool loadBarTable(int16_t series, data::NewTekFailure failure);
    // Starts a program of the program folder and waits for it; false with a
    // message when it is missing or cannot be started.
    bool runOutsideProgram(const char* program, const QStringList& arguments, bool disable,
                           int* exitCode = nullptr);
    void openManual(const char* fileName);
    void openUpdateHistory();
    void runUpdater();
    // The message of a box without a title of its own.
    void inform(PromptIcon icon, const std::string& text);
    // A command of the menus, the toolbars or the closing of the window. An
    // exception that left the slot would end the program and the engineer's
    // unsaved data with it: one of any kind that ends the command is told
    // (critical, the window's title, the cause) and the window goes on. A
    // command that changes the data (`changesData`: a file command, an
    // import, the hand-over) leaves them whole as they were before it.
    // True when the command ran to its end.
    bool runCommand(bool changesData, const std::function<void()>& command);
    // One run of the calculation command (1 automatic, 2 corrected) holding
    // the work folder with `lock` (the command's, kept after the first pass
    // of the rule-based arrangement for the second); true when it ended with
    // rebar results.
    bool runCalculation(int index, WorkFolderLock& lock);

    data::DesignData& d_;
    MainServices services_;
    // The plate-coefficient table, read on a thread of its own while the
    // pages are built.
    data::KhyoTableAhead khyo_;
    MainParts parts_;
    ControlRegistry controls_;
    std::unique_ptr<MainContext> context_;
    std::unique_ptr<InputBinding> binding_;
    std::map<std::pair<std::string, int>, QAction*> items_;
    std::map<int, QAction*> toolbar1_;
    std::map<int, QAction*> toolbar2_;
    QToolBar* toolbar1Bar_ = nullptr;
    QToolBar* toolbar2Bar_ = nullptr;
    QActionGroup* pageButtons_ = nullptr;
    std::map<std::string, QTabWidget*> pageSets_;
    int pageButtonNo_ = 1;
    QString dlg1FileName_;
    // The shipped sample the untitled data were opened from, until they are
    // saved or other data replace them; empty otherwise.
    std::filesystem::path sampleOpened_;
    // Where the data-file dialogs start: the folder of the last data file.
    std::filesystem::path dialogFolder_;
    // The controls were stored into the data by a save whose file could not
    // be written: the data now equal the controls but no file holds them, so
    // closing, opening and new data still ask to save them.
    bool storedNotWritten_ = false;
    // The threshold of the rebar-edit page (SikiiTi) as the data file holds
    // it, or as new data have it. The threshold is no change of the inputs
    // (no report reads it) but the file keeps it: one the data hold and no
    // file does is asked for before closing, opening and new data let it go.
    double sikiiTiWritten_ = 1.0;
    // An edit was stored into the data after the last calculation's reports
    // were written (the pages then equal the data and show no change).
    bool storedAfterReports_ = false;
    // MiHozonFlag when the reports were written or the data last saved: a
    // rise to 1 since is a change that a dialog stored into the data.
    int16_t miHozonAtReports_ = 0;
    // An input changed on the pages was stored into the data after the last
    // complete calculation: its results are no longer those of the data.
    bool inputsStoredAfterCalculation_ = false;
    int16_t barTableSeries_ = -1;  // the series whose bar table is loaded
    bool settingsFailureTold_ = false;
    // The updater of the Help menu is running: the command starts no second one.
    bool updaterRunning_ = false;
    bool loaded_ = false;  // Form_Load completed: closing asks and stores
    bool closing_ = false;
};

// The order of the rule pass of 自動配筋ルール付加 over the rebar locations.
using design::rules::RuleHaikinOrder;

}  // namespace zuv::ui::main
