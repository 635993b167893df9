#include "ui/viewer/viewer_window.h"

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QFileDialog>
#include <QHeaderView>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>

#include "platform/runtime_error.h"
#include "ui/platform/command_guard.h"
#include "ui/platform/screen_fit.h"
#include "ui/viewer/report_pages.h"

namespace zuv::ui::viewer {

namespace {

// The message after printing or export when part of the reports could not
// be shown: the first few of what was left out, each naming its file.
std::string unreadNotice(const std::vector<std::string>& problems) {
    constexpr std::size_t kListed = 12;
    std::string text = "出力しましたが、読めなかった部分があります（該当ページに表示）。";
    for (std::size_t i = 0; i < problems.size() && i < kListed; ++i) text += "\r" + problems[i];
    if (problems.size() > kListed)
        text += "\rほか " + std::to_string(problems.size() - kListed) + " 件";
    return text;
}

}  // namespace

namespace fs = std::filesystem;

namespace {

constexpr double kScreenLayoutWidth = 760;
// The canvas's margin below and above the report, in pixels.
constexpr double kCanvasMargin = 20;
constexpr int kReportRole = Qt::UserRole;
constexpr int kElementRole = Qt::UserRole + 1;

QString qs(const std::string& s) { return QString::fromStdString(s); }

void addOutline(QTreeWidgetItem* parent, const std::vector<OutlineNode>& nodes, int report) {
    for (const OutlineNode& n : nodes) {
        auto* item = new QTreeWidgetItem(parent);
        item->setText(0, qs(n.text));
        item->setData(0, kReportRole, report);
        item->setData(0, kElementRole, n.element);
        if (n.kind == ElementKind::IndexEntry) {
            QFont f = item->font(0);
            f.setBold(true);
            item->setFont(0, f);
            item->setForeground(0, QColor(20, 60, 140));
        }
        addOutline(item, n.children, report);
    }
}

}  // namespace

ReportCanvas::ReportCanvas(QWidget* parent) : QWidget(parent) {}

void ReportCanvas::setLayout(std::unique_ptr<ReportLayout> layout) {
    layout_ = std::move(layout);
    const double h = layout_ ? std::ceil(layout_->height()) + kCanvasMargin : 100;
    setFixedSize(int(kScreenLayoutWidth) + 20, int(std::min<double>(h, QWIDGETSIZE_MAX)));
    update();
}

void ReportCanvas::paintEvent(QPaintEvent* event) {
    if (!layout_) return;
    QPainter p(this);
    const QRect exposed = event->rect();
    // The report reads on white, whatever the scroll area around it shows.
    p.fillRect(exposed, Qt::white);
    for (const LayoutItem& item : layout_->items()) {
        const double top = item.y + 10;
        if (top > exposed.bottom()) break;
        if (top + item.height < exposed.top()) continue;
        layout_->paintItem(p, item, QPointF(10, top));
    }
}

ViewerWindow::ViewerWindow(fs::path folder, Prompt& prompt, QWidget* parent)
    : QMainWindow(parent), folder_(std::move(folder)), prompt_(prompt) {
    setObjectName(QStringLiteral("ViewerWindow"));
    setWindowTitle(QString::fromUtf8(kViewerTitle));
    QFont f(QStringLiteral("Noto Sans CJK JP"));
    f.setPixelSize(12);
    setFont(f);

    tree_ = new QTreeWidget;
    tree_->setHeaderLabel(QStringLiteral("帳票と目次"));
    tree_->setMinimumWidth(240);
    connect(tree_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { command([this, item] { treeClicked(item); }); });
    // An entry reached with the keys (arrows, Page Up/Down, Home/End) is
    // shown as a clicked one is: the entry marked is the report on view.
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item && !filling_) command([this, item] { treeClicked(item); });
    });
    canvas_ = new ReportCanvas;
    scroll_ = new QScrollArea;
    scroll_->setWidget(canvas_);
    scroll_->setBackgroundRole(QPalette::Dark);
    auto* split = new QSplitter;
    split->addWidget(tree_);
    split->addWidget(scroll_);
    split->setStretchFactor(1, 1);
    setCentralWidget(split);

    QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    QAction* pdf = file->addAction(QStringLiteral("PDFに出力(&E)..."));
    connect(pdf, &QAction::triggered, this, [this] { command([this] { exportPdfCommand(); }); });
    QAction* print = file->addAction(QStringLiteral("印刷(&P)..."));
    print->setShortcut(QKeySequence::Print);
    connect(print, &QAction::triggered, this, [this] { command([this] { printCommand(); }); });
    QAction* reload = file->addAction(QStringLiteral("最新の情報に更新(&R)"));
    reload->setObjectName(QStringLiteral("refreshAction"));
    reload->setShortcut(QKeySequence::Refresh);
    connect(reload, &QAction::triggered, this, [this] { command([this] { refresh(); }); });
    file->addSeparator();
    QAction* quit = file->addAction(QStringLiteral("閉じる(&X)"));
    connect(quit, &QAction::triggered, this, &QWidget::close);
    QToolBar* bar = addToolBar(QStringLiteral("コマンド"));
    bar->setMovable(false);
    bar->addAction(pdf);
    bar->addAction(print);
    statusBar()->showMessage(QStringLiteral("作業フォルダ: ") + qs(folder_.string()));
    // 1100 x 780 pixels, or as much as the screen leaves: a laptop screen of
    // 1366 x 768 would otherwise hide the status bar and the lower scroll bar.
    const QSize start(1100, 780);
    const QRect area = freeScreenArea(*this);
    resize(area.isEmpty() ? start : start.boundedTo(clientRoom(*this, area)));
}

