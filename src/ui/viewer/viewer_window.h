// The report viewer zuv-view: the reports (.PDT) of the work folder with
// their index entries and headings as a tree, the chosen report laid out
// with its blocks, fields and figures, export of the whole report set to PDF
// and printing. The main window starts it to print and waits until it is
// closed.
#pragma once

#include <QMainWindow>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "platform/prompt.h"
#include "ui/viewer/page_templates.h"
#include "ui/viewer/report_layout.h"

class QScrollArea;
class QTreeWidget;
class QTreeWidgetItem;

namespace zuv::ui::viewer {

// Paints a report layout, one item under the other.
class ReportCanvas : public QWidget {
    Q_OBJECT
  public:
    explicit ReportCanvas(QWidget* parent = nullptr);
    void setLayout(std::unique_ptr<ReportLayout> layout);
    const ReportLayout* reportLayout() const { return layout_.get(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::unique_ptr<ReportLayout> layout_;
};

class ViewerWindow : public QMainWindow {
    Q_OBJECT
  public:
    // The viewer of the reports in `folder` (figures are read from there too).
    ViewerWindow(std::filesystem::path folder, Prompt& prompt, QWidget* parent = nullptr);

    // The page templates the reports are laid out with (the folder
    // "templates" beside the program); without them blocks show their
    // names and fields.
    void setTemplates(TemplateSet templates) { templates_ = std::move(templates); }
    const TemplateSet& templates() const { return templates_; }

    // /PDTOPEN: lists every report of the folder and shows the first.
    void openAll();
    // The command 最新の情報に更新 (F5): lists the reports of the folder again
    // and reads them anew, staying on the report shown where it is still
    // there. Printing and export do it first when the folder's reports are
    // no longer those listed, so that what they give is what the window lists.
    void refresh();

    const std::vector<std::filesystem::path>& reports() const { return reports_; }
    QTreeWidget* tree() const { return tree_; }
    // Shows report `index` (of reports()); false when it cannot be read (the
    // engineer was told, and its page says why).
    bool showReport(int index);
    // Shows report `report` scrolled to document element `element`.
    void showElement(int report, int element);
    int currentReport() const { return current_; }
    const ReportLayout* currentLayout() const { return canvas_->reportLayout(); }
    QScrollArea* scrollArea() const { return scroll_; }

    // The commands: PDF export into `pdfFile` (false with a message when it
    // failed) and printing through the print dialog.
    bool exportPdfTo(const std::filesystem::path& pdfFile);
    void exportPdfCommand();
    void printCommand();

  private:
    void fillTree();
    // The reports of the folder, each with its size and time of writing, as
    // they were when listed.
    std::vector<std::string> folderStamp() const;
    bool refreshIfChanged();
    // Lists and reads the reports anew and shows `shown` (the first report
    // where it is gone).
    void relist(const std::filesystem::path& shown);
    // A command of the window (a menu item, a click in the tree): an error
    // of any kind that ends it is told and the window goes on, where an
    // exception leaving the slot would end the viewer. True when it ran to
    // its end.
    bool command(const std::function<void()>& body);
    void treeClicked(QTreeWidgetItem* item);

    std::filesystem::path folder_;
    Prompt& prompt_;
    std::vector<std::filesystem::path> reports_;
    std::vector<std::string> stamp_;
    QTreeWidget* tree_;
    QScrollArea* scroll_;
    ReportCanvas* canvas_;
    int current_ = -1;
    bool currentRead_ = false;    // whether report current_ could be read
    bool filling_ = false;        // the tree is being made: its changes are no choice
    bool relistPending_ = false;  // a listing anew is on its way
    TemplateSet templates_;
};

// The window's caption and the title of its boxes.
inline constexpr const char* kViewerTitle = "帳票ビューア";

}  // namespace zuv::ui::viewer
