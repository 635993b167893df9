// What stands at a path a user or a folder gave, examined without an
// exception of another kind than the system's own.
#pragma once

#include <sys/types.h>

#include <filesystem>

namespace zuv {

// One look at what stands at a path, links followed (the system's stat): the
// error number of the look (0 when something stands there) and then the kind
// of thing it is (the mode's file type bits). A caller that looked once
// passes the look on to the checks and reads of the same path below instead
// of having each of them look again.
struct PathLook {
    int error = 0;
    mode_t mode = 0;
};
// The look at `path` now, after the writes this thread handed over for it.
PathLook lookAt(const std::filesystem::path& path);
// The look at `path` without waiting for any write (for a caller that
// waited for the writes of its whole folder already).
PathLook lookAtNow(const std::filesystem::path& path);

// What stands at `path`, links followed: file_type::not_found when nothing
// does (nor a folder on the way). A path that cannot be examined (a folder on
// the way that may not be searched, a link loop, a name too long) is
// RuntimeError(FileError) naming it and the cause.
std::filesystem::file_type fileTypeOf(const std::filesystem::path& path);
// The same from a look already taken at `path`.
std::filesystem::file_type fileTypeOf(const std::filesystem::path& path, const PathLook& look);

}  // namespace zuv