void ViewerWindow::openAll() {
    command([this] { relist(fs::path()); });
}

bool ViewerWindow::command(const std::function<void()>& body) {
    return guardCommand(prompt_, kViewerTitle, body);
}

std::vector<std::string> ViewerWindow::folderStamp() const {
    std::vector<std::string> stamp;
    for (const fs::path& r : listReports(folder_)) {
        std::error_code ec;
        const auto size = fs::file_size(r, ec);
        const auto time = fs::last_write_time(r, ec);
        stamp.push_back(r.filename().string() + " " + std::to_string(ec ? 0 : size) + " " +
                        std::to_string(time.time_since_epoch().count()));
    }
    return stamp;
}

void ViewerWindow::refresh() {
    relist(current_ >= 0 && current_ < int(reports_.size()) ? reports_[current_] : fs::path());
}

void ViewerWindow::relist(const fs::path& shown) {
    // Nothing of the reports read before stays on show: a report of the new
    // set that cannot be read leaves an empty page, not the old one.
    current_ = -1;
    canvas_->setLayout(nullptr);
    setWindowTitle(QString::fromUtf8(kViewerTitle));
    reports_ = listReports(folder_);
    stamp_ = folderStamp();
    fillTree();
    if (reports_.empty()) {
        statusBar()->showMessage(QStringLiteral("作業フォルダに帳票がありません: ") +
                                 qs(folder_.string()));
        return;
    }
    const auto at = std::find(reports_.begin(), reports_.end(), shown);
    showReport(at == reports_.end() ? 0 : int(at - reports_.begin()));
}

bool ViewerWindow::refreshIfChanged() {
    if (folderStamp() == stamp_) return false;
    refresh();
    return true;
}

void ViewerWindow::fillTree() {
    filling_ = true;
    tree_->clear();
    for (int r = 0; r < int(reports_.size()); ++r) {
        auto* top = new QTreeWidgetItem(tree_);
        top->setData(0, kReportRole, r);
        top->setData(0, kElementRole, -1);
        try {
            const PdtDocument doc = readPdt(reports_[r]);
            top->setText(0, qs(reportLabel(doc)));
            addOutline(top, outlineOf(doc), r);
        } catch (const std::exception& e) {
            top->setText(0, qs(reports_[r].filename().string()) + QStringLiteral("  (読めません)"));
            top->setToolTip(0, QString::fromStdString(errorText(e)));
        }
    }
    if (tree_->topLevelItemCount() > 0) tree_->topLevelItem(0)->setExpanded(true);
    filling_ = false;
}

