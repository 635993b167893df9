/*
 * Names each run-time error kind in Japanese and writes zero bytes in a message as "<NUL>", so
 * what() does not end it early.
 */
#include "platform/runtime_error.h"

namespace zuv {

const char* errorKindName(ErrorKind kind) {
    switch (kind) {
        case ErrorKind::Overflow: return "オーバーフローしました";
        case ErrorKind::DivisionByZero: return "0 で除算しました";
        case ErrorKind::SubscriptOutOfRange: return "インデックスが有効範囲にありません";
        case ErrorKind::FileError: return "ファイルエラー";
        case ErrorKind::BadData: return "データが正しくありません";
        case ErrorKind::TypeMismatch: return "型が一致しません";
        case ErrorKind::InvalidArgument: return "引数が正しくありません";
    }
    // Only a value outside the listed kinds gets here.
    return "実行時エラー";
}

std::string withZeroBytesShown(const std::string& message) {
    if (message.find('\0') == std::string::npos) return message;
    std::string shown;
    // Room for two zero bytes, each growing by four bytes; more just grows the string.
    shown.reserve(message.size() + 8);
    for (char c : message) {
        if (c == '\0')
            shown += "<NUL>";
        else
            shown += c;
    }
    return shown;
}

}  // namespace zuv
