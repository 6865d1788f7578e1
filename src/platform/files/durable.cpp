#include "platform/files/durable.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files/file_errors.h"

namespace platform {
namespace {

constexpr size_t kBlockBytes = 256 * 1024;
// How much a writer lets pile up before it asks the host to start writing it to the disk.
constexpr long long kWritebackBytes = 8 * 1024 * 1024;

}  // namespace

BulkReader::BulkReader(FileSystem& fs, std::u16string_view path)
    : fd_(fs.openForBulk(path, false)) {}

BulkReader::~BulkReader() = default;

size_t BulkReader::read(long long offset, char* out, size_t count) {
  return readAtHost(fd_.get(), offset, out, count);
}

BulkWriter::BulkWriter(FileSystem& fs, std::u16string_view path) : fd_(fs.openForBulk(path, true)) {
  buffer_.reserve(kBlockBytes);
}

BulkWriter::~BulkWriter() {
  if (fd_ >= 0) ::close(fd_);
}

void BulkWriter::write(std::string_view bytes) {
  buffer_ += bytes;
  if (buffer_.size() >= kBlockBytes) flush();
}

char* BulkWriter::extend(size_t count) {
  // A full block goes before the new room, whose bytes are not there yet.
  if (buffer_.size() >= kBlockBytes) flush();
  const size_t at = buffer_.size();
  buffer_.resize(at + count);
  return buffer_.data() + at;
}

void BulkWriter::flush() {
  writeAllHost(fd_, buffer_);
  written_ += buffer_.size();
  buffer_.clear();
  // The disk takes the bytes while the job goes on, so that finish() waits for the last ones
  // only. Only a hint: a host that cannot do it leaves everything to the fsync.
  if (written_ - writebackStart_ >= kWritebackBytes) {
    ::sync_file_range(fd_, writebackStart_, written_ - writebackStart_, SYNC_FILE_RANGE_WRITE);
    writebackStart_ = written_;
  }
}

void BulkWriter::finish() {
  flush();
  if (::fsync(fd_) != 0) throw errorFromErrno(errno);
  int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR) throw errorFromErrno(errno);
}

}  // namespace platform
