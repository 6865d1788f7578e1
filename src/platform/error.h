#pragma once
// Run-time errors of the Windows runtime the program is written against. Every failure a handler
// can trap is thrown as a RuntimeError carrying the runtime's own error number, so a handler can
// test the number exactly as it tests Err.Number. The description is the runtime's English one,
// for logs; what the user hears is the Japanese text of error_text.h.

#include <stdexcept>
#include <string>
#include <utility>

namespace platform {

namespace err {
constexpr int kBadCallOrArgument = 5;
constexpr int kOverflow = 6;
constexpr int kSubscriptOutOfRange = 9;
constexpr int kDivisionByZero = 11;
constexpr int kTypeMismatch = 13;
constexpr int kBadFileNameOrNumber = 52;
constexpr int kFileNotFound = 53;
constexpr int kBadFileMode = 54;
constexpr int kFileAlreadyOpen = 55;
constexpr int kFileAlreadyExists = 58;
constexpr int kBadRecordLength = 59;
constexpr int kDiskFull = 61;
constexpr int kInputPastEnd = 62;
constexpr int kBadRecordNumber = 63;
constexpr int kTooManyFiles = 67;
constexpr int kPermissionDenied = 70;
constexpr int kDiskNotReady = 71;
constexpr int kRenameAcrossDrives = 74;
constexpr int kPathFileAccess = 75;
constexpr int kPathNotFound = 76;
constexpr int kInvalidPropertyValue = 380;
constexpr int kInvalidPropertyArrayIndex = 381;
constexpr int kFormAlreadyShown = 400;
constexpr int kCantOpenClipboard = 521;
}  // namespace err

class RuntimeError : public std::runtime_error {
 public:
  RuntimeError(int number, const std::string& description)
      : std::runtime_error(description), number_(number) {}
  int number() const { return number_; }
  // The file the failure befell, as the program named it when it opened it; empty when the
  // failure concerns no open file.
  const std::u16string& file() const { return file_; }
  void setFile(std::u16string file) { file_ = std::move(file); }

 private:
  int number_;
  std::u16string file_;
};

// The base of the numbers that the system's own classes raise (the runtime's object-error base,
// 0x80040000).
constexpr int kObjectErrorBase = static_cast<int>(0x80040000u);

// An error a class of the system raises with its own number (kObjectErrorBase plus an offset),
// the class's name as its source and an English description.
class ObjectError : public RuntimeError {
 public:
  ObjectError(int number, std::string source, const std::string& description)
      : RuntimeError(number, description), source_(std::move(source)) {}
  const std::string& source() const { return source_; }

 private:
  std::string source_;
};

}  // namespace platform
