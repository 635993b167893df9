#include "ui/main/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>

#include <optional>
#include <string>

#include "data/data_session.h"
#include "data/defaults.h"
#include "data/khyo_table.h"
#include "platform/file_ops.h"
#include "platform/record_file.h"
#include "platform/runtime_error.h"
#include "platform/work_folder.h"
#include "ui/main/app_identity.h"
#include "ui/main/app_pictures.h"
#include "ui/main/desktop.h"
#include "ui/main/settings_store.h"
#include "ui/main/splash_about.h"
#include "ui/platform/command_guard.h"
#include "ui/platform/screen_fit.h"
#include "ui/platform/twips.h"

namespace zuv::ui::main {

namespace fs = std::filesystem;

namespace {

// The main window at start-up: 800 x 600 pixels.
constexpr int kStartWidthPx = 800;
constexpr int kStartHeightPx = 600;

QString qs(const char* utf8) { return QString::fromUtf8(utf8); }

// A menu caption shows a path's "&" as it is.
QString menuText(const QString& path) {
    QString t = path;
    t.replace('&', QStringLiteral("&&"));
    return t;
}

// The first field of SYSVER.DAT (a quoted string, or the text up to the first
// comma or the end of the first line); "" when the file is missing or empty,
// or cannot be read. A quoted version that goes on after its closing quote
// ("2.1"5) cannot be read either: up to the quote it would show another
// version than the file holds.
std::string readSysVer(const fs::path& folder) {
    // The look of the search, when it took one at the file, stands for the
    // one before it is read.
    std::optional<PathLook> look;
    const auto file = findCaseInsensitive(folder, kSysVerFile, look);
    if (!file) return {};
    try {
        RecordReader in =
            look ? RecordReader(*file, 1u << 16, *look) : RecordReader(*file, 1u << 16);
        if (in.eof()) return {};
        std::string text = in.readString();
        return in.textAfterQuote().empty() ? text : std::string();
    } catch (const RuntimeError&) { return {}; }
}

}  // namespace

// Reading the plate table takes as long as a few pages take to build: it is
// read beside them, and taken at start-up's turn to read it.
MainWindow::MainWindow(data::DesignData& d, MainServices services, MainParts parts, QWidget* parent)
    : QMainWindow(parent), d_(d), services_(services), khyo_(d), parts_(std::move(parts)) {
    setObjectName(QStringLiteral("frmMain"));
    QFont f(QStringLiteral("Noto Sans CJK JP"));
    f.setPixelSize(12);
    setFont(f);
    setWindowIcon(appIcon());
    context_ =
        std::make_unique<MainContext>(MainContext{d_, controls_, services_.prompt, this, *this});
    buildMenus();
    buildToolbars();
    buildPageSets();
    auto* sb = new QStatusBar(this);
    sb->setObjectName(QStringLiteral("SB1"));
    setStatusBar(sb);
    parts_.pages->afterBuild(*context_);
    binding_ = parts_.binding(*context_);
    parts_.rebar->afterBuild(*context_);
}

MainWindow::~MainWindow() = default;

// ---------------------------------------------------------------------------
// Menus, toolbars and page sets.

QAction* MainWindow::addItem(QMenu* menu, const std::string& name, int index, const char* caption) {
    QAction* a = menu->addAction(qs(caption));
    a->setObjectName(QString::fromStdString(
        index == kNoIndex ? name : name + "(" + std::to_string(index) + ")"));
    items_[{name, index}] = a;
    return a;
}

void MainWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(qs("ﾌｧｲﾙ(&F&ﾌ)"));
    file->setObjectName(QStringLiteral("mnuFile"));
    connect(addItem(file, "new_data", kNoIndex, "新規作成(&N)"), &QAction::triggered, this,
            [this] { runCommand(true, [this] { new_data_Click(); }); });
    connect(addItem(file, "open_data", kNoIndex, "開く(&O)"), &QAction::triggered, this,
            [this] { runCommand(true, [this] { open_data_Click(); }); });
    connect(addItem(file, "data_import", 0, "重力式からデータをインポート(&G)"),
            &QAction::triggered, this,
            [this] { runCommand(true, [this] { data_import_Click(0); }); });
    connect(addItem(file, "data_import", 1, "重力式から堤頭方向の外力データをインポート(&J)"),
            &QAction::triggered, this,
            [this] { runCommand(true, [this] { data_import_Click(1); }); });
    connect(addItem(file, "Kaju_import", kNoIndex, "荷重ファイルをインポート(&K)"),
            &QAction::triggered, this,
            [this] { runCommand(true, [this] { Kaju_import_Click(); }); });
    items_[{"ber2", kNoIndex}] = file->addSeparator();
    connect(addItem(file, "save_data", kNoIndex, "上書き保存(&S)"), &QAction::triggered, this,
            [this] { runCommand(true, [this] { save_data_Click(); }); });
    connect(addItem(file, "addsave_data", kNoIndex, "名前を付けて保存(&A)"), &QAction::triggered,
            this, [this] { runCommand(true, [this] { addsave_data_Click(); }); });
    items_[{"ber3", kNoIndex}] = file->addSeparator();
    connect(addItem(file, "pdt_print", kNoIndex, "帳票印刷(&P)"), &QAction::triggered, this,
            [this] { runCommand(false, [this] { pdt_print_Click(); }); });
    // The recent files: a separator and five items, hidden until listed.
    QAction* sep = file->addSeparator();
    items_[{"mnuRecentFile", 0}] = sep;
    sep->setVisible(false);
    for (int k = 1; k <= kRecentMax + 1; ++k) {
        const std::string caption = "RecentFile" + std::to_string(k);
        QAction* a = addItem(file, "mnuRecentFile", k, caption.c_str());
        a->setData(QString::fromStdString(caption));
        a->setVisible(false);
        connect(a, &QAction::triggered, this,
                [this, k] { runCommand(true, [this, k] { mnuRecentFile_Click(k); }); });
    }
    items_[{"ber5", kNoIndex}] = file->addSeparator();
    connect(addItem(file, "zuv_end", kNoIndex, "システムの終了(&X)"), &QAction::triggered, this,
            [this] { runCommand(false, [this] { zuv_end_Click(); }); });

