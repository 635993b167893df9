// The work folder: where the programs put what they write (reports, figures,
// CSV files, the hand-over to the settlement program) and where the
// settlement program and the report viewer look for it. Both programs choose
// it by the same rule, so they meet in the same folder:
//   - the program folder, when it is writable (a build tree or a portable
//     install);
//   - otherwise the per-user folder "zuv" under $XDG_DATA_HOME, or under
//     ~/.local/share when that variable is unset or not absolute.
// The shipped tables are always read from the program folder.
#pragma once

#include <filesystem>
#include <string>

namespace zuv {

// The name of the per-user folder under the data home.
inline constexpr const char* kUserFolderName = "zuv";

// True when a file can be created (and removed again) in `folder`.
bool isWritableFolder(const std::filesystem::path& folder);

// The per-user data folder from the environment values given (either may be
// empty): $XDG_DATA_HOME/zuv when xdgDataHome is an absolute path, else
// home/.local/share/zuv. Empty when neither is usable.
std::filesystem::path userDataFolder(const std::string& xdgDataHome, const std::string& home);

// The work folder for a program in `programFolder`, by the rule above, using
// the process's environment. A per-user folder is created when it is chosen.
// RuntimeError(FileError) when no folder can be used.
std::filesystem::path chooseWorkFolder(const std::filesystem::path& programFolder);

// The same with the environment values given, for tests.
std::filesystem::path chooseWorkFolder(const std::filesystem::path& programFolder,
                                       const std::string& xdgDataHome, const std::string& home);

}  // namespace zuv
