#include "platform/files/durable.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/files/disk_flusher.h"
#include "platform/files/disk_steps.h"
#include "platform/files/file_errors.h"

namespace platform {
namespace {

constexpr size_t kBlockBytes = 256 * 1024;

}  // namespace

BulkReader::BulkReader(FileSystem& fs, std::u16string_view path)
    : fd_(fs.openForBulk(path, false)) {}

BulkReader::~BulkReader() {
  if (map_ != nullptr) ::munmap(map_, mapLength_);
}

size_t BulkReader::read(long long offset, char* out, size_t count) {
  return readAtHost(fd_.get(), offset, out, count);
}

std::string_view BulkReader::mapped(size_t count) {
  if (map_ == nullptr && count > 0) {
    void* map = ::mmap(nullptr, count, PROT_READ, MAP_SHARED, fd_.get(), 0);
    if (map == MAP_FAILED) throw errorFromErrno(errno);
    map_ = map;
    mapLength_ = count;
  }
  return {static_cast<const char*>(map_), mapLength_};
}

long long BulkReader::length() const {
  struct stat status;
  if (::fstat(fd_.get(), &status) != 0) throw errorFromErrno(errno);
  return status.st_size;
}

BulkWriter::BulkWriter(FileSystem& fs, std::u16string_view path) : fd_(fs.openForBulk(path, true)) {
  buffer_.reserve(kBlockBytes);
}

BulkWriter::~BulkWriter() {
  flusher_.reset();  // it may be flushing fd_
  if (fd_ >= 0) ::close(fd_);
}

void BulkWriter::write(std::string_view bytes) {
  // Bytes of a block or more go to the host as they are, after what is held, not through the
  // buffer.
  if (bytes.size() >= kBlockBytes) {
    flush();
    writeAllHost(fd_, bytes);
    handedOver(bytes.size());
    return;
  }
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

size_t BulkWriter::copyFrom(BulkReader& source, long long offset, size_t count) {
  flush();
  size_t copied = 0;
  while (copied < count) {
    loff_t from = offset + static_cast<long long>(copied);
    reportDiskStep(DiskStep::kWrite, false, fd_);
    ssize_t n = ::copy_file_range(source.fd_.get(), &from, fd_, nullptr, count - copied, 0);
    if (n < 0 && errno == EINTR) continue;
    // Files the host cannot copy between (other file systems, special files, an older host)
    // are copied through the writer's block.
    if (n < 0 && (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP))
      return copied + copyThroughBuffer(source, from, count - copied);
    if (n < 0) throw errorFromErrno(errno);
    if (n == 0) break;
    copied += static_cast<size_t>(n);
    handedOver(static_cast<size_t>(n));
  }
  return copied;
}

size_t BulkWriter::copyThroughBuffer(BulkReader& source, long long offset, size_t count) {
  size_t copied = 0;
  while (copied < count) {
    const size_t block = std::min(count - copied, kBlockBytes);
    const size_t got = source.read(offset + static_cast<long long>(copied), extend(block), block);
    if (got < block) buffer_.resize(buffer_.size() - (block - got));
    copied += got;
    if (got < block) break;
  }
  return copied;
}

void BulkWriter::flush() {
  writeAllHost(fd_, buffer_);
  const size_t count = buffer_.size();
  buffer_.clear();
  handedOver(count);
}

void BulkWriter::handedOver(size_t count) {
  written_ += static_cast<long long>(count);
  // A large file is flushed behind the writer, so that finish() waits for the last bytes only.
  if (!flusher_ && written_ >= DiskFlusher::kFlushBytes)
    flusher_ = std::make_unique<DiskFlusher>(fd_);
  if (flusher_) flusher_->handedOver(written_);
}

void BulkWriter::finish() {
  flush();
  if (flusher_) {
    const int failure = flusher_->stop();
    if (failure != 0) throw errorFromErrno(failure);
  }
  if (flushHostFile(fd_) != 0) throw errorFromErrno(errno);
  int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR) throw errorFromErrno(errno);
}

}  // namespace platform
