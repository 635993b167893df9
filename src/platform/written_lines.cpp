#include "platform/written_lines.h"

#include <cstring>
#include <optional>

#include "platform/file_ops.h"
#include "platform/text_file.h"
#include "platform/write_behind.h"

namespace zuv {

namespace {
// The recorder of this thread, if one lives.
thread_local WrittenLines* tRecorder = nullptr;
// Where this thread notes its write instead, if anywhere.
thread_local WrittenLines::Note* tNote = nullptr;
}  // namespace

void LineTally::add(std::string_view bytes) {
    if (bytes.empty()) return;
    const char* const p = bytes.data();
    const std::size_t n = bytes.size();
    if (empty()) first_ = static_cast<unsigned char>(p[0]);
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

void LineTally::add(const LineTally& next) {
    if (next.empty()) return;
    if (empty()) first_ = next.first_;
    // As add(bytes) does: a CR that ended the text so far, and the LF that
    // begins `next`, were each counted as an end.
    if (last_ == '\r' && next.first_ == '\n') --ends_;
    ends_ += next.ends_;
    last_ = next.last_;
}

std::size_t LineTally::lines() const {
    if (empty()) return 0;
    return last_ == '\r' || last_ == '\n' ? ends_ : ends_ + 1;
}

WrittenLines::WrittenLines() : outer_(tRecorder) { tRecorder = this; }

WrittenLines::~WrittenLines() { tRecorder = outer_; }

bool WrittenLines::recording() { return tRecorder != nullptr || tNote != nullptr; }

WrittenLines* WrittenLines::current() { return tRecorder; }

WrittenLines::NoteInto::NoteInto(Note* note) : saved_(tNote) { tNote = note; }

WrittenLines::NoteInto::~NoteInto() { tNote = saved_; }

std::string WrittenLines::keyOf(const std::filesystem::path& file) { return normalKey(file); }

std::size_t WrittenLines::lines(const std::filesystem::path& file) const {
    WriteBehind::awaitFile(file);
    std::optional<Record> record;
    {
        std::lock_guard lock(mutex_);
        const auto found = records_.find(keyOf(file));
        if (found != records_.end()) record = found->second;
    }
    if (record && regularFileState(file) == record->identity &&
        static_cast<std::uintmax_t>(record->identity.size) <= kOwnFileMaxBytes)
        return record->tally.lines();
    return countTextLines(file);
}

namespace {
// Notes the write where this thread notes its writes, else records it in
// this thread's recorder, if one lives.
void noteOrRecord(const std::filesystem::path& file, const WrittenLines::Note& note) {
    if (tNote)
        *tNote = note;
    else if (tRecorder)
        tRecorder->take(file, note);
}
}  // namespace

void WrittenLines::replaced(const std::filesystem::path& file, std::string_view bytes,
                            const struct stat& written) {
    if (!recording()) return;
    noteOrRecord(file, Note{Note::Kind::Replaced, {}, fileStateOf(written), LineTally(bytes)});
}

void WrittenLines::appended(const std::filesystem::path& file, std::string_view bytes,
                            const struct stat& before, const struct stat& after) {
    if (!recording()) return;
    noteOrRecord(file, Note{Note::Kind::Appended, fileStateOf(before), fileStateOf(after),
                            LineTally(bytes)});
}

void WrittenLines::take(const std::filesystem::path& file, const Note& note) {
    switch (note.kind) {
        case Note::Kind::Nothing: return;
        case Note::Kind::Replaced: recordReplaced(file, note.after, note.tally); return;
        case Note::Kind::Appended:
            recordAppended(file, note.before, note.after, note.tally);
            return;
    }
}

void WrittenLines::recordReplaced(const std::filesystem::path& file, const FileState& written,
                                  const LineTally& tally) {
    std::lock_guard lock(mutex_);
    records_[keyOf(file)] = Record{written, tally};
}

void WrittenLines::recordAppended(const std::filesystem::path& file, const FileState& before,
                                  const FileState& after, const LineTally& tally) {
    std::lock_guard lock(mutex_);
    const std::string key = keyOf(file);
    auto found = records_.find(key);
    if (found != records_.end() && found->second.identity == before) {
        found->second.tally.add(tally);
        found->second.identity = after;
    } else if (before.size == 0) {
        records_[key] = Record{after, tally};
    } else if (found != records_.end()) {
        // Grown from a state not recorded here: counted from the file.
        records_.erase(found);
    }
}

}  // namespace zuv
