#include "platform/machine/tuning.h"

#include <sys/mman.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace platform::machine {
namespace {

#ifdef MADV_POPULATE_WRITE
constexpr int kPopulateWrite = MADV_POPULATE_WRITE;
#else
constexpr int kPopulateWrite = 23;  // Linux 5.14 and later, where the C library does not name it
#endif

#if defined(__x86_64__)
__attribute__((target("avx"))) void zeroUpperHalves() {
  _mm256_zeroupper();
}
#endif

}  // namespace

// Processors that pay for a switch between AVX and SSE code while the upper halves are in use
// made a search's test of a record take 180 cycles in windows against 80 on a thread of its own.
// Measured on an AMD EPYC (8-core virtual machine), the window host on an X server, the search of
// all items over 10^6 records (zob_bench "search all items"), medians of 5: idle, 0.20 and
// 0.25 s with the call against 0.25 and 0.27 s without, a gain within about the runs' spread;
// busy, none (0.30 and 0.32 s with, 0.30 and 0.26 s without).
void clearVectorUpperHalves() {
#if defined(__x86_64__)
  if (__builtin_cpu_supports("avx")) zeroUpperHalves();
#endif
}

// A virtual machine that keeps its own copy of the page tables makes the first write to each
// small page cost microseconds, even after the page was brought in: 512 MiB in small pages took
// 0.65 s to be ready against 0.27 s in large ones when this was first measured. Measured gain on
// an 8-core virtual machine (AMD EPYC, large pages on request), the machine busy: a 512 MiB text
// reserved and filled in 0.10 to 0.12 s against 0.27 to 0.33 s in small pages (means of 7,
// without the call below), and the word text of 10^6 records (zob_bench "word text of item 0",
// medians of 5) in 0.32 s against 0.41 and 0.44 s headless, 0.37 and 0.43 s against 0.52 and 0.55 s
// in windows.
void preferLargePages(void* room, size_t bytes) {
  ::madvise(room, bytes, MADV_HUGEPAGE);
}

// Has the kernel provide a large text's pages in a few parts side by side, before it is filled,
// instead of one fault a page as it is written. Measured on the machine above, the word text of
// 10^6 records (zob_bench "word text of item 0"), medians of 5: idle, 0.145 and 0.140 s headless
// and 0.26 and 0.25 s in windows with the call, against 0.17 and 0.16 s headless and 0.39 and
// 0.50 s in windows without; busy, a loss (0.36 and 0.34 s against 0.31 and 0.27 s headless, the
// 512 MiB text 0.20 s against 0.10 s).
void populateForWriting(void* room, size_t bytes) {
  ::madvise(room, bytes, kPopulateWrite);
}

}  // namespace platform::machine
