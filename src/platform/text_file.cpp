#include "platform/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/file_ops.h"
#include "platform/runtime_error.h"
#include "platform/vb_number.h"
#include "platform/write_behind.h"
#include "platform/written_lines.h"

namespace zuv {

namespace {

// The byte buffers of the writers that have closed, kept for the next
// writers of the thread: a calculation writes hundreds of files one after
// another, and a buffer that has grown to hold one report serves the next
// instead of growing anew (each growth copies what was collected into fresh
// memory, which the system must first provide page by page).
class SpareBuffers {
  public:
    // One of the thread's own, else one of its writes done behind it.
    std::string take() {
        if (spare_.empty()) return WriteBehind::takeSpare();
        std::string s = std::move(spare_.back());
        spare_.pop_back();
        return s;
    }
    // Takes the buffer of `s`, which is left empty.
    void giveBack(std::string& s) {
        std::string buffer = std::move(s);
        s = std::string();
        if (!worthKeepingAsSpare(buffer) || spare_.size() >= kKept) return;
        buffer.clear();
        spare_.push_back(std::move(buffer));
    }

  private:
    static constexpr std::size_t kKept = 4;  // a report and the figures it draws, open at once
    std::vector<std::string> spare_;
};

thread_local SpareBuffers tSpareBuffers;

// Kept out of the writing calls, which a report makes for every field and
// line: they stay short without the message's making.
[[noreturn, gnu::noinline, gnu::cold]] void throwClosed(const std::filesystem::path& path) {
    throw RuntimeError(ErrorKind::FileError, "ファイルは閉じられています: " + path.string());
}

// CR LF, byte by byte: no call for two bytes.
void appendLineEnd(std::string& bytes) {
    bytes.push_back('\r');
    bytes.push_back('\n');
}

// Why `path` could not be opened, from the error `why` of the open: the
// system's reason, but for a link that leads nowhere, which the folder lists
// as a file, said as such with where it leads.
std::string openFailure(const std::filesystem::path& path, int why) {
    struct stat st {};
    if (why == ENOENT && ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        std::error_code ec;
        const std::filesystem::path to = std::filesystem::read_symlink(path, ec);
        return "リンク先 " + (ec ? std::string("?") : to.string()) + " がありません";
    }
    return std::strerror(why);
}

// Adds `bytes` to the end of `path` in one write (creating it when missing).
void appendWhole(const std::filesystem::path& path, const std::string& bytes) {
    const auto fail = [&](const char* why) {
        throw RuntimeError(ErrorKind::FileError,
                           "ファイル " + path.string() + " に追記できません（" + why + "）");
    };
    // Only a regular file in the folder itself: never through a link planted
    // under the file's name (which would create or grow its target outside
    // the work folder), never waiting on a pipe.
    const int fd = ::open(
        path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        // What stands under the name, said as a save says it: the system
        // calls a link refused "too many levels of links", and a pipe that
        // no one reads "no such device".
        const int why = errno;
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0) {
            if (S_ISLNK(st.st_mode) && why == ELOOP)
                fail("同じ名前のリンクがあります。リンクを通しては追記しません");
            if (S_ISDIR(st.st_mode)) fail("同じ名前のフォルダがあります");
            if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) fail("通常のファイルではありません");
        }
        fail(std::strerror(why));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        fail("通常のファイルではありません");
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int why = errno;
            ::close(fd);
            fail(std::strerror(why));
        }
        done += static_cast<std::size_t>(n);
    }
    struct stat after {};
    const bool known = WrittenLines::recording() && ::fstat(fd, &after) == 0;
    if (::close(fd) != 0) fail(std::strerror(errno));
    if (known) WrittenLines::appended(path, bytes, st, after);
}

}  // namespace

TextFileWriter::TextFileWriter(std::filesystem::path path, Durability durability)
    : path_(std::move(path)), durability_(durability), bytes_(tSpareBuffers.take()) {}

// Never closed: nothing written.
TextFileWriter::~TextFileWriter() { tSpareBuffers.giveBack(bytes_); }

TextFileWriter::TextFileWriter(TextFileWriter&& o) noexcept
    : path_(std::move(o.path_)),
      durability_(o.durability_),
      bytes_(std::move(o.bytes_)),
      column_(o.column_),
      open_(o.open_) {
    o.open_ = false;
}

void TextFileWriter::write(std::string_view utf8) {
    if (!open_) throwClosed(path_);
    const std::size_t before = bytes_.size();
    appendCp932(bytes_, utf8, path_.native());
    column_ += bytes_.size() - before;
}

void TextFileWriter::newLine() {
    if (!open_) throwClosed(path_);
    appendLineEnd(bytes_);
    column_ = 0;
}

void TextFileWriter::writeLine(std::string_view utf8) {
    if (!open_) throwClosed(path_);
    appendCp932(bytes_, utf8, path_.native());
    appendLineEnd(bytes_);
    column_ = 0;
}

void TextFileWriter::nextZone() {
    if (!open_) throwClosed(path_);
    // Blanks are the same bytes in code page 932: added as they stand.
    const std::size_t next = (column_ / 14 + 1) * 14;
    bytes_.append(next - column_, ' ');
    column_ = next;
}

void TextFileWriter::writeNumber(double v) { write(printNumber(v)); }

