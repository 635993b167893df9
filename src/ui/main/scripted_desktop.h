// A desktop whose dialogs answer from queues and which starts and opens
// nothing but records what it was asked: for the window tests and for the
// tools that drive the main window without a user (the help documents'
// pictures).
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "ui/main/desktop.h"

namespace zuv::ui::main {

class ScriptedDesktop : public Desktop {
  public:
    struct Started {
        QString program;
        QStringList arguments;
        bool windowDisabled = false;
    };
    std::deque<std::optional<QString>> openAnswers;
    std::deque<std::optional<QString>> saveAnswers;
    std::vector<FileFilter> openFilters;
    std::vector<QString> openFolders;
    std::vector<QString> saveFolders;
    // Every save dialog asked for, as asked.
    std::vector<SaveDialogRequest> saveRequests;
    std::vector<Started> started;
    std::vector<QString> documents;
    std::vector<QString> urls;
    int exitCode = 0;
    // What happens while a started program runs (the window's events go on).
    std::function<void()> whileRunning;
    bool documentOpens = true;
    bool programStarts = true;

    // The next prepared answer (none when none is left). The text is copied
    // out rather than the optional moved: GCC 12 takes a moved optional<QString>
    // for uninitialised.
    static std::optional<QString> takeFront(std::deque<std::optional<QString>>& answers) {
        if (answers.empty() || !answers.front()) {
            if (!answers.empty()) answers.pop_front();
            return std::nullopt;
        }
        const QString text = *answers.front();
        answers.pop_front();
        return text;
    }

    std::optional<QString> openFileName(QWidget*, const FileFilter& filter,
                                        const QString& folder) override {
        openFilters.push_back(filter);
        openFolders.push_back(folder);
        return takeFront(openAnswers);
    }
    std::optional<QString> saveFileName(QWidget*, const SaveDialogRequest& request) override {
        saveFolders.push_back(request.folder);
        saveRequests.push_back(request);
        return takeFront(saveAnswers);
    }
    ProgramRun startAndWait(const QString& program, const QStringList& arguments,
                            QWidget* disable) override {
        // `disable` is the window that takes no input while the program runs.
        started.push_back({program, arguments, disable != nullptr});
        if (!programStarts) return {false, 0, QStringLiteral("起動できません")};
        if (whileRunning) {
            // Once: a command given meanwhile that starts a program runs it
            // to its end at once.
            auto meanwhile = std::move(whileRunning);
            whileRunning = nullptr;
            meanwhile();
        }
        return {true, exitCode, {}};
    }
    bool openDocument(const QString& path) override {
        documents.push_back(path);
        return documentOpens;
    }
    bool openUrl(const QString& url) override {
        urls.push_back(url);
        return true;
    }
};

}  // namespace zuv::ui::main
