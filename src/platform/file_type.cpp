#include "platform/file_type.h"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#include "platform/runtime_error.h"
#include "platform/write_behind.h"

namespace fs = std::filesystem;

namespace zuv {

PathLook lookAtNow(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {errno != 0 ? errno : EIO, 0};
    return {0, st.st_mode};
}

PathLook lookAt(const fs::path& path) {
    WriteBehind::awaitFile(path);
    return lookAtNow(path);
}

fs::file_type fileTypeOf(const fs::path& path) { return fileTypeOf(path, lookAt(path)); }

fs::file_type fileTypeOf(const fs::path& path, const PathLook& look) {
    // The kinds as the standard library's status names them.
    if (look.error == 0) {
        const mode_t m = look.mode;
        if (S_ISREG(m)) return fs::file_type::regular;
        if (S_ISDIR(m)) return fs::file_type::directory;
        if (S_ISCHR(m)) return fs::file_type::character;
        if (S_ISBLK(m)) return fs::file_type::block;
        if (S_ISFIFO(m)) return fs::file_type::fifo;
        if (S_ISLNK(m)) return fs::file_type::symlink;
        if (S_ISSOCK(m)) return fs::file_type::socket;
        return fs::file_type::unknown;
    }
    // Nothing there, nor a folder on the way.
    if (look.error == ENOENT || look.error == ENOTDIR) return fs::file_type::not_found;
    throw RuntimeError(ErrorKind::FileError,
                       "ファイル " + path.string() + " を調べられません（" +
                           std::error_code(look.error, std::generic_category()).message() + "）");
}

}  // namespace zuv
