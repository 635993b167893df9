// The text of a figure file, collected in a compact form and laid out when
// the file is written.
//
// A calculation writes hundreds of figures of a few hundred thousand lines,
// most of them a command letter and a few coordinates. Collected as they
// come (the numbers as numbers, the texts already in code page 932), their
// text is laid out when the file is written: behind the work where the
// thread has a WriteBehind, so the calculation does not wait for it, else at
// once. The file is the same either way, and what a line cannot take is
// refused by the call that gives it, as a writer of text refuses it: a text
// code page 932 cannot encode (the data error naming the file). A refused
// line leaves nothing behind.
//
// Like TextFileWriter, the file appears (temporary file, rename) only when
// close() succeeds, is left to the operating system's write-back
// (Durability::Replaceable), and nothing is written without close().
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace zuv::data {

// " " and v as printf's "%d" writes it, put at `p` (room for 12 characters);
// returns the end.
char* putRecordNumber(char* p, int v);

class CompactText {
  public:
    explicit CompactText(std::filesystem::path path);
    CompactText(const CompactText&) = delete;
    CompactText& operator=(const CompactText&) = delete;

    // A line: the text as it stands.
    void line(std::string_view utf8);
    // A line of a figure command: `letter`, each of `numbers` after a blank
    // as printf's "%d" writes it, then `tail` (at most 8 numbers).
    void record(char letter, std::initializer_list<int> numbers, std::string_view tail = {});
    // Writes the file; RuntimeError(FileError) naming it when it cannot.
    // Further calls do nothing; a line given after it is refused.
    void close();
    bool isOpen() const { return open_; }
    const std::filesystem::path& path() const { return path_; }
    // How much is collected so far, to go back to with rollBack().
    std::size_t mark() const { return used_; }
    // Drops what was collected after `mark` (a drawing tried and done again
    // elsewhere).
    void rollBack(std::size_t mark) {
        if (mark < used_) used_ = mark;
    }

  private:
    // The entry of a text (compact_text.cpp); nothing is kept of a text code
    // page 932 cannot encode.
    void putText(std::string_view utf8);
    // The same for a text beyond ASCII, converted to code page 932 first.
    [[gnu::noinline]] void putConverted(std::string_view utf8);
    // The bytes of a text entry before its text: the mark and the length.
    static constexpr std::size_t kTextHead = 1 + sizeof(std::uint32_t);
    // `n` bytes more of the compact form, to be written at once.
    char* room(std::size_t n) {
        if (bytes_.size() - used_ < n) grow(n);
        char* const p = bytes_.data() + used_;
        used_ += n;
        return p;
    }
    [[gnu::noinline]] void grow(std::size_t n);
    void checkOpen() const;

    std::filesystem::path path_;
    // The compact form: its first used_ bytes; the rest is room for what
    // follows.
    std::string bytes_;
    std::size_t used_ = 0;
    bool open_ = true;
};

}  // namespace zuv::data
