/*
 * Carries out the reads and writes of one open host file, along two separate paths. Record and
 * byte transfers turn a 1-based position into an offset and go straight to pread or pwrite,
 * leaving the buffer alone. Sequential input is parsed byte by byte or in runs through peek() and
 * skip(), with fill() loading the next block; sequential output gathers in the same buffer until
 * flush() hands it to writeAll(). The mode, fixed at construction, decides which path applies and
 * what the shared buffer and lastPosition_ mean.
 */
#include "platform/files/open_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <utility>

#include "platform/files/disk_steps.h"
#include "platform/files/file_errors.h"
#include "platform/text/large_text.h"

namespace platform {
namespace {

constexpr size_t kBufferSize = 64 * 1024;
constexpr int kBlock = 128;  // the runtime counted sequential positions in 128-byte blocks
constexpr char kCR = '\r', kLF = '\n';

bool isBlank(int c) {
  return c == ' ' || c == '\t';
}

}  // namespace

OpenFile::OpenFile(int fd, OpenMode mode, int recordLength, bool writable, std::uint64_t& ioCalls,
                   Text name)
    : fd_(fd),
      name_(std::move(name)),
      mode_(mode),
      recordLength_(recordLength),
      writable_(writable),
      ioCalls_(ioCalls) {
  // For Append the size found here is the starting point that write() adds to, so length() counts
  // the bytes already in the file. If fstat fails, size, device and inode stay 0.
  struct stat st {};
  if (::fstat(fd_, &st) == 0) {
    device_ = st.st_dev;
    inode_ = st.st_ino;
    size_ = st.st_size;
  }
}

OpenFile::~OpenFile() {
  if (fd_ < 0) return;
  try {
    flush();
  } catch (const RuntimeError&) {
    // Nobody is left to tell; close() is the way to see a failed write.
  }
  ::close(fd_);
}

void OpenFile::close() {
  if (fd_ < 0) return;
  int fd = fd_;
  try {
    flush();
  } catch (...) {
    // Marked closed before the error goes on, so that the destructor neither flushes nor closes
    // the descriptor a second time.
    fd_ = -1;
    ::close(fd);
    throw;
  }
  fd_ = -1;
  // An interrupted close is not reported: the data has been handed over by then, and on Linux the
  // descriptor is already released.
  if (::close(fd) != 0 && errno != EINTR) throw errorFromErrno(errno);
}

// A method that allows a single mode passes it twice.
void OpenFile::requireMode(OpenMode a, OpenMode b) const {
  if (mode_ != a && mode_ != b) throw fileError(err::kBadFileMode);
}

Bytes OpenFile::readAt(long long offset, size_t count) {
  // A whole results file may be tens of megabytes: its room is brought into memory at once.
  Bytes out;
  reserveLarge(out, count);
  out.resize(count);
  ssize_t got;
  do {
    ++ioCalls_;
    // The offset is passed explicitly, so transfers do not depend on the descriptor's own
    // position.
    got = ::pread(fd_, out.data(), count, offset);
  } while (got < 0 && errno == EINTR);
  if (got < 0) throw errorFromErrno(errno);
  // A regular file returns everything up to its end in one read; the rest stays zero.
  lastGetShort_ = static_cast<size_t>(got) < count;
  return out;
}

void OpenFile::writeAt(long long offset, std::string_view bytes) {
  if (!writable_) throw fileError(err::kPathFileAccess);
  size_t done = 0;
  reportDiskStep(DiskStep::kWrite, false, fd_);
  // pwrite may take only part of the bytes; the loop goes on from where it stopped. An empty write
  // makes no system call.
  while (done < bytes.size()) {
    ++ioCalls_;
    ssize_t n = ::pwrite(fd_, bytes.data() + done, bytes.size() - done, offset + done);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw errorFromErrno(errno);
    }
    done += n;
  }
}

Bytes OpenFile::getRecord(long long recNo) {
  requireRecordMode();
  if (recNo < 1) throw fileError(err::kBadRecordNumber);
  // With 128-byte records, record 3 starts at offset (3 - 1) * 128 = 256.
  Bytes out = readAt((recNo - 1) * recordLength_, recordLength_);
  lastPosition_ = recNo;
  return out;
}