    QMenu* input = bar->addMenu(qs("入力(&I)"));
    input->setObjectName(QStringLiteral("mnuInputTop"));
    const std::pair<int, const char*> inputs[] = {{1, "設計条件(&S)"},
                                                  {2, "堤体寸法(&T)"},
                                                  {3, "外力(&G)"},
                                                  {5, "安全係数(&A)"},
                                                  {6, "疲労限界(&H)"}};
    for (const auto& [k, caption] : inputs)
        connect(addItem(input, "mnuInput", k, caption), &QAction::triggered, this, [this, k = k] {
            runCommand(false, [this, k] { parts_.pages->mnuInput_Click(*context_, k); });
        });

    QMenu* calc = bar->addMenu(qs("配筋計算帳票作成(&C)"));
    calc->setObjectName(QStringLiteral("mnuKC"));
    connect(addItem(calc, "mnuKeiChou2", kNoIndex, "自動配筋ルール付加(&B)"), &QAction::triggered,
            this, [this] { runCommand(false, [this] { mnuKeiChou2_Click(); }); });
    connect(addItem(calc, "mnuKeiChou", 1, "自動配筋(&A)"), &QAction::triggered, this,
            [this] { runCommand(false, [this] { mnuKeiChou_Click(1); }); });
    QAction* corrected = addItem(calc, "mnuKeiChou", 2, "修正配筋(&R)");
    corrected->setEnabled(false);
    connect(corrected, &QAction::triggered, this,
            [this] { runCommand(false, [this] { mnuKeiChou_Click(2); }); });

    QMenu* edit = bar->addMenu(qs("配筋編集(&E)"));
    edit->setObjectName(QStringLiteral("mnuHEditMain"));
    connect(addItem(edit, "mnuHEdit", kNoIndex, "配筋編集(&E)"), &QAction::triggered, this,
            [this] { runCommand(false, [this] { parts_.rebar->mnuHEdit_Click(*context_); }); });

    QMenu* check = bar->addMenu(qs("検討(&K)"));
    check->setObjectName(QStringLiteral("mnu検討"));
    connect(addItem(check, "mnu不等", kNoIndex, "不等沈下(&F)"), &QAction::triggered, this,
            [this] { runCommand(true, [this] { mnuFutou_Click(); }); });