void TextFileWriter::close() {
    if (!open_) return;
    open_ = false;
    // Written behind the work, the bytes go with the write.
    saveAtomically(path_, bytes_, durability_);
    tSpareBuffers.giveBack(bytes_);
}

void TextFileWriter::closeAppending() {
    if (!open_) return;
    open_ = false;
    if (!CollectedAppends::collect(path_, bytes_) &&
        !WriteBehind::handAppending(path_, bytes_, appendWhole))
        appendWhole(path_, bytes_);
    tSpareBuffers.giveBack(bytes_);
}

namespace {
thread_local CollectedAppends* tCollected = nullptr;
}  // namespace

CollectedAppends::CollectedAppends() : outer_(tCollected) { tCollected = this; }

CollectedAppends::~CollectedAppends() { tCollected = outer_; }

CollectedAppends::File* CollectedAppends::find(const std::filesystem::path& file) {
    for (File& f : files_)
        if (f.path == file) return &f;
    return nullptr;
}

const CollectedAppends::File* CollectedAppends::find(const std::filesystem::path& file) const {
    for (const File& f : files_)
        if (f.path == file) return &f;
    return nullptr;
}

bool CollectedAppends::unsaved(const std::filesystem::path& file) const {
    const File* f = find(file);
    return f && !f->saved;
}

void CollectedAppends::save(File& f) {
    if (f.saved) return;
    // The save takes the bytes it is given: the collection keeps its own for
    // a later block and save.
    std::string bytes = WriteBehind::takeSpare();
    bytes.assign(f.bytes);
    saveAtomically(f.path, bytes, Durability::Replaceable);
    f.saved = true;
}

void CollectedAppends::writeOut() {
    for (File& f : files_) save(f);
}

void CollectedAppends::writeOutActive() {
    if (tCollected) tCollected->writeOut();
}

void CollectedAppends::writeOutFile(const std::filesystem::path& file) {
    if (!tCollected) return;
    if (File* f = tCollected->find(file)) save(*f);
}

bool CollectedAppends::holds(const std::filesystem::path& file) {
    return tCollected && tCollected->find(file);
}

bool CollectedAppends::collect(const std::filesystem::path& file, std::string_view bytes) {
    if (!tCollected) return false;
    File* f = tCollected->find(file);
    if (!f) f = &tCollected->files_.emplace_back(File{file, {}, false});
    f->bytes.append(bytes);
    f->saved = false;
    return true;
}

void TextFileWriter::abandon() {
    open_ = false;
    tSpareBuffers.giveBack(bytes_);
}

std::string readFileBytes(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    // What this thread handed over to be written there is on the disk first.
    CollectedAppends::writeOutFile(path);
    return readFileBytes(path, maxBytes, lookAt(path));
}

std::string readFileBytes(const std::filesystem::path& path, std::uintmax_t maxBytes,
                          const PathLook& seen) {
    // Blocks collected for the file are saved, and on the disk, first.
    CollectedAppends::writeOutFile(path);
    WriteBehind::awaitFile(path);
    const auto fail = [&](const std::string& why) {
        throw RuntimeError(ErrorKind::FileError, why + ": " + path.string());
    };
    const char* const notAFile = "通常のファイルではありません（フォルダ、装置など）";
    // What is no file is refused unopened: opening a pipe lets a writer
    // waiting for a reader go on, opening a device may act on it. (A path
    // that cannot be examined is told by the open below.)
    if (seen.error == 0 && !S_ISREG(seen.mode)) fail(notAFile);
    // Not blocking, and no terminal made the program's: should something
    // other than a file come under the name meanwhile, the open returns at
    // once and the check below refuses it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) fail("ファイルを開けません（" + openFailure(path, errno) + "）");
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) fail("ファイルを開けません");
    if (!S_ISREG(st.st_mode)) fail(notAFile);
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes)
        fail("ファイルが大きすぎます（" + std::to_string(maxBytes) + " バイトまで）");
    // Read at most one byte more than allowed, so a file that grows meanwhile
    // is still refused rather than read without end.
    const auto limit = static_cast<std::size_t>(maxBytes);
    std::string bytes(
        std::min<std::uintmax_t>(static_cast<std::uintmax_t>(st.st_size), maxBytes) + 1, '\0');
    std::size_t got = 0;
    while (got <= limit) {
        if (got == bytes.size()) bytes.resize(std::min(bytes.size() * 2, limit + 1));
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("ファイルを読めません");
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got > limit) fail("ファイルが大きすぎます（" + std::to_string(maxBytes) + " バイトまで）");
    bytes.resize(got);
    return bytes;
}

std::string readTextFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    return fromCp932(readFileBytes(path, maxBytes), path.string());
}

std::string readTextFile(const std::filesystem::path& path, std::uintmax_t maxBytes,
                         const PathLook& seen) {
    return fromCp932(readFileBytes(path, maxBytes, seen), path.string());
}

std::vector<std::string> readTextLines(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    return splitTextLines(readTextFile(path, maxBytes));
}

std::vector<std::string> splitTextLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0, i = 0;
    while (i < text.size()) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.emplace_back(text, start, i - start);
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            ++i;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < text.size()) lines.emplace_back(text, start, text.size() - start);
    return lines;
}

std::size_t countTextLines(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    return LineTally(readFileBytes(path, maxBytes)).lines();
}

}  // namespace zuv
