#include "platform/files/file_lines.h"

#include <algorithm>

namespace platform {

FileLines::FileLines(FileSystem& fs, std::u16string_view path, LineForm form)
    : file_(fs, path), form_(form) {}

std::optional<std::string_view> FileLines::next() {
  size_t length = 0;  // of the line, from at_
  for (size_t searched = 0;;) {
    const size_t end = findEnd(at_ + searched);
    if (end != std::string_view::npos) {
      length = end - at_;
      break;
    }
    searched = heldEnd_ - at_;
    if (searched > form_.longest) throw LineTooLong(given_ + 1, form_.longest);
    if (!readMore()) {
      if (searched == 0) return std::nullopt;
      length = searched;
      break;
    }
  }
  if (length > form_.longest) throw LineTooLong(given_ + 1, form_.longest);
  return takeLine(length, at_ + length < heldEnd_ ? endBytes(length) : 0);
}

std::optional<std::string_view> FileLines::nextHeld() {
  const size_t end = findEnd(at_);
  // The bytes that may follow the end's first can lie in the next block.
  const size_t following = form_.lineFeedEnds ? 2 : 1;
  if (end == std::string_view::npos || end + following >= heldEnd_) return std::nullopt;
  if (end - at_ > form_.longest) throw LineTooLong(given_ + 1, form_.longest);
  return takeLine(end - at_, endBytes(end - at_));
}

size_t FileLines::findEnd(size_t from) const {
  if (!form_.lineFeedEnds) return held().find('\r', from);
  const char* const start = buffer_.data();
  const char* end = std::find_if(start + std::min(from, heldEnd_), start + heldEnd_,
                                 [](char c) { return c == '\r' || c == '\n'; });
  return end == start + heldEnd_ ? std::string_view::npos : static_cast<size_t>(end - start);
}

size_t FileLines::endBytes(size_t length) {
  // Byte k of the end, or 0 past the end of the file; places from at_ stay valid as it reads on.
  auto byte = [&](size_t k) {
    while (at_ + length + k >= heldEnd_)
      if (!readMore()) return '\0';
    return buffer_[at_ + length + k];
  };
  size_t bytes = 1;
  if (byte(0) == '\n') {
    if (byte(1) != '\r') return 1;
    bytes = 2;
  }
  return byte(bytes) == '\n' ? bytes + 1 : bytes;
}

std::string_view FileLines::takeLine(size_t length, size_t lineEnd) {
  const std::string_view line = held().substr(at_, length);
  at_ += length + lineEnd;
  ++given_;
  return line;
}

// Drops the lines given out and appends the next block; false at the end of the file. Places
// counted from at_ stay valid.
bool FileLines::readMore() {
  const size_t kept = heldEnd_ - at_;
  if (at_ > 0) std::copy(buffer_.begin() + at_, buffer_.begin() + heldEnd_, buffer_.begin());
  at_ = 0;
  if (buffer_.size() < kept + kBlockBytes) buffer_.resize(kept + kBlockBytes);
  const size_t got = file_.read(offset_, buffer_.data() + kept, kBlockBytes);
  heldEnd_ = kept + got;
  offset_ += static_cast<long long>(got);
  return got > 0;
}

}  // namespace platform