    QMenu* help = bar->addMenu(qs("ﾍﾙﾌﾟ(&H&ﾍ)"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    const std::pair<int, const char*> helps[] = {{0, "操作説明(&H)"},
                                                 {1, "商品概説(&G)"},
                                                 {2, nullptr},
                                                 {3, "ﾊﾞｰｼﾞｮﾝ情報(&A)"},
                                                 {4, nullptr},
                                                 {6, "更新履歴の確認"},
                                                 {7, "最新バージョンの確認"},
                                                 {8, "起動時に最新バージョンをチェック"}};
    for (const auto& [k, caption] : helps) {
        if (!caption) {
            items_[{"Help", k}] = help->addSeparator();
            continue;
        }
        QAction* a = addItem(help, "Help", k, caption);
        connect(a, &QAction::triggered, this,
                [this, k = k] { runCommand(false, [this, k] { Help_Click(k); }); });
    }
    items_[{"Help", 8}]->setCheckable(true);
}

void MainWindow::buildToolbars() {
    toolbar1Bar_ = addToolBar(qs("ページ"));
    toolbar1Bar_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar1Bar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar1Bar_->setMovable(false);
    toolbar1Bar_->setIconSize(QSize(24, 24));
    pageButtons_ = new QActionGroup(this);
    pageButtons_->setExclusive(true);
    static const char* const kPages[] = {"設計条件", "堤体寸法", "外力",
                                         "配筋編集", "安全係数", "疲労限界"};
    for (int k = 1; k <= 6; ++k) {
        QAction* a = toolbar1Bar_->addAction(pageButtonIcon(k), qs(kPages[k - 1]));
        a->setObjectName(QStringLiteral("Toolbar1(%1)").arg(k));
        a->setCheckable(true);
        pageButtons_->addAction(a);
        toolbar1_[k] = a;
        connect(a, &QAction::triggered, this,
                [this, k] { runCommand(false, [this, k] { Toolbar1_ButtonClick(k); }); });
    }
    toolbar1_[4]->setEnabled(false);

    addToolBarBreak();
    toolbar2Bar_ = addToolBar(qs("コマンド"));
    toolbar2Bar_->setObjectName(QStringLiteral("Toolbar2"));
    toolbar2Bar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolbar2Bar_->setMovable(false);
    toolbar2Bar_->setIconSize(QSize(20, 20));
    static const char* const kCommands[] = {
        "新規",  "開く", "上書き保存", nullptr, "自動配筋ルール付加", "自動配筋", "修正配筋",
        nullptr, "印刷", nullptr,      "ヘルプ"};
    for (int k = 1; k <= 11; ++k) {
        QAction* a = kCommands[k - 1]
                         ? toolbar2Bar_->addAction(commandButtonIcon(k), qs(kCommands[k - 1]))
                         : toolbar2Bar_->addSeparator();
        a->setObjectName(QStringLiteral("Toolbar2(%1)").arg(k));
        toolbar2_[k] = a;
        if (kCommands[k - 1])
            connect(a, &QAction::triggered, this, [this, k] {
                // 新規, 開く and 上書き保存 change the data.
                runCommand(k <= 3, [this, k] { Toolbar2_ButtonClick(k); });
            });
    }
    toolbar2_[7]->setEnabled(false);
}

void MainWindow::buildPageSets() {
    // The page sets lie on one rectangle between the toolbars and the status
    // bar; one of them is shown at a time.
    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("PageArea"));
    auto* stack = new QGridLayout(area);
    stack->setContentsMargins(0, 0, 0, 0);
    for (const PageSetSpec& spec : parts_.pages->pageSets()) {
        auto* tabs = new QTabWidget(area);
        tabs->setObjectName(QString::fromStdString(spec.name));
        controls_.add(spec.name, kNoIndex, tabs);
        std::vector<QWidget*> pages;
        for (int k = 0; k < int(spec.tabs.size()); ++k) {
            // A page larger than the window scrolls rather than being cut.
            auto* scroll = new QScrollArea(tabs);
            scroll->setFrameShape(QFrame::NoFrame);
            scroll->setWidgetResizable(true);
            auto* page = new QWidget;
            page->setObjectName(QString::fromStdString(spec.name + "(" + std::to_string(k) + ")"));
            page->setProperty(kTabPageProperty, true);
            scroll->setWidget(page);
            tabs->addTab(scroll, QString::fromStdString(spec.tabs[k]));
            controls_.add(spec.name, k, page);
            pages.push_back(page);
        }
        // Most pages are never opened in a session: their captions are
        // measured when they are first shown.
        buildControls(tabs, spec.controls, controls_, parts_.labelFit);
        for (QWidget* page : pages) fitMinimumSizeWhenShown(page);
        stack->addWidget(tabs, 0, 0);
        tabs->setVisible(spec.name == "ST1");
        pageSets_[spec.name] = tabs;
    }
    setCentralWidget(area);
}

// ---------------------------------------------------------------------------
// Command surface.

QAction* MainWindow::menuItem(const std::string& name, int index) const {
    auto it = items_.find({name, index});
    if (it == items_.end())
        throw RuntimeError(
            ErrorKind::SubscriptOutOfRange,
            "the main window has no menu item " + name + "(" + std::to_string(index) + ")");
    return it->second;
}

QAction* MainWindow::toolbar1Button(int button) const { return toolbar1_.at(button); }
QAction* MainWindow::toolbar2Button(int button) const { return toolbar2_.at(button); }

void MainWindow::setPageCommandEnabled(int index, bool enabled) {
    if (auto it = items_.find({"mnuInput", index}); it != items_.end())
        it->second->setEnabled(enabled);
    if (auto it = toolbar1_.find(index); it != toolbar1_.end()) it->second->setEnabled(enabled);
}

void MainWindow::setCorrectedEnabled(bool enabled) {
    menuItem("mnuKeiChou", 2)->setEnabled(enabled);
    toolbar2_[7]->setEnabled(enabled);
}

void MainWindow::setResultCommands(bool corrected, bool rebarEdit) {
    setCorrectedEnabled(corrected);
    menuItem("mnuHEdit")->setEnabled(rebarEdit);
    toolbar1_[4]->setEnabled(rebarEdit);
}

QTabWidget* MainWindow::pageSet(const std::string& name) const {
    auto it = pageSets_.find(name);
    return it == pageSets_.end() ? nullptr : it->second;
}

void MainWindow::setStatusBarVisible(bool visible) { statusBar()->setVisible(visible); }

void MainWindow::setPageButtonNo(int button) {
    pageButtonNo_ = button;
    if (auto it = toolbar1_.find(button); it != toolbar1_.end()) it->second->setChecked(true);
}

bool MainWindow::SetCombo12(int16_t series) {
    return loadBarTable(series, data::NewTekFailure::EndsProgram);
}

bool MainWindow::loadBarTable(int16_t series, data::NewTekFailure failure) {
    if (!parts_.pages->SetCombo12(*context_, series, failure)) return false;
    barTableSeries_ = series;
    return true;
}

bool MainWindow::controlsDifferFromData() { return binding_->GetValue(GetMode::Compare); }

void MainWindow::inputsChangedOutsideThePages() {
    inputsStoredAfterCalculation_ = true;
    storedAfterReports_ = true;
}

bool MainWindow::inputsChangedSinceCalculation() {
    return inputsStoredAfterCalculation_ || controlsDifferFromData();
}

void MainWindow::markResultsInvalid() {
    d_.KeisanZumiFlag = 0;
    d_.HaikinKekkaFlag = 0;
    setResultCommands(false, false);
}

fs::path MainWindow::programFolder() const { return data::tablesFolder(d_); }

void MainWindow::Toolbar1_ButtonClick(int button) {
    if (button < 1 || button > 6) return;
    if (auto it = toolbar1_.find(pageButtonNo_); it != toolbar1_.end())
        it->second->setChecked(false);
    toolbar1_[button]->setChecked(true);
    pageButtonNo_ = button;
    if (button == 4)
        parts_.rebar->mnuHEdit_Click(*context_);
    else
        parts_.pages->mnuInput_Click(*context_, button);
}

void MainWindow::Toolbar2_ButtonClick(int button) {
    switch (button) {
        case 1: new_data_Click(); break;
        case 2: open_data_Click(); break;
        case 3: save_data_Click(); break;
        case 5: mnuKeiChou2_Click(); break;
        case 6: mnuKeiChou_Click(1); break;
        case 7: mnuKeiChou_Click(2); break;
        case 9: pdt_print_Click(); break;
        case 11: Help_Click(3); break;
        default: break;  // separators
    }
}

void MainWindow::zuv_end_Click() { close(); }

void MainWindow::inform(PromptIcon icon, const std::string& text) {
    services_.prompt.message(icon, kAppTitle, text);
}

bool MainWindow::runCommand(bool changesData, const std::function<void()>& command) {
    return changesData ? guardModelCommand(d_, services_.prompt, kAppTitle, command)
                       : guardCommand(services_.prompt, kAppTitle, command);
}

// ---------------------------------------------------------------------------
// Start-up and closing.

void MainWindow::DataSyokika() { data::DataSyokika(d_); }

bool MainWindow::Form_Load() {
    menuItem("Help", 8)->setChecked(d_.VerCheckSw != 0);
    // 800 x 600 pixels, or as much as the screen leaves (the pages scroll).
    const QSize start(kStartWidthPx, kStartHeightPx);
    if (const QRect area = freeScreenArea(*this); !area.isEmpty()) {
        resize(start.boundedTo(clientRoom(*this, area)));
        placeWithin(*this, area);
    } else {
        resize(start);
    }

    d_.SysVerText = readSysVer(programFolder());
    {
        // The splash while the window loads; a key press closes it earlier.
        SplashWindow splash(QString::fromStdString(d_.SysVerText));
        if (QScreen* s = QGuiApplication::primaryScreen())
            splash.move(centredOn(s->availableGeometry(), splash.size()).topLeft());
        splash.show();
        splash.repaint();
        QApplication::processEvents();
    }

    GetRecentFiles();
    // The dialogs start in the folder of the newest recent file.
    const QString newest = menuItem("mnuRecentFile", 1)->data().toString();
    dialogFolder_ =
        newest.contains('/') ? fs::path(newest.toStdString()).parent_path() : fs::path();
    // The data are untitled: no base of companion files yet.
    d_.DataFileName.clear();
    d_.DataFileBase.clear();

    parts_.pages->initialLook(*context_);
    parts_.pages->SSTab_Set(*context_);
    parts_.pages->Set_HaryokuGrid(*context_, 0);
    parts_.pages->Set_HaryokuGrid(*context_, 1);
    if (!takeKhyoTable()) return false;
    if (!SetCombo12(d_.TekkinKikaku)) return false;
    setCaptionUntitled();
    d_.HaatsuHyoujiCase = 1;
    d_.DoatsuHyoujiCase = 1;
    DataSyokika();
    data::Set_DataDefault(d_);
    dataAsWritten();
    binding_->SetValue();
    if (!afterSetValue()) return false;
    dlg1FileName_ = qs(kUntitled);
    Toolbar1_ButtonClick(1);
    setResultCommands(false, false);
    deleteReports();

    auto* folder = new QLabel(qs("作業フォルダ: ") + QString::fromStdString(d_.AppPath.string()));
    folder->setObjectName(QStringLiteral("SB1Folder"));
    statusBar()->addWidget(folder, 1);
    loaded_ = true;
    return true;
}

bool MainWindow::takeKhyoTable() { return khyo_.take(d_, services_.prompt); }

bool MainWindow::afterSetValue() {
    // The bar table follows the bar series of the data (the series option's
    // handler does this when SetValue selects it). Data whose table cannot
    // be read stay as they are, and no calculation runs on another series's
    // bars: storing the controls for a run calls this again.
    if (barTableSeries_ != d_.TekkinKikaku)
        return loadBarTable(d_.TekkinKikaku, data::NewTekFailure::StopsCalculation);
    return true;
}

void MainWindow::showResultsOnRebarPage() {
    QTabWidget* page = pageSet("ST5");
    if (!page || !page->isVisibleTo(this)) return;
    if (d_.HaikinKekkaFlag == 1)
        parts_.rebar->mnuHEdit_Click(*context_);
    else
        Toolbar1_ButtonClick(1);
}

void MainWindow::deleteReports() {
    // The reports and figures of earlier data, in the work folder only,
    // letter case ignored. While another calculation (zuv-calc) holds the
    // folder, the reports there are the ones it is writing: they are its
    // own, not of earlier data, and are left to it.
    WorkFolderLock lock;
    try {
        if (!lock.take(d_.AppPath)) return;
    } catch (const RuntimeError&) {
        // A lock file that cannot be made (a link planted under its name)
        // refuses every calculation as well: none holds the folder.
    }
    try {
        // The folder read once for both, the reports deleted before the
        // figures. One that may not be deleted (another account's in a
        // shared folder) is told, naming its owner, before any is deleted:
        // the reports there stay one set, not some of them.
        static const std::string kReports[] = {"*.PDT", "*.PZK"};
        refuseUndeletable(d_.AppPath, kReports);
        deleteMatchingAny(d_.AppPath, kReports);
    } catch (const std::exception& e) { inform(PromptIcon::Exclamation, errorText(e)); }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!loaded_ || closing_) {
        event->accept();
        return;
    }
    // Form_QueryUnload: every way of closing takes this path. Edited bars
    // not yet saved, edits a failed save stored and a threshold no file
    // holds count as changed data, as in the file commands. An error of any kind on the way (the
    // comparison, the save) is told and the window stays open with the data:
    // a question that could not be settled never lets the data go.
    bool mayClose = false;
    runCommand(true, [this, &mayClose] {
        const bool changed = binding_->GetValue(GetMode::Compare);
        if (changed || storedNotWritten_ || thresholdNotWritten() || d_.MiHozonFlag != 0 ||
            d_.HaikinHenshuuFlag != 0) {
            const PromptAnswer a =
                services_.prompt.ask({PromptIcon::Exclamation, PromptButtons::YesNoCancel,
                                      kAppTitle, "データが変更されています、保存しますか？", 1});
            // The window stays open with the data as they were; a save that
            // did not complete never lets the data go.
            if (a == PromptAnswer::Cancel || (a == PromptAnswer::Yes && !save_data_Click())) return;
        }
        mayClose = true;
    });
    if (!mayClose) {
        event->ignore();
        return;
    }
    // Form_Unload: the start-up update-check switch.
    services_.settings.SaveSetting(qs(kSectionSettings), qs(kKeyVerCheck),
                                   verCheckText(d_.VerCheckSw != 0));
    tellSettingsNotWritten();
    closing_ = true;
    event->accept();
}

