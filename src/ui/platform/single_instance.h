// One running copy of a program per user: a lock file in the user's runtime
// folder ($XDG_RUNTIME_DIR, else a private per-user folder), held for the
// life of the process. A lock left behind by a process that has died is taken
// over, so a crash never blocks the next start.
#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

#include "platform/prompt.h"

namespace zuv::ui {

// The lock file of program `name` in the user's runtime folder.
QString instanceLockPath(const QString& name);

class SingleInstance {
  public:
    // Tries to take the lock at `lockPath`; `isFirst` tells whether it got it.
    explicit SingleInstance(const QString& lockPath);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    bool isFirst() const { return first_; }
    // Whether another running copy holds the lock (and not some failure to
    // take it, such as a runtime folder that does not exist or take files).
    bool heldByAnother() const { return heldByAnother_; }
    const QString& lockPath() const { return lockPath_; }

  private:
    std::unique_ptr<QLockFile> lock_;
    QString lockPath_;
    bool first_ = false;
    bool heldByAnother_ = false;
};

// The refusal of a second instance: the critical box "このアプリケーションは
// 既に起動しています。" titled "ロードエラー" with an OK button. A lock that
// could not be taken for another reason is told as that, naming the lock
// file. Returns true when this is the first instance; after false the caller
// ends the program.
bool checkSingleInstance(const SingleInstance& instance, Prompt& prompt);

}  // namespace zuv::ui
