#include "platform/files/durable.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files/file_errors.h"

namespace platform {
namespace {

constexpr size_t kBlockBytes = 256 * 1024;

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

void BulkWriter::flush() {
  writeAllHost(fd_, buffer_);
  buffer_.clear();
}

void BulkWriter::finish() {
  flush();
  if (::fsync(fd_) != 0) throw errorFromErrno(errno);
  int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR) throw errorFromErrno(errno);
}

}  // namespace platform