void OpenFile::putRecord(long long recNo, std::string_view record) {
  requireRecordMode();
  if (recNo < 1) throw fileError(err::kBadRecordNumber);
  // Checked before the padding, because resize() would silently cut a longer record.
  if (record.size() > static_cast<size_t>(recordLength_)) throw fileError(err::kBadRecordLength);
  Bytes padded(record);
  padded.resize(recordLength_, '\0');
  writeAt((recNo - 1) * recordLength_, padded);
  lastPosition_ = recNo;
}

Bytes OpenFile::getRecords(long long recNo, long long count) {
  requireRecordMode();
  if (recNo < 1 || count < 1) throw fileError(err::kBadRecordNumber);
  Bytes out = readAt((recNo - 1) * recordLength_, count * recordLength_);
  // The last record of the run counts, even past the file's end: 3 records from record 5 leave 7
  // here.
  lastPosition_ = recNo + count - 1;
  return out;
}

void OpenFile::putRecords(long long recNo, std::string_view records) {
  requireRecordMode();
  if (recNo < 1 || records.empty()) throw fileError(err::kBadRecordNumber);
  if (records.size() % recordLength_ != 0) throw fileError(err::kBadRecordLength);
  writeAt((recNo - 1) * recordLength_, records);
  lastPosition_ = recNo + static_cast<long long>(records.size() / recordLength_) - 1;
}

Bytes OpenFile::getBytes(long long position, size_t count) {
  requireMode(OpenMode::kBinary, OpenMode::kBinary);
  if (position < 1) throw fileError(err::kBadRecordNumber);
  Bytes out = readAt(position - 1, count);
  // Number of the last byte asked for: 4 bytes from position 11 leave 14, whether or not the file
  // reaches that far.
  lastPosition_ = position - 1 + count;
  return out;
}

void OpenFile::putBytes(long long position, std::string_view bytes) {
  requireMode(OpenMode::kBinary, OpenMode::kBinary);
  if (position < 1) throw fileError(err::kBadRecordNumber);
  writeAt(position - 1, bytes);
  lastPosition_ = position - 1 + bytes.size();
}

bool OpenFile::fill() {
  // Nothing is read until the buffer is used up, since a read overwrites it from the start.
  if (bufferPos_ < buffer_.size()) return true;
  buffer_.resize(kBufferSize);
  bufferPos_ = 0;
  ssize_t got;
  do {
    ++ioCalls_;
    got = ::read(fd_, buffer_.data(), kBufferSize);
  } while (got < 0 && errno == EINTR);
  if (got < 0) {
    // The buffer was already grown to full size, so without this its unread filler would pass for
    // input on the next call.
    buffer_.clear();
    throw errorFromErrno(errno);
  }
  // At the end of the file the buffer becomes empty, so a later call asks the host again.
  buffer_.resize(got);
  return got > 0;
}

int OpenFile::peek() {
  if (!fill()) return -1;
  // The cast keeps a byte of 0xFF at 255, distinct from the -1 that marks the end.
  return static_cast<unsigned char>(buffer_[bufferPos_]);
}

Bytes OpenFile::readLine() {
  bool ended = false;
  return readLinePiece(std::numeric_limits<size_t>::max(), ended);
}

// With `most` 4, the line "abcdef" comes as "abcd" with `ended` false, then "ef" with `ended`
// true.
Bytes OpenFile::readLinePiece(size_t most, bool& ended) {
  requireMode(OpenMode::kInput, OpenMode::kInput);
  if (peek() < 0) throw fileError(err::kInputPastEnd);
  Bytes line;
  // Whole runs of the buffer up to the CR, rather than byte by byte: results files run to
  // hundreds of megabytes.
  while (line.size() < most && fill()) {
    const char* from = buffer_.data() + bufferPos_;
    const size_t available = std::min(buffer_.size() - bufferPos_, most - line.size());
    const void* cr = std::memchr(from, kCR, available);
    const size_t run = cr ? static_cast<const char*>(cr) - from : available;
    line.append(from, run);
    bufferPos_ += run;
    // The run bypasses skip(), so the position is advanced here as well.
    lastPosition_ += static_cast<long long>(run);
    if (cr) break;
  }
  // Looking one byte ahead, even after a full piece, consumes a line end that follows directly, so
  // no empty last piece is left over. peek() refills as needed, so a CR and its LF may lie in
  // different buffer loads.
  const int next = peek();
  ended = next < 0 || next == kCR;
  if (next == kCR) {
    skip();
    if (peek() == kLF) skip();
  }
  return line;
}

