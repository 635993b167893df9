#include "platform/written_lines.h"

#include <sys/stat.h>

#include <cstring>
#include <optional>

#include "platform/text_file.h"
#include "platform/write_behind.h"

namespace zuv {

namespace {
// The recorder of this thread, if one lives.
thread_local WrittenLines* tRecorder = nullptr;
}  // namespace

void LineTally::add(std::string_view bytes) {
    if (bytes.empty()) return;
    const char* const begin = bytes.data();
    const char* const end = begin + bytes.size();
    // A CR that ended the text so far is the first half of a CR LF pair now.
    if (last_ == '\r' && *begin == '\n') --ends_;
    const auto next = [&](const char* p, char c) {
        return static_cast<const char*>(std::memchr(p, c, static_cast<std::size_t>(end - p)));
    };
    for (const char* p = begin; (p = next(p, '\n')); ++p) ++ends_;
    for (const char* p = begin; (p = next(p, '\r')); ++p)
        if (p + 1 == end || p[1] != '\n') ++ends_;
    last_ = static_cast<unsigned char>(bytes.back());
}

std::size_t LineTally::lines() const {
    if (empty()) return 0;
    return last_ == '\r' || last_ == '\n' ? ends_ : ends_ + 1;
}

WrittenLines::WrittenLines() : outer_(tRecorder) { tRecorder = this; }

WrittenLines::~WrittenLines() { tRecorder = outer_; }

bool WrittenLines::recording() { return tRecorder != nullptr; }

WrittenLines* WrittenLines::current() { return tRecorder; }

WrittenLines::RecordInto::RecordInto(WrittenLines* recorder) : saved_(tRecorder) {
    tRecorder = recorder;
}

WrittenLines::RecordInto::~RecordInto() { tRecorder = saved_; }

bool WrittenLines::Identity::operator==(const Identity& o) const {
    return device == o.device && inode == o.inode && size == o.size &&
           changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
}

WrittenLines::Identity WrittenLines::identityOf(const struct stat& st) {
    return Identity{st.st_dev, st.st_ino, st.st_size, st.st_mtim};
}

std::string WrittenLines::keyOf(const std::filesystem::path& file) {
    return file.lexically_normal().native();
}

std::size_t WrittenLines::lines(const std::filesystem::path& file) const {
    WriteBehind::awaitFile(file);
    std::optional<Record> record;
    {
        std::lock_guard lock(mutex_);
        const auto found = records_.find(keyOf(file));
        if (found != records_.end()) record = found->second;
    }
    struct stat st {};
    if (record && ::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        static_cast<std::uintmax_t>(st.st_size) <= kOwnFileMaxBytes &&
        identityOf(st) == record->identity)
        return record->tally.lines();
    return countTextLines(file);
}

void WrittenLines::replaced(const std::filesystem::path& file, std::string_view bytes,
                            const struct stat& written) {
    if (!tRecorder) return;
    Record record{identityOf(written), LineTally(bytes)};
    std::lock_guard lock(tRecorder->mutex_);
    tRecorder->records_[keyOf(file)] = record;
}

void WrittenLines::appended(const std::filesystem::path& file, std::string_view bytes,
                            const struct stat& before, const struct stat& after) {
    if (!tRecorder) return;
    std::lock_guard lock(tRecorder->mutex_);
    auto& records = tRecorder->records_;
    const std::string key = keyOf(file);
    auto found = records.find(key);
    if (found != records.end() && found->second.identity == identityOf(before)) {
        found->second.tally.add(bytes);
        found->second.identity = identityOf(after);
    } else if (before.st_size == 0) {
        records[key] = Record{identityOf(after), LineTally(bytes)};
    } else if (found != records.end()) {
        // Grown from a state not recorded here: counted from the file.
        records.erase(found);
    }
}

}  // namespace zuv
