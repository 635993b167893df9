// help_docs: builds the help documents of the program folder, the operating
// manual and the product overview, from their Markdown, with pictures of the
// windows grabbed offscreen from the programs themselves, so that they show
// the windows of this build.
//
//   help_docs PROGRAM_FOLDER SAMPLES PICTURES MARKDOWN PDF [MARKDOWN PDF ...]
#include <QApplication>
#include <QFont>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "markdown_pdf.h"
#include "platform/work_folder.h"
#include "ui/platform/qt_japanese.h"
#include "window_pictures.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    // An empty argument would stand for the current folder.
    bool empty = false;
    for (int i = 1; i < argc; ++i) empty = empty || argv[i][0] == '\0';
    if (argc < 6 || (argc - 4) % 2 != 0 || empty) {
        std::fprintf(stderr,
                     "usage: help_docs PROGRAM_FOLDER SAMPLES PICTURES MARKDOWN PDF "
                     "[MARKDOWN PDF ...]   (no argument empty)\n");
        return 2;
    }
    // The folders written into are checked before a window is made: the
    // pictures' and its parent's (the windows' stage beside it), made where
    // missing, and each document's, which must exist (the document is
    // written into it as it stands).
    std::vector<std::string> problems = {
        zuv::outputFolderProblem(argv[3]),
        zuv::outputFolderProblem(fs::absolute(argv[3]).parent_path())};
    for (int i = 5; i < argc; i += 2)
        problems.push_back(zuv::existingFolderProblem(fs::absolute(argv[i]).parent_path()));
    for (const std::string& why : problems)
        if (!why.empty()) {
            std::fprintf(stderr, "help_docs: no folder to write into: %s\n", why.c_str());
            return 1;
        }
    // The pictures are grabbed without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The windows' own font and Qt's texts in Japanese, as the programs set
    // them.
    zuv::ui::loadQtJapanese(app);
    QFont font(QStringLiteral("Noto Sans CJK JP"));
    font.setPixelSize(12);
    QApplication::setFont(font);
    try {
        const fs::path pictures = argv[3];
        zuv::help_docs::grabWindowPictures(argv[1], argv[2], pictures);
        for (int i = 4; i + 1 < argc; i += 2)
            zuv::help_docs::writeMarkdownPdf(argv[i], pictures.parent_path(), argv[i + 1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "help_docs: %s\n", e.what());
        return 1;
    }
    return 0;
}
