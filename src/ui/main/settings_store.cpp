#include "ui/main/settings_store.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>

#include "ui/main/app_identity.h"

namespace zuv::ui::main {

namespace {
QString keyPath(const QString& section, const QString& key) { return section + '/' + key; }
QString recentKey(int n) { return QString::fromUtf8(kKeyRecentPrefix) + QString::number(n); }

// The settings are a handful of lines (four recent files and a switch).
constexpr off_t kSettingsMaxBytes = 1 << 20;

// Why the file at `path` (a link followed) is no settings file, or empty
// when it is one or when nothing stands there yet (the first write makes it).
QString unusableSettingsFile(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
    if (S_ISDIR(st.st_mode)) return QStringLiteral("同じ名前のフォルダがあります。");
    if (!S_ISREG(st.st_mode))
        return QStringLiteral("通常のファイルではありません（パイプ、装置など）。");
    if (st.st_size > kSettingsMaxBytes)
        return QStringLiteral("ファイルが大きすぎます（%1 バイトまで）。").arg(kSettingsMaxBytes);
    return {};
}
}  // namespace

SettingsStore::SettingsStore(const QString& filePath)
    : path_(filePath), unusable_(unusableSettingsFile(filePath)) {
    if (unusable_.isEmpty())
        settings_ = std::make_unique<QSettings>(filePath, QSettings::IniFormat);
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::defaultFilePath(const QString& application) {
    // GenericConfigLocation is $XDG_CONFIG_HOME, else ~/.config.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(application + '/' + application + QStringLiteral(".conf"));
}

QString SettingsStore::GetSetting(const QString& section, const QString& key,
                                  const QString& fallback) const {
    if (const auto it = kept_.find(keyPath(section, key)); it != kept_.end()) return it->second;
    if (!settings_) return fallback;
    const QVariant v = settings_->value(keyPath(section, key));
    return v.isValid() ? v.toString() : fallback;
}

bool SettingsStore::SaveSetting(const QString& section, const QString& key, const QString& value) {
    // A write takes the lock file "<file>.lock" first, and reads one that
    // stands there to see whether its holder still runs: a pipe under that
    // name would hold the write, and the window, for ever. Such a write is
    // not handed to the file at all (a change left pending would be written
    // when the store ends); the text is kept for the run.
    QString refused = unusable_;
    if (refused.isEmpty()) {
        const QString lock = path_ + QStringLiteral(".lock");
        struct stat st {};
        if (::stat(QFile::encodeName(lock).constData(), &st) == 0 && !S_ISREG(st.st_mode))
            refused =
                QStringLiteral("ロックファイル ") + lock +
                QStringLiteral(" が通常のファイルではありません（フォルダ、パイプ、装置など）。");
    }
    if (!refused.isEmpty()) {
        kept_[keyPath(section, key)] = value;
        writeError_ = refused;
        return false;
    }
    kept_.erase(keyPath(section, key));
    settings_->setValue(keyPath(section, key), value);
    settings_->sync();
    switch (settings_->status()) {
        case QSettings::NoError: writeError_.clear(); return true;
        case QSettings::AccessError:
            writeError_ = QStringLiteral(
                "ファイルまたはフォルダに書き込めません（書き込みが許可されていないか、"
                "フォルダを作れません）。");
            break;
        case QSettings::FormatError:
            writeError_ = QStringLiteral("ファイルの内容を設定として読み取れません。");
            break;
    }
    return false;
}

std::vector<std::pair<QString, QString>> SettingsStore::GetAllSettings(
    const QString& section) const {
    std::map<QString, QString> merged;
    if (settings_) {
        settings_->beginGroup(section);
        for (const QString& key : settings_->childKeys())
            merged[key] = settings_->value(key).toString();
        settings_->endGroup();
    }
    // The texts kept for the run over those of the file.
    const QString prefix = section + '/';
    for (const auto& [path, value] : kept_)
        if (path.startsWith(prefix) && !path.mid(prefix.size()).contains('/'))
            merged[path.mid(prefix.size())] = value;
    return {merged.begin(), merged.end()};
}

QString SettingsStore::filePath() const { return settings_ ? settings_->fileName() : path_; }

bool verCheckFromText(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) return false;
    bool isNumber = false;
    const double v = t.toDouble(&isNumber);
    return isNumber && v != 0.0;
}

QString verCheckText(bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); }

RecentPosition OnRecentFilesList(const std::vector<QString>& captions, const QString& fileName) {
    for (int n = 1; n <= kRecentMax && n <= int(captions.size()); ++n)
        if (captions[n - 1] == fileName) return {n, true};
    return {};
}

void WriteRecentFiles(SettingsStore& store, const QString& fileName, int npos) {
    const QString section = QString::fromUtf8(kSectionRecent);
    for (int n = npos - 1; n >= 1; --n) {
        const QString value = store.GetSetting(section, recentKey(n));
        if (!value.isEmpty()) store.SaveSetting(section, recentKey(n + 1), value);
    }
    store.SaveSetting(section, recentKey(1), fileName);
}

std::vector<QString> GetRecentFiles(const SettingsStore& store) {
    const QString section = QString::fromUtf8(kSectionRecent);
    std::vector<QString> files;
    if (store.GetSetting(section, recentKey(1)).isEmpty()) return files;
    // Key order as the list shows it: RecentFile1, RecentFile2, ...
    auto all = store.GetAllSettings(section);
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
        return a.first.size() != b.first.size() ? a.first.size() < b.first.size()
                                                : a.first < b.first;
    });
    for (const auto& [key, value] : all)
        if (int(files.size()) < kRecentMax + 1) files.push_back(value);
    return files;
}

}  // namespace zuv::ui::main
