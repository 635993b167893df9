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
    const char* const p = bytes.data();
    const std::size_t n = bytes.size();
    // A CR that ended the text so far is the first half of a CR LF pair now.
    if (last_ == '\r' && p[0] == '\n') --ends_;
    // A line ends at every LF and at every CR that no LF follows (a CR LF
    // pair is counted at its LF). Sixteen bytes are compared at once, each
    // with the byte after it; each lane of `counts` adds up the ends met in
    // it, for at most 255 blocks before the lanes are summed.
    using Block = unsigned char __attribute__((vector_size(16)));
    const Block lf = Block{} + static_cast<unsigned char>('\n');
    const Block cr = Block{} + static_cast<unsigned char>('\r');
    std::size_t ends = 0;
    std::size_t i = 0;
    while (i + 17 <= n) {
        Block counts{};
        for (int k = 0; k < 255 && i + 17 <= n; ++k, i += 16) {
            Block here;
            Block next;
            std::memcpy(&here, p + i, 16);
            std::memcpy(&next, p + i + 1, 16);
            const Block isEnd =
                reinterpret_cast<Block>(here == lf) |
                (reinterpret_cast<Block>(here == cr) & ~reinterpret_cast<Block>(next == lf));
            counts -= isEnd;  // a lane that matched is 0xFF, i.e. minus one
        }
        for (int lane = 0; lane < 16; ++lane) ends += counts[lane];
    }
    for (; i < n; ++i)
        if (p[i] == '\n' || (p[i] == '\r' && (i + 1 == n || p[i + 1] != '\n'))) ++ends;
    ends_ += ends;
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
