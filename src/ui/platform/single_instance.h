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

  private:
    std::unique_ptr<QLockFile> lock_;
    bool first_ = false;
};

// The refusal of a second instance: the critical box "このアプリケーションは
// 既に起動しています。" titled "ロードエラー" with an OK button. Returns true
// when this is the first instance; after false the caller ends the program.
bool checkSingleInstance(const SingleInstance& instance, Prompt& prompt);

}  // namespace zuv::ui
