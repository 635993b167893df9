/*
 * Publishes a writer's test data files into an output folder without replacing files it does not
 * own. stage() makes a hidden folder inside the output folder, and the writer puts every file
 * there. publish() then checks each staged name against the run's inputs and their companions,
 * against the bytes already there, and against the record of earlier writes, and refuses the whole
 * set if any name fails. Otherwise it records the new contents, renames each staged file into
 * place, and rewrites the record to hold only what each file now has. The destructor removes the
 * staging folder and any folders made for the run that stayed empty.
 */
#include "test_data_folder.h"

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/file_ops.h"
#include "platform/runtime_error.h"
#include "platform/save_journal.h"
#include "platform/text_file.h"

namespace zuv::test_data {

namespace fs = std::filesystem;

namespace {

// What the record gives each name: the contents a writer put there.
using Record = std::map<std::string, std::vector<ContentId>>;

// A missing record gives an empty map. Because symlink_status is used, a dangling link under the
// record's name counts as present and fails to read. A name on several lines collects several
// content ids.
Record readRecord(const fs::path& file) {
    Record record;
    if (!fs::exists(fs::symlink_status(file))) return record;
    std::vector<std::string> lines;
    try {
        lines = readTextLines(file);
    } catch (const RuntimeError& e) {
        throw RuntimeError(ErrorKind::FileError,
                           file.string() +
                               ": the record of the files written here cannot be read (" +
                               e.what() + "); nothing was written");
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        unsigned crc = 0;
        long long size = 0;
        int used = 0;
        // The byte count in `used` must stop short of the line's end, so a name follows the CRC
        // and length. A negative length also rejects the line.
        if (std::sscanf(lines[i].c_str(), "%8x %lld %n", &crc, &size, &used) != 2 || used == 0 ||
            size < 0 || static_cast<std::size_t>(used) >= lines[i].size())
            throw RuntimeError(ErrorKind::BadData,
                               file.string() + ": line " + std::to_string(i + 1) +
                                   " is no line of a record of the files written here "
                                   "(someone else's file under its name?); nothing was written");
        // The name is the rest of the line after the separating spaces, so inner spaces are kept:
        // "0000abcd 12 a b.dat" records {12, 0xabcd} under "a b.dat".
        record[lines[i].substr(static_cast<std::size_t>(used))].push_back({size, crc});
    }
    return record;
}

void writeRecord(const fs::path& file, const Record& record) {
    TextFileWriter w(file);
    for (const auto& [name, ids] : record)
        for (const ContentId& id : ids) {
            char head[40];
            // Writes the form readRecord parses: eight hex digits, the length, one space, then the
            // name.
            std::snprintf(head, sizeof head, "%08" PRIx32 " %lld ", id.crc, id.size);
            w.writeLine(head + name);
        }
    w.close();
}

// Any error, such as a missing path, counts as not the same file.
bool sameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    return fs::equivalent(a, b, ec) && !ec;
}

}  // namespace

TestDataFolder::TestDataFolder(std::string program, fs::path folder, std::vector<fs::path> inputs)
    : program_(std::move(program)), folder_(std::move(folder)), inputs_(std::move(inputs)) {}

TestDataFolder::~TestDataFolder() {
    std::error_code ec;
    if (!stage_.empty()) fs::remove_all(stage_, ec);
    made_.removeEmpty();
}

std::string TestDataFolder::problem() const {
    const std::string why = outputFolderProblem(folder_);
    return why.empty() ? why : "no folder to write into: " + why + "; nothing was written";
}

const fs::path& TestDataFolder::stage() {
    if (!stage_.empty()) return stage_;
    made_.make(folder_);
    // mkdtemp replaces the XXXXXX in place, so after the call `pattern` holds the path of the
    // folder it made.
    std::string pattern = (folder_ / ("." + program_ + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data()))
        throw RuntimeError(ErrorKind::FileError,
                           folder_.string() + ": no folder can be made in it to write into (" +
                               std::generic_category().message(errno) + "); nothing was written");
    stage_ = pattern;
    return stage_;
}

void TestDataFolder::publish() {
    const fs::path recordFile = folder_ / kRecordName;
    Record record = readRecord(recordFile);
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(stage()))
        names.push_back(e.path().filename().string());
    // Sorting fixes the order of the refusal list and of the renames.
    std::sort(names.begin(), names.end());

    // Why the file standing under `name` stays as it is ("" when it may go).
    auto whyKept = [&](const std::string& name) -> std::string {
        const fs::path target = folder_ / name;
        for (const fs::path& input : inputs_) {
            // Inputs are matched by file identity, before any existence check, so a file read
            // under another path is still protected.
            if (sameFile(target, input)) return "is a data file this run reads";
            if (sameFile(target, companionPath(input, "zud")))
                return "is the companion of " + input.string() + ", a data file this run reads";
        }
        std::error_code ec;
        const fs::file_status st = fs::symlink_status(target, ec);
        if (st.type() == fs::file_type::not_found) return "";
        if (!fs::is_regular_file(st))
            return "something other than a file stands under the name (a folder or a link)";
        try {
            // Identical bytes mean nothing is lost. A read failure keeps the file, with the cause
            // as the reason.
            if (readFileBytes(target, kOwnFileMaxBytes) ==
                readFileBytes(stage_ / name, kOwnFileMaxBytes))
                return "";
        } catch (const RuntimeError& e) { return std::string("cannot be read (") + e.what() + ")"; }
        const ContentId now = contentIdOfFile(target);
        // Indexing with [] adds an empty entry for an unrecorded name. That entry is filled later,
        // because every staged name is pushed after the checks.
        for (const ContentId& written : record[name])
            if (written == now) return "";
        return "holds other contents than " + program_ +
               " writes now, and not those a writer of test data wrote there (as " +
               recordFile.string() + " gives them): someone else's file, or one changed since";
    };
    std::string kept;
    for (const std::string& name : names)
        if (const std::string why = whyKept(name); !why.empty())
            kept += "\n  " + (folder_ / name).string() + ": " + why;
    if (!kept.empty())
        throw RuntimeError(ErrorKind::FileError,
                           "nothing was written into " + folder_.string() +
                               ": it holds files under the names of those to be written that are "
                               "not to be replaced:" +
                               kept + "\nmove them away, or write into another folder");

    // The record names what is put in before it stands there, so that a run
    // stopped between two files leaves every file recorded.
    for (const std::string& name : names) record[name].push_back(contentIdOfFile(stage_ / name));
    writeRecord(recordFile, record);
    for (const std::string& name : names) {
        std::error_code ec;
        // If a rename fails, the files already moved stay in place, and the record written above
        // still lists them.
        fs::rename(stage_ / name, folder_ / name, ec);
        if (ec)
            throw RuntimeError(
                ErrorKind::FileError,
                (folder_ / name).string() + ": cannot be written (" + ec.message() + ")");
    }
    // Then only what each file holds.
    Record now;
    // At most one id per name survives: the one matching the file's current contents. Names whose
    // file matches none of their ids are dropped from the record.
    for (const auto& [name, ids] : record) {
        const ContentId held = contentIdOfFile(folder_ / name);
        for (const ContentId& id : ids)
            if (id == held) {
                now[name] = {id};
                break;
            }
    }
    writeRecord(recordFile, now);
}

}  // namespace zuv::test_data
