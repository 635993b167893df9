// The one exception type of the system: the run-time errors of the original
// program (overflow, division by zero, subscript out of range, file errors, bad
// data). Report and figure writers let it pass up; the calculation command
// catches it, tells the engineer, marks the results absent and stops.
#pragma once

#include <stdexcept>
#include <string>

namespace zuv {

enum class ErrorKind {
    Overflow,             // a value does not fit its integer width
    DivisionByZero,       // a division by a zero height, width or count
    SubscriptOutOfRange,  // an index outside an array's bounds
    FileError,            // a file that cannot be opened, read or written
    BadData,              // a file or input whose content is malformed or out of range
    TypeMismatch,         // a text where a number must stand
    InvalidArgument,      // a call outside the domain of a routine
};

const char* errorKindName(ErrorKind kind);

// The message with every zero byte written as "<NUL>". A message quotes
// the text of a file, and a damaged one (cut off by a crash) often holds zero
// bytes; what() hands the message on as a C string, which would end at the
// first of them and drop the cause and the place that follow.
std::string withZeroBytesShown(const std::string& message);

class RuntimeError : public std::runtime_error {
  public:
    RuntimeError(ErrorKind kind, const std::string& message)
        : std::runtime_error(withZeroBytesShown(message)), kind_(kind) {}
    ErrorKind kind() const { return kind_; }

  private:
    ErrorKind kind_;
};

}  // namespace zuv
