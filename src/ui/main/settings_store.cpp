#include "ui/main/settings_store.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>

#include "ui/main/app_identity.h"

namespace zuv::ui::main {

namespace {
QString keyPath(const QString& section, const QString& key) { return section + '/' + key; }
QString recentKey(int n) { return QString::fromUtf8(kKeyRecentPrefix) + QString::number(n); }
}  // namespace

SettingsStore::SettingsStore(const QString& filePath)
    : settings_(std::make_unique<QSettings>(filePath, QSettings::IniFormat)) {}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::defaultFilePath(const QString& application) {
    // GenericConfigLocation is $XDG_CONFIG_HOME, else ~/.config.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(application + '/' + application + QStringLiteral(".conf"));
}

QString SettingsStore::GetSetting(const QString& section, const QString& key,
                                  const QString& fallback) const {
    const QVariant v = settings_->value(keyPath(section, key));
    return v.isValid() ? v.toString() : fallback;
}

bool SettingsStore::SaveSetting(const QString& section, const QString& key, const QString& value) {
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
    std::vector<std::pair<QString, QString>> all;
    settings_->beginGroup(section);
    for (const QString& key : settings_->childKeys())
        all.emplace_back(key, settings_->value(key).toString());
    settings_->endGroup();
    return all;
}

QString SettingsStore::filePath() const { return settings_->fileName(); }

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
