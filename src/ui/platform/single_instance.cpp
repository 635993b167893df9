#include "ui/platform/single_instance.h"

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
    : lock_(std::make_unique<QLockFile>(lockPath)) {
    // Never stale by age: only a lock whose process has ended is taken over.
    lock_->setStaleLockTime(0);
    first_ = lock_->tryLock(0);
}

SingleInstance::~SingleInstance() {
    if (first_) lock_->unlock();
}

bool checkSingleInstance(const SingleInstance& instance, Prompt& prompt) {
    if (instance.isFirst()) return true;
    prompt.ask({PromptIcon::Critical, PromptButtons::Ok, "ロードエラー",
                "このアプリケーションは既に起動しています。", 1});
    return false;
}

}  // namespace zuv::ui
