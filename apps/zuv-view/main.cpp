// zuv-view: shows the reports (*.PDT) of the work folder with their figures,
// exports them to PDF and prints them. The main window starts it as
// "zuv-view /PDTOPEN --folder DIR" and waits until its window is closed.
#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

#include "platform/runtime_error.h"
#include "platform/standard_output.h"
#include "platform/work_folder.h"
#include "ui/platform/qt_japanese.h"
#include "ui/platform/qt_prompt.h"
#include "ui/viewer/page_templates.h"
#include "ui/viewer/report_pages.h"
#include "ui/viewer/template_check.h"
#include "ui/viewer/viewer_window.h"

namespace {

const char* kHelp =
    "usage: zuv-view [/PDTOPEN] [--folder DIR] [--templates DIR] [--pdf FILE.pdf]\n"
    "       zuv-view [--templates DIR] --check DIR\n"
    "\n"
    "Shows the reports (*.PDT) of the work folder with their figures (*.pzk).\n"
    "  /PDTOPEN       open every report of the work folder (the default)\n"
    "  --folder DIR   the work folder; default: the program folder when it is\n"
    "                 writable, else $XDG_DATA_HOME/zuv (~/.local/share/zuv)\n"
    "  --pdf FILE     write every report into one PDF file and end, without a window\n"
    "  --templates DIR  the page templates (*.tpl) and their fixed figures;\n"
    "                 default: the folder \"templates\" beside the program\n"
    "  --check DIR    list the blocks of the reports in DIR that have no template\n"
    "                 and the fields a template has no place for, and end\n"
    "  -h, --help     this text\n"
    "exit status: 0 done; 1 the folder, the template folder or the PDF cannot be\n"
    "             used, a template\n"
    "             cannot be read, a report or figure could not be read whole (the\n"
    "             PDF is written with what could be, and says what could not),\n"
    "             or --check found a gap, or what it prints could not be written\n"
    "             to standard output, or the window has no display to show on;\n"
    "             2 bad command line\n";

// zuv-view --check: every block of every report against the templates.
int checkFolder(const std::filesystem::path& folder,
                const zuv::ui::viewer::TemplateSet& templates) {
    using namespace zuv::ui::viewer;
    const auto reports = listReports(folder);
    if (reports.empty()) {
        std::cerr << "zuv-view: no reports in " << folder.string() << "\n";
        return 1;
    }
    std::vector<PdtDocument> docs;
    int blocks = 0;
    std::vector<std::string> problems;
    for (const auto& r : reports) {
        try {
            docs.push_back(readPdt(r));
        } catch (const zuv::RuntimeError& e) {
            problems.push_back(e.what());
            continue;
        }
        for (const std::string& p : docs.back().problems) problems.push_back(p);
        for (const Element& e : docs.back().elements) blocks += e.kind == ElementKind::Block;
    }
    for (const std::string& p : problems) std::cerr << "zuv-view: " << p << "\n";
    const auto gaps = templateGaps(docs, templates);
    for (const TemplateGap& g : gaps) std::cout << describeGap(g) << "\n";
    std::cout << reports.size() << " reports, " << blocks << " blocks, " << gaps.size()
              << (gaps.size() == 1 ? " gap" : " gaps")
              << " (templates: " << templates.folder().string() << ", "
              << templates.templates().size() << ")\n";
    return gaps.empty() && problems.empty() ? 0 : 1;
}

int run(int argc, char** argv) {
    namespace fs = std::filesystem;
    using namespace zuv::ui::viewer;
    // --check reads text only: it runs without a display.
    bool checkOnly = false, pdfOnly = false, platformGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        checkOnly = checkOnly || a == "--check";
        pdfOnly = pdfOnly || a == "--pdf";
        platformGiven = platformGiven || a == "-platform";
    }
    // --pdf draws into a file and shows no window: on a machine without a
    // display (a server, a terminal session) it draws offscreen instead of
    // failing to reach one.
    const auto unset = [](const char* name) {
        const char* v = std::getenv(name);
        return v == nullptr || *v == '\0';
    };
    const bool noDisplay =
        !platformGiven && unset("QT_QPA_PLATFORM") && unset("DISPLAY") && unset("WAYLAND_DISPLAY");
    if (pdfOnly && noDisplay) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Without a display the window's application cannot start (the system
    // would abort it): the help, a bad command line and the want of a
    // display are told by one that needs none.
    std::unique_ptr<QCoreApplication> app;
    if (checkOnly || (noDisplay && !pdfOnly)) {
        app = std::make_unique<QCoreApplication>(argc, argv);
    } else {
        app = std::make_unique<QApplication>(argc, argv);
        zuv::ui::loadQtJapanese(*app);
        QFont font(QStringLiteral("Noto Sans CJK JP"));
        font.setPixelSize(12);
        QApplication::setFont(font);
    }
    QCoreApplication::setApplicationName(QStringLiteral("zuv-view"));

