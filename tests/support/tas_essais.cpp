// The heap of every test program: glibc gives each large block back to the
// system when it is freed (from 128 kB on, by mmap) and trims the top of the
// heap as soon as it can. Tests that build and drop large texts and point
// files many times then spend most of their time in the kernel (one test
// went from 1 s to 40 s). Large blocks are kept in the heap instead.
#include <malloc.h>

namespace {
const bool kTasRegle = [] {
    mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    return true;
}();
}  // namespace