// ---------------------------------------------------------------------------
// Caption and recent files.

void MainWindow::setCaptionUntitled() {
    setWindowTitle(qs(kAppTitle) + QStringLiteral(" -") + qs(kUntitled));
}

void MainWindow::setCaptionFile(const fs::path& file, const char* separator) {
    setWindowTitle(qs(kAppTitle) + qs(separator) + QString::fromStdString(file.stem().string()));
}

void MainWindow::setCaptionSample(const fs::path& file) {
    setWindowTitle(qs(kAppTitle) + QStringLiteral(" -") + qs(kUntitled) + qs("（サンプル ") +
                   QString::fromStdString(file.stem().string()) + qs("）"));
}

std::vector<QString> MainWindow::recentCaptions() const {
    std::vector<QString> captions;
    for (int k = 1; k <= kRecentMax; ++k)
        captions.push_back(menuItem("mnuRecentFile", k)->data().toString());
    return captions;
}

void MainWindow::GetRecentFiles() {
    const auto files = main::GetRecentFiles(services_.settings);
    if (files.empty()) return;
    for (int k = 1; k <= int(files.size()) && k <= kRecentMax + 1; ++k) {
        QAction* a = menuItem("mnuRecentFile", k);
        a->setData(files[k - 1]);
        a->setText(menuText(files[k - 1]));
        a->setVisible(true);
    }
    menuItem("mnuRecentFile", 0)->setVisible(true);
}

