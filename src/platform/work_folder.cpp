#include "platform/work_folder.h"

#include <unistd.h>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "platform/runtime_error.h"

namespace fs = std::filesystem;

namespace zuv {

bool isWritableFolder(const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return false;
    // access() alone is not enough (read-only mounts, ACLs): try a real file.
    const fs::path probe =
        folder / (".zuv-write-test-" + std::to_string(static_cast<long>(::getpid())));
    {
        std::ofstream f(probe, std::ios::binary | std::ios::trunc);
        if (!f) return false;
        f << 'x';
        if (!f.flush()) {
            f.close();
            fs::remove(probe, ec);
            return false;
        }
    }
    fs::remove(probe, ec);
    return true;
}

fs::path userDataFolder(const std::string& xdgDataHome, const std::string& home) {
    // The XDG rule: a relative $XDG_DATA_HOME is invalid and is ignored.
    if (!xdgDataHome.empty() && fs::path(xdgDataHome).is_absolute())
        return fs::path(xdgDataHome) / kUserFolderName;
    if (!home.empty()) return fs::path(home) / ".local" / "share" / kUserFolderName;
    return {};
}

fs::path chooseWorkFolder(const fs::path& programFolder, const std::string& xdgDataHome,
                          const std::string& home) {
    if (isWritableFolder(programFolder)) return programFolder;
    const fs::path user = userDataFolder(xdgDataHome, home);
    if (user.empty())
        throw RuntimeError(ErrorKind::FileError,
                           "作業フォルダがありません: プログラムのフォルダ " +
                               programFolder.string() +
                               " に書き込めず、XDG_DATA_HOME も HOME も設定されていません");
    std::error_code ec;
    fs::create_directories(user, ec);
    if (!isWritableFolder(user))
        throw RuntimeError(ErrorKind::FileError, "作業フォルダがありません: プログラムのフォルダ " +
                                                     programFolder.string() + " にも " +
                                                     user.string() + " にも書き込めません");
    return user;
}

fs::path chooseWorkFolder(const fs::path& programFolder) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    return chooseWorkFolder(programFolder, xdg ? xdg : "", home ? home : "");
}

}  // namespace zuv
