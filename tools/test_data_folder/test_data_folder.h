// The folder a writer of test data (zuv-make-samples, zuv-make-layouts,
// zuv-make-sweep) writes its data files into, and what it may replace there.
//
// The files of a run are written whole into a folder of their own inside the
// output folder first (".PROGRAM-XXXXXX", made together with the output
// folder and the folders on its way where they are missing), and put under
// their names only when every one of them may be. A file that stands under
// the name of one to be written is replaced only when
//  - it holds the very bytes to be written (nothing is lost), or
//  - the folder's record ".zuv-written" gives it the length and CRC-32 it
//    has now: one of these writers wrote it there and it has not been
//    changed since.
// Anything else under the name (an engineer's data file that bears it, a
// file changed since a writer wrote it, a folder, a link), and any data file
// the run reads or its companion, is not replaced: nothing is written, and
// the refusal names each such file and why. The record lists each file the
// writers wrote that still holds what they wrote there, one line each: its
// CRC-32 (8 hexadecimal digits), its length in bytes and its name (code
// page 932, CR LF, as every file of the system).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/work_folder.h"

namespace zuv::test_data {

inline constexpr const char* kRecordName = ".zuv-written";

// The rule above, as the writers' --help gives it.
inline constexpr const char* kReplaceRuleHelp =
    "The files are written whole into a folder of their own inside OUTDIR\n"
    "first, and put in only when every one of them may be. A file already\n"
    "under the name of one to be written is replaced only when it holds the\n"
    "same bytes, or when OUTDIR/.zuv-written (the record of the files the\n"
    "writers of test data wrote there) gives it the length and CRC-32 it has:\n"
    "a file of someone else's or one changed since, a folder under the name,\n"
    "and a data file read or its companion are never replaced; then nothing\n"
    "is written, and each such file is named.\n";

class TestDataFolder {
  public:
    // `program` names the writer in the refusals and in its staging folder;
    // `inputs` are the data files the run reads.
    TestDataFolder(std::string program, std::filesystem::path folder,
                   std::vector<std::filesystem::path> inputs = {});
    // Removes the staging folder, and the folders made for the run when
    // nothing was put into them.
    ~TestDataFolder();
    TestDataFolder(const TestDataFolder&) = delete;
    TestDataFolder& operator=(const TestDataFolder&) = delete;

    // Why the output folder cannot take the files ("" when it can), as the
    // writers refuse it: "no folder to write into: " with the path and the
    // cause (outputFolderProblem), "; nothing was written". Nothing is made.
    std::string problem() const;
    // The folder the files are written into first; made at the first call,
    // with the output folder when it is missing. RuntimeError(FileError)
    // naming the folder and the cause when it cannot be made.
    const std::filesystem::path& stage();
    // Puts every file written into stage() under its name in the output
    // folder and records it, or, when any of them may not be, none:
    // RuntimeError(FileError) naming each file that stays and why.
    void publish();

  private:
    std::string program_;
    std::filesystem::path folder_;
    std::vector<std::filesystem::path> inputs_;
    std::filesystem::path stage_;
    MadeFolders made_;
};

}  // namespace zuv::test_data