void MainWindow::UpdateFileMenu(const QString& fileName) {
    const RecentPosition pos = OnRecentFilesList(recentCaptions(), fileName);
    WriteRecentFiles(services_.settings, fileName, pos.npos);
    tellSettingsNotWritten();
    GetRecentFiles();
}

void MainWindow::tellSettingsNotWritten() {
    const QString why = services_.settings.writeError();
    if (why.isEmpty() || settingsFailureTold_) return;
    settingsFailureTold_ = true;
    inform(PromptIcon::Exclamation,
           "設定ファイルに書き込めませんでした。最近使ったファイルの一覧と"
           "「起動時に最新バージョンをチェック」の設定は次の起動に残りません。\r" +
               services_.settings.filePath().toStdString() + "\r" + why.toStdString());
}

// ---------------------------------------------------------------------------
// Outside programs.

bool MainWindow::runOutsideProgram(const char* program, const QStringList& arguments, bool disable,
                                   int* exitCode) {
    const fs::path path = programFolder() / program;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        inform(PromptIcon::Exclamation,
               std::string("「") + program + "」が見つかりません。\r" + path.string());
        return false;
    }
    const ProgramRun run = services_.desktop.startAndWait(QString::fromStdString(path.string()),
                                                          arguments, disable ? this : nullptr);
    if (!run.started) {
        inform(PromptIcon::Exclamation,
               std::string("「") + program + "」を起動できません。\r" + run.error.toStdString());
        return false;
    }
    if (exitCode) *exitCode = run.exitCode;
    return true;
}

}  // namespace zuv::ui::main
