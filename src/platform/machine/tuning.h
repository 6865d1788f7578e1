#pragma once
// Tuning for the machine the program runs on: the processor and the kernel's memory. Each call
// only makes the program faster where the machine supports it and does nothing elsewhere; none
// changes what the program does.

#include <cstddef>

namespace platform::machine {

// Clears the upper halves of the processor's vector registers (x86-64 with AVX), after the window
// system's code, which leaves them in use: until they are cleared, every SSE instruction a job
// runs pays for them.
void clearVectorUpperHalves();

// Asks the kernel to back the whole pages of [room, room + bytes) with large pages.
void preferLargePages(void* room, size_t bytes);

// Has the kernel bring the whole pages of [room, room + bytes) into memory, ready to be written,
// in one call instead of one page fault a page.
void populateForWriting(void* room, size_t bytes);

}  // namespace platform::machine
