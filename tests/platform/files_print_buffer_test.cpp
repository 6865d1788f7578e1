// Print # writes through one buffer for the life of the file number: a long output flushes many
// times without giving the buffer back and growing it again each time.

#include "files_test_fixture.h"
#include "support/large_blocks.h"

namespace platform {
namespace {

using FilesPrintBuffer = FilesTest;

TEST_F(FilesPrintBuffer, ManyFlushesAskForNoNewBuffer) {
  const Text line(254, u'x');  // a record's data bytes, as an export writes them
  fs_.Open(u"out.txt", OpenMode::kOutput, 2);
  for (int i = 0; i < 300; ++i) fs_.Print(2, {line});  // past the first flush
  long largeBlocks = 0;
  {
    zob_test::LargeBlockWatch watch;
    for (int i = 0; i < 2000; ++i) fs_.Print(2, {line});  // some eight flushes more
    largeBlocks = watch.count();
  }
  EXPECT_EQ(largeBlocks, 0);
  fs_.Close(2);
  EXPECT_EQ(fs_.FileLen(u"out.txt"), 2300 * 256);
}

}  // namespace
}  // namespace platform
