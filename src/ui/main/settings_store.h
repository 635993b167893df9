// The per-user settings store of the main program (texts by section and key
// under the application's name), kept by QSettings in an INI file in the
// user's XDG config folder: $XDG_CONFIG_HOME/Zuv_win/Zuv_win.conf, or
// ~/.config/Zuv_win/Zuv_win.conf. The recent-file list and the start-up
// update-check switch live there.
#pragma once

#include <QString>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class QSettings;

namespace zuv::ui::main {

class SettingsStore {
  public:
    // The store kept in `filePath` (created on the first write). A file that
    // is no settings file (a folder, a pipe, a device, or a file far larger
    // than settings make) is never opened: reading a pipe would wait for a
    // writer for ever, a device give bytes without end. The store then keeps
    // its texts for the run only, and every write fails saying why; so does
    // a write while the lock file "<file>.lock" that it takes is no file.
    explicit SettingsStore(const QString& filePath);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The file of `application` in the user's config folder.
    static QString defaultFilePath(const QString& application);

    // GetSetting: the text of (section, key), or `fallback` when absent.
    QString GetSetting(const QString& section, const QString& key,
                       const QString& fallback = QString()) const;
    // SaveSetting: stores the text at once; false when the file could not
    // be written (writeError() says why). The text stays readable for the
    // rest of the run either way.
    bool SaveSetting(const QString& section, const QString& key, const QString& value);
    // Why the last write failed; empty after a write that succeeded.
    QString writeError() const { return writeError_; }
    // GetAllSettings: every (key, text) of the section, in key order.
    std::vector<std::pair<QString, QString>> GetAllSettings(const QString& section) const;

    QString filePath() const;

  private:
    std::unique_ptr<QSettings> settings_;  // null when the file is no settings file
    QString path_;
    QString unusable_;                 // why the file is not used
    std::map<QString, QString> kept_;  // "section/key" -> text of a write refused
    QString writeError_;
};

// The start-up update-check switch from its stored text, converted as a
// Boolean: "True" (any letter case) is on, "False" off, a number is on
// unless it is 0; an absent key or any other text is off.
bool verCheckFromText(const QString& text);
// The text stored for the switch: "True" or "False".
QString verCheckText(bool on);

// Where a file stands in the recent list (OnRecentFilesList): the item
// number (1 to 4) of the first caption equal to it, exactly and with letter
// case; 4 and not found when no caption equals it.
struct RecentPosition {
    int npos = kRecentNotFound;
    bool found = false;
    static constexpr int kRecentNotFound = 4;
};
RecentPosition OnRecentFilesList(const std::vector<QString>& captions, const QString& fileName);

// WriteRecentFiles: moves the entries above `npos` down one and puts the file
// at the top ("RecentFile1"), so a listed file moves to the top and a new
// one pushes the fourth out.
void WriteRecentFiles(SettingsStore& store, const QString& fileName, int npos);

// GetRecentFiles: the stored entries in key order (at most five, as the menu
// has five items), or nothing when "RecentFile1" is empty or absent.
std::vector<QString> GetRecentFiles(const SettingsStore& store);

}  // namespace zuv::ui::main
