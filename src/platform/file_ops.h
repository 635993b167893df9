// Folder and file services: deleting by a wildcard pattern, finding a file
// whatever the letter case of its name, and saving a user's file atomically.
// Patterns and names compare ASCII letters case-insensitively ("K*.PDT"
// matches "k1.pdt" and "K2.PDT"), as the original's file system did.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuv {

// Wildcard match of a file name (UTF-8): "*" any run of characters, "?" one
// character; ASCII letters compare without case.
bool matchPattern(std::string_view name, std::string_view pattern);

// The regular files of `folder` whose names match `pattern`, sorted by name
// (the original's Dir loop). A missing folder lists nothing.
std::vector<std::filesystem::path> listMatching(const std::filesystem::path& folder,
                                                std::string_view pattern);

// Deletes the regular files of `folder` (not its sub-folders) whose names
// match `pattern`. Returns how many were deleted. A missing folder deletes
// nothing; a file that cannot be deleted is RuntimeError(FileError).
int deleteMatching(const std::filesystem::path& folder, std::string_view pattern);

// The file in `folder` whose name equals `name` apart from letter case, or
// nothing. An exact match is preferred when several differ only in case.
std::optional<std::filesystem::path> findCaseInsensitive(const std::filesystem::path& folder,
                                                         std::string_view name);

// The companion of `file` with extension `ext` ("zud", with or without the
// dot): an existing file in the same folder whose name matches the base
// name + ext apart from case, else the path with the extension replaced
// (lower-level callers decide what a missing companion means).
std::filesystem::path companionPath(const std::filesystem::path& file, std::string_view ext);

// How far a completed write is carried before the call returns. Either way
// the target is replaced only by a whole file (a temporary file renamed over
// it), so no reader ever sees half of one.
enum class Durability {
    // The bytes and the rename are on the disk (fsync of the file and of its
    // folder): a user's files, which exist nowhere else.
    Durable,
    // Left to the operating system's write-back: the outputs of a
    // calculation (reports, figures, check files), which the next calculation
    // writes anew. Saves two disk flushes per file.
    Replaceable,
};

// Writes `bytes` to `target` through a temporary file in the same folder,
// flushed to disk and renamed over the target only when the whole write
// succeeded, so a crash leaves the old or the new file whole; on failure
// the temporary file is removed, the target is left as it was and
// RuntimeError(FileError) names the target.
void saveAtomically(const std::filesystem::path& target, std::string_view bytes,
                    Durability durability = Durability::Durable);

}  // namespace zuv
