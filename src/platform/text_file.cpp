#include "platform/text_file.h"

#include <fstream>
#include <iterator>

#include "platform/cp932.h"
#include "platform/file_ops.h"
#include "platform/runtime_error.h"
#include "platform/vb_number.h"

namespace zuv {

TextFileWriter::TextFileWriter(std::filesystem::path path, Durability durability)
    : path_(std::move(path)), durability_(durability) {}

TextFileWriter::~TextFileWriter() = default;  // never closed: nothing written

TextFileWriter::TextFileWriter(TextFileWriter&& o) noexcept
    : path_(std::move(o.path_)),
      durability_(o.durability_),
      bytes_(std::move(o.bytes_)),
      column_(o.column_),
      open_(o.open_) {
    o.open_ = false;
}

void TextFileWriter::write(std::string_view utf8) {
    if (!open_) throw RuntimeError(ErrorKind::FileError, "file already closed: " + path_.string());
    std::string b = toCp932(utf8, path_.string());
    bytes_ += b;
    column_ += b.size();
}

void TextFileWriter::newLine() {
    if (!open_) throw RuntimeError(ErrorKind::FileError, "file already closed: " + path_.string());
    bytes_ += "\r\n";
    column_ = 0;
}

void TextFileWriter::writeLine(std::string_view utf8) {
    write(utf8);
    newLine();
}

void TextFileWriter::nextZone() {
    std::size_t next = (column_ / 14 + 1) * 14;
    write(std::string(next - column_, ' '));
}

void TextFileWriter::writeNumber(double v) { write(printNumber(v)); }

void TextFileWriter::close() {
    if (!open_) return;
    open_ = false;
    std::string bytes = std::move(bytes_);
    bytes_.clear();
    saveAtomically(path_, bytes, durability_);
}

void TextFileWriter::closeAppending() {
    if (!open_) return;
    open_ = false;
    std::ofstream out(path_, std::ios::binary | std::ios::app);
    out.write(bytes_.data(), static_cast<std::streamsize>(bytes_.size()));
    out.close();
    bytes_.clear();
    if (!out)
        throw RuntimeError(ErrorKind::FileError, "cannot append to the file " + path_.string());
}

void TextFileWriter::abandon() {
    open_ = false;
    bytes_.clear();
}

std::string readTextFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw RuntimeError(ErrorKind::FileError, "cannot open the file " + path.string());
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw RuntimeError(ErrorKind::FileError, "cannot read the file " + path.string());
    return fromCp932(bytes, path.string());
}

std::vector<std::string> readTextLines(const std::filesystem::path& path) {
    std::string text = readTextFile(path);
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

}  // namespace zuv
