#include "platform/files/file_lines.h"

namespace platform {

FileLines::FileLines(FileSystem& fs, std::u16string_view path) : file_(fs, path) {}

std::optional<std::string_view> FileLines::next() {
  size_t length = 0;  // of the line, from at_
  for (size_t searched = 0;;) {
    const size_t cr = held_.find('\r', at_ + searched);
    if (cr != Bytes::npos) {
      length = cr - at_;
      break;
    }
    searched = held_.size() - at_;
    if (!readMore()) {
      if (searched == 0) return std::nullopt;
      length = searched;
      break;
    }
  }
  size_t lineEnd = 0;  // the bytes of the line's end after it
  if (at_ + length < held_.size()) {
    lineEnd = 1;
    if (at_ + length + 1 == held_.size()) readMore();  // the LF may begin the next block
    if (at_ + length + 1 < held_.size() && held_[at_ + length + 1] == '\n') lineEnd = 2;
  }
  return takeLine(length, lineEnd);
}

std::optional<std::string_view> FileLines::nextHeld() {
  const size_t cr = held_.find('\r', at_);
  // A CR ending the bytes held may have its LF in the next block.
  if (cr == Bytes::npos || cr + 1 == held_.size()) return std::nullopt;
  return takeLine(cr - at_, held_[cr + 1] == '\n' ? 2 : 1);
}

std::string_view FileLines::takeLine(size_t length, size_t lineEnd) {
  const std::string_view line = std::string_view(held_).substr(at_, length);
  at_ += length + lineEnd;
  return line;
}

// Drops the lines given out and appends the next block; false at the end of the file. Places
// counted from at_ stay valid.
bool FileLines::readMore() {
  held_.erase(0, at_);
  at_ = 0;
  const size_t kept = held_.size();
  held_.resize(kept + kBlockBytes);
  const size_t got = file_.read(offset_, held_.data() + kept, kBlockBytes);
  held_.resize(kept + got);
  offset_ += static_cast<long long>(got);
  return got > 0;
}

}  // namespace platform
