#pragma once
// One file number's open host file, in one of the runtime's modes.
//
// Sequential files (Input, Output, Append) go through a buffer of their own; Output and Append
// reach the disk when the buffer fills or the file is closed, and LOF counts what is buffered.
// A Random or Binary transfer is exactly one pread or pwrite at its offset, so a record costs
// one system call. Every host read and write adds one to the counter the owner passes in.
//
// Every method checks the mode first and throws RuntimeError 54 (bad file mode) when the file
// was not opened for that use; host failures throw the runtime's error (61 disk full, 75 ...).

#include <sys/types.h>

#include <cstdint>
#include <limits>
#include <string_view>

#include "platform/text/encoding.h"

namespace platform {

enum class OpenMode { kInput, kOutput, kAppend, kRandom, kBinary };

class OpenFile {
 public:
  // Takes ownership of `fd`. `writable` is false for a Random or Binary file opened read-only
  // (its Put raises 75). `ioCalls` must outlive the object. `name` is the file's drive path, for
  // the messages of its failures.
  OpenFile(int fd, OpenMode mode, int recordLength, bool writable, std::uint64_t& ioCalls,
           Text name);
  ~OpenFile();  // closes without reporting: use close() where a failure must be seen
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  // Writes out the buffer and closes the host file; throws when the data could not be written.
  void close();

  OpenMode mode() const { return mode_; }
  const Text& name() const { return name_; }
  bool writesSequentially() const {
    return mode_ == OpenMode::kOutput || mode_ == OpenMode::kAppend;
  }
  dev_t device() const { return device_; }
  ino_t inode() const { return inode_; }

  // Random: record `recNo` (1-based) of recordLength bytes. A record reaching past the end reads
  // as zero bytes there; a short record is written padded with zero bytes; writing past the end
  // extends the file. Record numbers below 1 raise 63, a longer buffer 59.
  Bytes getRecord(long long recNo);
  void putRecord(long long recNo, std::string_view record);
  // Random: `count` records from record `recNo` on in one read, zero bytes past the end; and
  // the records of `records` (whole ones: a length that is no multiple of recordLength raises
  // 59) written from record `recNo` on in one write. A count below 1 or a record number below 1
  // raises 63.
  Bytes getRecords(long long recNo, long long count);
  void putRecords(long long recNo, std::string_view records);

  // Binary: `count` bytes from byte `position` (1-based), zero bytes past the end.
  Bytes getBytes(long long position, size_t count);
  void putBytes(long long position, std::string_view bytes);

  // Input. A line ends at CR or CR LF; a lone LF stays in the line. A field skips leading
  // blanks; a quoted field runs to the next quote; an unquoted one ends at a comma, CR or LF
  // (a number's also at a blank) and loses its trailing blanks. Both raise 62 at the end. A
  // field longer than `most` bytes is cut there; the rest is left for the next read.
  Bytes readLine();
  Bytes readField(bool number, size_t most = std::numeric_limits<size_t>::max());
  // The line in pieces: at most `most` bytes of it; `ended` tells whether the piece is the line's
  // last (its end consumed, or the file's end reached). A piece that does not end the line is
  // followed by at least one byte of it.
  Bytes readLinePiece(size_t most, bool& ended);

  // Output and Append.
  void write(std::string_view bytes);
  int column() const { return column_; }  // 1-based, counted in bytes since the last line end
  void flush();  // writes out what Output or Append holds; nothing for other modes

  // Output and Append: what was written, buffered bytes included. Other modes: the file's
  // length on the disk now, so that writes through any file number show at once.
  long long length() const;
  // Random: the last record read or written; Binary: the last byte; sequential: the position
  // in 128-byte blocks, a started block counting whole.
  long long loc() const;
  // Input: nothing left to read. Random and Binary: the last Get reached past the end.
  // Output and Append: always true.
  bool eof();

 private:
  void requireMode(OpenMode a, OpenMode b) const;
  void requireRecordMode() const { requireMode(OpenMode::kRandom, OpenMode::kRandom); }
  Bytes readAt(long long offset, size_t count);
  void writeAt(long long offset, std::string_view bytes);
  void writeAll(std::string_view bytes);
  bool fill();   // input: false at the end of the file
  int peek();    // input: the next byte, or -1 at the end
  void skip() {  // input: past the byte peek() gave
    ++bufferPos_;
    ++lastPosition_;
  }
  void skipFieldEnd();

  int fd_;
  Text name_;
  OpenMode mode_;
  int recordLength_;
  bool writable_;
  std::uint64_t& ioCalls_;
  dev_t device_ = 0;
  ino_t inode_ = 0;
  long long size_ = 0;          // Output and Append: the bytes written, buffered ones included
  long long lastPosition_ = 0;  // Random: record; Binary: byte; Input: bytes consumed
  bool lastGetShort_ = false;
  Bytes buffer_;
  size_t bufferPos_ = 0;
  int column_ = 1;
};

}  // namespace platform
