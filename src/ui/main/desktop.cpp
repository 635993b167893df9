#include "ui/main/desktop.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QProcess>
#include <QUrl>
#include <QWidget>

namespace zuv::ui::main {

namespace {
QString dialogFilter(const FileFilter& f) {
    // Qt reads the pattern from the parentheses of the display text; the
    // texts of the original already carry it ("ﾃﾞｰﾀ ﾌｧｲﾙ (*.zuv)").
    return f.text.contains(f.pattern) ? f.text : f.text + " (" + f.pattern + ")";
}
}  // namespace

std::optional<QString> QtDesktop::openFileName(QWidget* owner, const FileFilter& filter,
                                               const QString& initialFolder) {
    const QString file =
        QFileDialog::getOpenFileName(owner, QString(), initialFolder, dialogFilter(filter));
    if (file.isEmpty()) return std::nullopt;
    return file;
}

namespace {

// The save dialog Qt draws itself, with the note of the request under its
// boxes. A name the request refuses is handed back at once: the question
// about replacing a file of that name would come before the refusal, and
// asking it would say the name is fine to take.
class SaveDialog : public QFileDialog {
  public:
    SaveDialog(QWidget* owner, const SaveDialogRequest& request)
        : QFileDialog(owner, request.title, request.folder, dialogFilter(request.filter)),
          refused_(request.refused) {
        setOption(QFileDialog::DontUseNativeDialog);
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        if (!request.suggestedName.isEmpty()) selectFile(request.suggestedName);
        auto* grid = qobject_cast<QGridLayout*>(layout());
        if (!request.note.isEmpty() && grid) {
            auto* note = new QLabel(request.note, this);
            note->setObjectName(QStringLiteral("saveNote"));
            note->setWordWrap(true);
            grid->addWidget(note, grid->rowCount(), 0, 1, grid->columnCount());
        }
    }
    // The name handed back without Qt's own acceptance; empty otherwise.
    QString refusedName;

    void accept() override {
        const QString file = selectedFiles().value(0);
        if (refused_ && !file.isEmpty() && !QFileInfo(file).isDir() && refused_(file)) {
            refusedName = file;
            QDialog::accept();
            return;
        }
        QFileDialog::accept();
    }

  private:
    std::function<bool(const QString&)> refused_;
};

}  // namespace

std::optional<QString> QtDesktop::saveFileName(QWidget* owner, const SaveDialogRequest& request) {
    SaveDialog dialog(owner, request);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QString file =
        dialog.refusedName.isEmpty() ? dialog.selectedFiles().value(0) : dialog.refusedName;
    if (file.isEmpty()) return std::nullopt;
    return file;
}

ProgramRun QtDesktop::startAndWait(const QString& program, const QStringList& arguments,
                                   QWidget* disable) {
    ProgramRun run;
    QProcess process;
    // The program's own window takes the focus; its output is not ours.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(-1)) {
        run.error = process.errorString();
        return run;
    }
    run.started = true;
    if (disable) disable->setEnabled(false);
    // Window events (painting) go on while the program runs; the loop ends
    // as soon as the process has ended, whatever its exit code.
    if (process.state() != QProcess::NotRunning) {
        QEventLoop loop;
        QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        QObject::connect(&process, &QProcess::errorOccurred, &loop, [&loop, &process] {
            if (process.state() == QProcess::NotRunning) loop.quit();
        });
        if (process.state() != QProcess::NotRunning) loop.exec();
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : 0;
    if (disable) disable->setEnabled(true);
    return run;
}

bool QtDesktop::openDocument(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool QtDesktop::openUrl(const QString& url) { return QDesktopServices::openUrl(QUrl(url)); }

}  // namespace zuv::ui::main