// After a field: blanks, then one comma or one line end (CR, CR LF or LF) are consumed.
void OpenFile::skipFieldEnd() {
  while (isBlank(peek())) skip();
  int c = peek();
  if (c == ',' || c == kLF) {
    skip();
  } else if (c == kCR) {
    skip();
    if (peek() == kLF) skip();
  }
}

Bytes OpenFile::readField(bool number, size_t most) {
  requireMode(OpenMode::kInput, OpenMode::kInput);
  if (peek() < 0) throw fileError(err::kInputPastEnd);
  while (isBlank(peek())) skip();
  Bytes field;
  auto take = [&](int c) {
    field.push_back(static_cast<char>(c));
    skip();
  };
  if (peek() == '"') {
    skip();
    for (int c = peek(); c >= 0 && c != '"' && field.size() < most; c = peek()) take(c);
    if (peek() == '"') skip();
  } else {
    // As a number, "12 34" gives 12 and leaves 34 for the next read; as text it is one field.
    for (int c = peek(); c >= 0 && c != ',' && c != kCR && c != kLF && !(number && isBlank(c)) &&
                         field.size() < most;
         c = peek())
      take(c);
    while (!field.empty() && isBlank(static_cast<unsigned char>(field.back()))) field.pop_back();
  }
  skipFieldEnd();
  return field;
}

void OpenFile::writeAll(std::string_view bytes) {
  size_t done = 0;
  reportDiskStep(DiskStep::kWrite, false, fd_);
  while (done < bytes.size()) {
    ++ioCalls_;
    ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw errorFromErrno(errno);
    }
    done += n;
  }
}

// The buffer keeps its room from one flush to the next; what failed to reach the disk is
// dropped all the same, so that the close does not try it again.
void OpenFile::flush() {
  // In Input mode the buffer holds bytes read ahead, which must not be written back.
  if (!writesSequentially() || buffer_.empty()) return;
  try {
    writeAll(buffer_);
  } catch (...) {
    buffer_.clear();
    throw;
  }
  buffer_.clear();
}

void OpenFile::write(std::string_view bytes) {
  requireMode(OpenMode::kOutput, OpenMode::kAppend);
  buffer_.append(bytes);
  size_ += bytes.size();
  size_t lineEnd = bytes.find_last_of("\r\n");
  // The column is where the next byte will go: after "ab", CR, LF, "cd" the last line end is at
  // index 3 of 6 bytes, giving column 3. Without a line end the old column moves on by the length.
  column_ = lineEnd == std::string_view::npos ? column_ + static_cast<int>(bytes.size())
                                              : static_cast<int>(bytes.size() - lineEnd);
  if (buffer_.size() >= kBufferSize) flush();
}

long long OpenFile::length() const {
  if (writesSequentially()) return size_;
  // Another file number on the same file may have written to it since.
  struct stat st {};
  if (::fstat(fd_, &st) != 0) throw errorFromErrno(errno);
  return st.st_size;
}

long long OpenFile::loc() const {
  switch (mode_) {
    case OpenMode::kRandom:
    case OpenMode::kBinary:
      return lastPosition_;
    case OpenMode::kInput:
      // Rounds up: 0 bytes give 0, 128 give 1 and 129 give 2.
      return (lastPosition_ + kBlock - 1) / kBlock;
    default:
      return (size_ + kBlock - 1) / kBlock;
  }
}

bool OpenFile::eof() {
  switch (mode_) {
    case OpenMode::kInput:
      // May read from the disk to find out, without consuming anything.
      return peek() < 0;
    case OpenMode::kRandom:
    case OpenMode::kBinary:
      // A Get that stops exactly at the file's end is not short, so this is still false after it;
      // a Put leaves it unchanged.
      return lastGetShort_;
    default:
      return true;
  }
}

}  // namespace platform
