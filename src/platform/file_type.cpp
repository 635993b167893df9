#include "platform/file_type.h"

#include <system_error>

#include "platform/runtime_error.h"
#include "platform/write_behind.h"

namespace fs = std::filesystem;

namespace zuv {

fs::file_type fileTypeOf(const fs::path& path) {
    WriteBehind::awaitFile(path);
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    if (!ec || st.type() == fs::file_type::not_found) return st.type();
    throw RuntimeError(ErrorKind::FileError,
                       "ファイル " + path.string() + " を調べられません（" + ec.message() + "）");
}

}  // namespace zuv