bool ViewerWindow::showReport(int index) {
    if (index < 0 || index >= int(reports_.size())) return false;
    if (index == current_) return currentRead_;
    bool read = true;
    PdtDocument doc;
    try {
        doc = readPdt(reports_[index]);
    } catch (const std::exception& e) {
        // The system's errors name the file; memory that ran out is told
        // with the file's name.
        const std::string why = dynamic_cast<const RuntimeError*>(&e)
                                    ? std::string(e.what())
                                    : reports_[index].filename().string() + ": " + errorText(e);
        prompt_.message(PromptIcon::Exclamation, kViewerTitle, why);
        // Shown as the PDF shows it: a page of the report saying why, in
        // place of the report shown before, which the tree and the caption
        // would otherwise seem to name.
        doc = PdtDocument{};
        doc.path = reports_[index];
        doc.problems.push_back(why);
        read = false;
    }
    canvas_->setLayout(
        std::make_unique<ReportLayout>(std::move(doc), folder_, kScreenLayoutWidth, &templates_));
    // A window can be no taller than QWIDGETSIZE_MAX pixels: what lies
    // beyond cannot be scrolled to, which the engineer must be told (the
    // PDF and the print hold the whole report).
    if (const double tall = canvas_->reportLayout()->height() + kCanvasMargin;
        tall > QWIDGETSIZE_MAX) {
        const int shown = int(std::floor(100.0 * QWIDGETSIZE_MAX / tall));
        prompt_.message(PromptIcon::Exclamation, kViewerTitle,
                        reports_[index].filename().string() +
                            " は長すぎるため、画面には先頭から約 " + std::to_string(shown) +
                            " % までしか表示できません。\r全体はPDFに出力するか印刷して確認して"
                            "ください。");
    }
    current_ = index;
    currentRead_ = read;
    scroll_->verticalScrollBar()->setValue(0);
    // The tree marks the report shown, unless an entry of it is chosen.
    const QTreeWidgetItem* chosen = tree_->currentItem();
    if (QTreeWidgetItem* top = tree_->topLevelItem(index);
        top && (!chosen || chosen->data(0, kReportRole).toInt() != index)) {
        tree_->setCurrentItem(top);
        top->setExpanded(true);
    }
    setWindowTitle(QString::fromUtf8(kViewerTitle) + QStringLiteral(" - ") +
                   qs(reports_[index].filename().string()));
    const int bare = currentLayout()->untemplatedBlocks();
    statusBar()->showMessage(
        bare == 0
            ? QStringLiteral("作業フォルダ: ") + qs(folder_.string())
            : QStringLiteral("テンプレートのないブロック: %1 （番号と値のまま表示）").arg(bare));
    return read;
}

void ViewerWindow::showElement(int report, int element) {
    if (!showReport(report)) return;
    const ReportLayout* layout = currentLayout();
    const int item = element < 0 ? 0 : layout->itemOfElement(element);
    if (item < 0) return;
    scroll_->verticalScrollBar()->setValue(int(layout->items()[item].y));
}

void ViewerWindow::treeClicked(QTreeWidgetItem* item) {
    const int report = item->data(0, kReportRole).toInt();
    if (folderStamp() != stamp_) {
        // The tree is that of reports a calculation has since replaced: its
        // entries point into the old files. The folder is listed anew and the
        // chosen report shown from its top; the tree is rebuilt once the
        // click that came from it is done with.
        const fs::path chosen =
            report >= 0 && report < int(reports_.size()) ? reports_[report] : fs::path();
        if (!relistPending_) {
            relistPending_ = true;
            QMetaObject::invokeMethod(
                this,
                [this, chosen] {
                    relistPending_ = false;
                    command([this, &chosen] { relist(chosen); });
                },
                Qt::QueuedConnection);
        }
        return;
    }
    showElement(report, item->data(0, kElementRole).toInt());
}

bool ViewerWindow::exportPdfTo(const fs::path& pdfFile) {
    // A calculation may have replaced the reports since they were listed:
    // the PDF holds the reports of the folder as the window then lists them,
    // never the old list filled with the new files.
    refreshIfChanged();
    if (reports_.empty()) {
        prompt_.message(PromptIcon::Information, kViewerTitle, "出力する帳票がありません。");
        return false;
    }
    try {
        const PagesSummary s = exportPdf(reports_, folder_, pdfFile, &templates_);
        statusBar()->showMessage(QStringLiteral("%1 に %2 ページを出力しました。")
                                     .arg(qs(pdfFile.string()))
                                     .arg(s.pages()));
        if (!s.problems.empty()) {
            prompt_.message(PromptIcon::Exclamation, kViewerTitle, unreadNotice(s.problems));
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        prompt_.message(PromptIcon::Exclamation, kViewerTitle, errorText(e));
        return false;
    }
}

void ViewerWindow::exportPdfCommand() {
    const QString file = QFileDialog::getSaveFileName(this, QStringLiteral("PDFに出力"),
                                                      qs((folder_ / "帳票.pdf").string()),
                                                      QStringLiteral("PDF (*.pdf)"));
    if (file.isEmpty()) return;
    QString path = file;
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
    exportPdfTo(fs::path(path.toStdString()));
}

void ViewerWindow::printCommand() {
    refreshIfChanged();
    if (reports_.empty()) {
        prompt_.message(PromptIcon::Information, kViewerTitle, "印刷する帳票がありません。");
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    try {
        const PagesSummary s = paintReports(reports_, folder_, printer, &templates_);
        if (!s.problems.empty())
            prompt_.message(PromptIcon::Exclamation, kViewerTitle, unreadNotice(s.problems));
    } catch (const std::exception& e) {
        prompt_.message(PromptIcon::Exclamation, kViewerTitle, errorText(e));
    }
}

}  // namespace zuv::ui::viewer
