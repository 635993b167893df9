// What the main window asks of the desktop around it: the file dialogs,
// starting an outside program and waiting for its end, and opening a document
// or a web address with the application the desktop associates with it. The
// window talks only to this interface, so tests answer the dialogs and
// record the programs started.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace zuv::ui::main {

// A file dialog's filter: display text and pattern ("ﾃﾞｰﾀ ﾌｧｲﾙ (*.zuv)", "*.zuv").
struct FileFilter {
    QString text;
    QString pattern;
};

// What the save dialog shows and how it takes a name.
struct SaveDialogRequest {
    FileFilter filter;
    QString folder;         // where it starts
    QString suggestedName;  // the name it proposes; empty: none
    QString title;          // its title; empty: the platform's ("名前を付けて保存")
    QString note;           // why it asks for a name, shown in it; empty: none
    // A name the dialog hands back as soon as it is chosen, without asking
    // before an existing file of that name is replaced: the caller refuses
    // it (the shipped samples' folder).
    std::function<bool(const QString& path)> refused;
};

// How an outside program ended.
struct ProgramRun {
    bool started = false;  // false: the program is missing or could not be started
    int exitCode = 0;
    QString error;  // why it could not be started
};

class Desktop {
  public:
    virtual ~Desktop() = default;

    // The open dialog (the file must exist); nothing when it was cancelled.
    virtual std::optional<QString> openFileName(QWidget* owner, const FileFilter& filter,
                                                const QString& initialFolder) = 0;
    // The save dialog, asking before an existing file is overwritten but for
    // a name `request.refused` refuses; nothing when it was cancelled.
    virtual std::optional<QString> saveFileName(QWidget* owner,
                                                const SaveDialogRequest& request) = 0;

    // Starts `program` with `arguments` and waits for its end, letting the
    // window events run meanwhile; `disable`, when given, takes no input
    // until the program has ended.
    virtual ProgramRun startAndWait(const QString& program, const QStringList& arguments,
                                    QWidget* disable) = 0;

    // Opens a local file or a web address with its associated application;
    // false when the desktop reports a failure.
    virtual bool openDocument(const QString& path) = 0;
    virtual bool openUrl(const QString& url) = 0;
};

// The real desktop: Qt's file dialogs, QProcess and QDesktopServices. The
// save dialog is the one Qt draws itself, wherever the desktop offers its
// own: it shows the note of a request and refuses a name before it asks
// about replacing a file of that name.
class QtDesktop : public Desktop {
  public:
    std::optional<QString> openFileName(QWidget* owner, const FileFilter& filter,
                                        const QString& initialFolder) override;
    std::optional<QString> saveFileName(QWidget* owner, const SaveDialogRequest& request) override;
    ProgramRun startAndWait(const QString& program, const QStringList& arguments,
                            QWidget* disable) override;
    bool openDocument(const QString& path) override;
    bool openUrl(const QString& url) override;
};

}  // namespace zuv::ui::main
