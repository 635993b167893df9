#include "ui/platform/single_instance.h"

#include <QFileInfo>

#include <QDir>
#include <QStandardPaths>

namespace zuv::ui {

QString instanceLockPath(const QString& name) {
    // $XDG_RUNTIME_DIR, or Qt's private per-user stand-in for it when the
    // session has none (never a folder shared by all users).
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return QDir(dir).filePath(name + QStringLiteral(".lock"));
}

SingleInstance::SingleInstance(const QString& lockPath)
    : lock_(std::make_unique<QLockFile>(lockPath)), lockPath_(lockPath) {
    // Never stale by age: only a lock whose process has ended is taken over.
    lock_->setStaleLockTime(0);
    first_ = lock_->tryLock(0);
    heldByAnother_ = !first_ && lock_->error() == QLockFile::LockFailedError;
}

SingleInstance::~SingleInstance() {
    if (first_) lock_->unlock();
}

bool checkSingleInstance(const SingleInstance& instance, Prompt& prompt) {
    if (instance.isFirst()) return true;
    if (instance.heldByAnother()) {
        prompt.ask({PromptIcon::Critical, PromptButtons::Ok, "ロードエラー",
                    "このアプリケーションは既に起動しています。", 1});
        return false;
    }
    // No other copy was found: the lock file itself could not be made (its
    // folder missing or not taking files). Telling "already running" would
    // send the engineer looking for a program that does not run.
    const QString folder = QFileInfo(instance.lockPath()).absolutePath();
    std::string text = "起動中のアプリケーションを確認するためのファイルを作成できません。\r";
    text += instance.lockPath().toStdString();
    text += "\rフォルダ " + folder.toStdString() +
            " が存在するか、書き込みできるかを確認してください。";
    prompt.ask({PromptIcon::Critical, PromptButtons::Ok, "ロードエラー", text, 1});
    return false;
}

}  // namespace zuv::ui
