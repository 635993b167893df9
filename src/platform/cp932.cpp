#include "platform/cp932.h"

#include <iconv.h>

#include <cerrno>
#include <memory>

#include "platform/runtime_error.h"
#include "platform/utf8_text.h"

namespace zuv {

namespace {

// One conversion descriptor per direction and thread; iconv keeps shift state
// per descriptor, so each conversion starts by resetting it.
class Converter {
  public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw RuntimeError(ErrorKind::FileError, std::string("文字コードの変換 ") + from +
                                                         " → " + to +
                                                         " がこのシステムでは使えません");
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts `in`; on an unconvertible or invalid sequence returns false and
    // sets `badOffset` to the offset in `in` where it starts.
    bool convert(std::string_view in, std::string& out, std::size_t& badOffset) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        out.clear();
        out.resize(in.size() * 2 + 16);
        char* src = const_cast<char*>(in.data());
        std::size_t srcLeft = in.size();
        char* dst = out.data();
        std::size_t dstLeft = out.size();
        while (srcLeft > 0) {
            std::size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            if (r != static_cast<std::size_t>(-1)) break;
            if (errno == E2BIG) {
                std::size_t used = out.size() - dstLeft;
                out.resize(out.size() * 2);
                dst = out.data() + used;
                dstLeft = out.size() - used;
                continue;
            }
            badOffset = in.size() - srcLeft;
            return false;
        }
        out.resize(out.size() - dstLeft);
        return true;
    }

  private:
    iconv_t cd_;
};

Converter& encoder() {
    thread_local Converter c("CP932", "UTF-8");
    return c;
}
Converter& decoder() {
    thread_local Converter c("UTF-8", "CP932");
    return c;
}

}  // namespace

namespace {

// Code page 932 holds the ASCII range byte for byte (0x00 to 0x7F), as
// UTF-8 does: such a text needs no conversion.
bool isAscii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

}  // namespace

std::string toCp932(std::string_view utf8, std::string_view where) {
    if (isAscii(utf8)) return std::string(utf8);
    std::string out;
    std::size_t bad = 0;
    if (!encoder().convert(utf8, out, bad)) {
        std::string msg = "文字列 \"" + std::string(utf8) + "\" の文字 \"" +
                          utf8Left(utf8.substr(bad), 1) + "\" はシフト JIS（CP932）で書けません";
        if (!where.empty()) msg += "（ファイル " + std::string(where) + "）";
        throw RuntimeError(ErrorKind::BadData, msg);
    }
    return out;
}

std::string fromCp932(std::string_view cp932, std::string_view where) {
    if (isAscii(cp932)) return std::string(cp932);
    std::string out;
    std::size_t bad = 0;
    if (!decoder().convert(cp932, out, bad)) {
        std::string msg =
            std::to_string(bad) + " バイト目からがシフト JIS（CP932）の文字列ではありません";
        if (!where.empty()) msg += "（ファイル " + std::string(where) + "）";
        throw RuntimeError(ErrorKind::BadData, msg);
    }
    return out;
}

std::size_t cp932Length(std::string_view utf8) {
    // ASCII is one byte in both; only convert when something else is present.
    for (char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x80) return toCp932(utf8).size();
    return utf8.size();
}

}  // namespace zuv
