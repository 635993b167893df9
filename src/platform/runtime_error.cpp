#include "platform/runtime_error.h"

namespace zuv {

const char* errorKindName(ErrorKind kind) {
    switch (kind) {
        case ErrorKind::Overflow: return "overflow";
        case ErrorKind::DivisionByZero: return "division by zero";
        case ErrorKind::SubscriptOutOfRange: return "subscript out of range";
        case ErrorKind::FileError: return "file error";
        case ErrorKind::BadData: return "bad data";
        case ErrorKind::TypeMismatch: return "type mismatch";
        case ErrorKind::InvalidArgument: return "invalid argument";
    }
    return "runtime error";
}

}  // namespace zuv
