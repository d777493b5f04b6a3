// Built only under AddressSanitizer: an overflow through a block routine is
// reported as it would be through the C library's.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "strlib/strlib.h"

namespace {

// Called through pointers so that the compiler emits real calls.
void* (*volatile g_memset)(void*, int, std::size_t) = memset;
void* (*volatile g_memcpy)(void*, const void*, std::size_t) = memcpy;
void* (*volatile g_memmove)(void*, const void*, std::size_t) = strlib::memmove;
std::uint32_t* (*volatile g_memset32)(std::uint32_t*, std::int32_t, std::size_t) = strlib::memset32;

TEST(SanitizerDeathTest, HeapOverflowThroughABlockRoutineIsReported) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto small = std::make_unique<unsigned char[]>(16);
  auto large = std::make_unique<unsigned char[]>(64);
  auto words = std::make_unique<std::uint32_t[]>(4);
  EXPECT_DEATH(g_memcpy(small.get(), large.get(), 17), "heap-buffer-overflow.*\\n.*WRITE of size 17");
  EXPECT_DEATH(g_memcpy(large.get(), small.get(), 17), "heap-buffer-overflow.*\\n.*READ of size 17");
  EXPECT_DEATH(g_memset(small.get(), 0, 17), "heap-buffer-overflow.*\\n.*WRITE of size 17");
  EXPECT_DEATH(g_memmove(small.get(), large.get(), 20), "heap-buffer-overflow.*\\n.*WRITE of size 20");
  EXPECT_DEATH(g_memmove(large.get(), small.get(), 20), "heap-buffer-overflow.*\\n.*READ of size 20");
  EXPECT_DEATH(g_memset32(words.get(), 0, 5), "heap-buffer-overflow.*\\n.*WRITE of size 20");
  // Within bounds nothing is reported.
  EXPECT_EQ(g_memcpy(small.get(), large.get(), 16), small.get());
  EXPECT_EQ(g_memset32(words.get(), 0, 4), words.get());
}

}  // namespace
