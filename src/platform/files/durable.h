#pragma once
// Whole-file transfers for jobs that name their own work files and make their results last.
//
// BulkReader and BulkWriter reach a file by its drive path without taking a file number, so a
// job copying a whole table leaves the program's numbers free, and move bytes in large blocks:
// one host call per block, not per record. A new file lasts once BulkWriter::finish() has
// brought its bytes to the disk and FileSystem::syncFolder its name (see file_system.h for
// replaceFile, the atomic rename over a target).
//
// Failures throw RuntimeError with the runtime's number: 76 a missing folder, 53 a missing
// file, 75 a folder in the file's place (or a read-only file to write), 55 a file open under a
// number that would see the transfer half done (one being written sequentially; any, for a
// writer), 61 disk full.

#include <memory>
#include <string>
#include <string_view>

#include "platform/files/file_system.h"
#include "platform/files/host_io.h"

namespace platform {

class DiskFlusher;

// Reads an existing file at any byte offset.
class BulkReader {
 public:
  BulkReader(FileSystem& fs, std::u16string_view path);
  ~BulkReader();
  BulkReader(const BulkReader&) = delete;
  BulkReader& operator=(const BulkReader&) = delete;

  // Reads from byte `offset` (0-based) until `count` bytes are in `out` or the file ends;
  // returns the count read.
  size_t read(long long offset, char* out, size_t count);
  // The file's length in bytes now.
  long long length() const;
  // The file's first `count` bytes mapped into memory, read-only: bytes wanted in no order are
  // then read without a host call each. Mapped at the first call; later calls give the same
  // bytes and must not ask for more. The view lasts as long as the reader, and the file must keep
  // at least that length meanwhile.
  std::string_view mapped(size_t count);

 private:
  friend class BulkWriter;
  HostFd fd_;
  void* map_ = nullptr;
  size_t mapLength_ = 0;
};

// Writes a file from its start: creates it, or empties one that is there, never through a link,
// and only a plain file of that one name (NotAPlainFile otherwise).
class BulkWriter {
 public:
  BulkWriter(FileSystem& fs, std::u16string_view path);
  ~BulkWriter();  // closes, dropping what it still holds: finish() completes the file
  BulkWriter(const BulkWriter&) = delete;
  BulkWriter& operator=(const BulkWriter&) = delete;

  // Appends the bytes; they reach the host when a block is full, at once when they fill one.
  void write(std::string_view bytes);
  // Room for `count` bytes after those written, for the caller to fill before it next uses the
  // writer: a record built in place rather than copied in.
  char* extend(size_t count);
  // Appends `count` bytes of `source` from byte `offset` (0-based), or as many as there are
  // before its end; returns the count appended. The host copies them from file to file, without
  // bringing them into the program, where it can.
  size_t copyFrom(BulkReader& source, long long offset, size_t count);
  // Writes out what is held, brings the file's bytes to the disk and closes it; nothing may be
  // written after.
  void finish();

 private:
  void flush();
  size_t copyThroughBuffer(BulkReader& source, long long offset, size_t count);
  // Counts bytes that reached the host, letting the disk take them behind the writer.
  void handedOver(size_t count);

  int fd_;
  std::string buffer_;
  long long written_ = 0;  // bytes handed to the host
  std::unique_ptr<DiskFlusher> flusher_;
};

}  // namespace platform