    fs::path folder, pdf, templateFolder, checkDir;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QStringLiteral("-h") || a == QStringLiteral("--help")) {
            std::cout << kHelp;
            return 0;
        } else if (a.compare(QStringLiteral("/PDTOPEN"), Qt::CaseInsensitive) == 0) {
            // Every report of the work folder: what the viewer does anyway.
        } else if ((a == QStringLiteral("--folder") || a == QStringLiteral("--pdf") ||
                    a == QStringLiteral("--templates") || a == QStringLiteral("--check")) &&
                   i + 1 < args.size()) {
            fs::path& target = a == QStringLiteral("--folder")      ? folder
                               : a == QStringLiteral("--pdf")       ? pdf
                               : a == QStringLiteral("--templates") ? templateFolder
                                                                    : checkDir;
            // An empty name (a script's variable never set) names nothing: it
            // is not taken for the default, nor --pdf for no PDF, which
            // opened a window that a run without a display never closes.
            if (args[i + 1].isEmpty()) {
                std::cerr << "zuv-view: " << a.toStdString() << " needs "
                          << (a == QStringLiteral("--pdf") ? "a file" : "a folder") << "\n"
                          << kHelp;
                return 2;
            }
            target = args[++i].toStdString();
        } else {
            std::cerr << "zuv-view: unknown argument " << a.toStdString() << "\n" << kHelp;
            return 2;
        }
    }
    // --check lists and ends: a PDF asked for beside it would never be
    // written, and the run would end with 0 as if it had been.
    if (!checkDir.empty() && !pdf.empty()) {
        std::cerr << "zuv-view: --check does not go with --pdf\n" << kHelp;
        return 2;
    }
    // The folder beside the program may be missing (the blocks are then
    // shown by their fields); one named on the command line is meant to be
    // used, and a mistyped name is told rather than every block shown
    // without its template.
    if (!templateFolder.empty()) {
        std::error_code ec;
        if (!fs::is_directory(templateFolder, ec)) {
            std::cerr << "zuv-view: " << templateFolder.string() << ": no such folder"
                      << (ec ? " (" + ec.message() + ")" : std::string()) << "\n";
            return 1;
        }
    } else {
        templateFolder = templateFolderOf(QCoreApplication::applicationDirPath().toStdString());
    }
    TemplateSet templates;
    try {
        templates = TemplateSet::load(fs::absolute(templateFolder));
        if (!checkDir.empty()) {
            if (!fs::is_directory(checkDir)) {
                std::cerr << "zuv-view: " << checkDir.string() << ": no such folder\n";
                return 1;
            }
            return checkFolder(fs::absolute(checkDir), templates);
        }
    } catch (const zuv::RuntimeError& e) {
        std::cerr << "zuv-view: " << e.what() << "\n";
        return 1;
    }
    try {
        if (folder.empty())
            folder = zuv::chooseWorkFolder(QCoreApplication::applicationDirPath().toStdString());
    } catch (const zuv::RuntimeError& e) {
        std::cerr << "zuv-view: " << e.what() << "\n";
        return 1;
    }
    folder = fs::absolute(folder);
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        std::cerr << "zuv-view: " << folder.string() << ": no such folder"
                  << (ec ? " (" + ec.message() + ")" : std::string()) << "\n";
        return 1;
    }
    if (!pdf.empty()) {
        const auto reports = listReports(folder);
        if (reports.empty()) {
            std::cerr << "zuv-view: no reports in " << folder.string() << "\n";
            return 1;
        }
        try {
            const PagesSummary s = exportPdf(reports, folder, fs::absolute(pdf), &templates);
            std::cout << "wrote " << fs::absolute(pdf).string() << " (" << s.pages() << " pages, "
                      << reports.size() << " reports)\n";
            // What could not be shown is on its pages and said here: the PDF
            // is not the whole of the reports, so the run is no success.
            for (const std::string& problem : s.problems)
                std::cerr << "zuv-view: " << problem << "\n";
            return s.problems.empty() ? 0 : 1;
        } catch (const zuv::RuntimeError& e) {
            std::cerr << "zuv-view: " << e.what() << "\n";
            return 1;
        }
    }
    if (qobject_cast<QApplication*>(app.get()) == nullptr) {
        std::cerr << "zuv-view: no display to show the reports on (DISPLAY is not set); "
                     "--pdf FILE prints them into a PDF\n";
        return 1;
    }
    zuv::ui::QtPrompt prompt(QString::fromUtf8(kViewerTitle));
    ViewerWindow window(folder, prompt);
    window.setTemplates(std::move(templates));
    prompt.setParent(&window);
    window.openAll();
    window.show();
    return app->exec();
}

}  // namespace

int main(int argc, char** argv) {
    int status = run(argc, argv);
    // The gaps --check lists and the PDF --pdf wrote are told on standard
    // output: a run that could not tell them is no success.
    if (!zuv::standardOutputWritten()) {
        std::cerr << "zuv-view: standard output could not be written\n";
        if (status == 0) status = 1;
    }
    return status;
}
