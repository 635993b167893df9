#include "ui/main/desktop.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QFileDialog>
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

std::optional<QString> QtDesktop::saveFileName(QWidget* owner, const FileFilter& filter,
                                               const QString& initialFolder,
                                               const QString& suggestedName) {
    QString start = initialFolder;
    if (!suggestedName.isEmpty()) start = QDir(initialFolder).filePath(suggestedName);
    const QString file =
        QFileDialog::getSaveFileName(owner, QString(), start, dialogFilter(filter));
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
