// Built only under AddressSanitizer: an overflow through a block routine is
// reported as it would be through the C library's, by strlib's routines and
// by the aligned word passes alike.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "tests/strlib/block_routines.h"

namespace {

using block_routines::Routines;

class SanitizerDeathTest : public testing::TestWithParam<Routines> {};

INSTANTIATE_TEST_SUITE_P(Each, SanitizerDeathTest, testing::ValuesIn(block_routines::kRoutines),
                         block_routines::name_of);

TEST_P(SanitizerDeathTest, HeapOverflowThroughABlockRoutineIsReported) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Through a volatile copy, so that the compiler emits real calls.
  const volatile Routines r = GetParam();
  auto small = std::make_unique<unsigned char[]>(16);
  auto large = std::make_unique<unsigned char[]>(64);
  auto words = std::make_unique<std::uint32_t[]>(4);
  EXPECT_DEATH(r.memcpy(small.get(), large.get(), 17), "heap-buffer-overflow.*\\n.*WRITE of size 17");
  EXPECT_DEATH(r.memcpy(large.get(), small.get(), 17), "heap-buffer-overflow.*\\n.*READ of size 17");
  EXPECT_DEATH(r.memset(small.get(), 0, 17), "heap-buffer-overflow.*\\n.*WRITE of size 17");
  EXPECT_DEATH(r.memmove(small.get(), large.get(), 20), "heap-buffer-overflow.*\\n.*WRITE of size 20");
  EXPECT_DEATH(r.memmove(large.get(), small.get(), 20), "heap-buffer-overflow.*\\n.*READ of size 20");
  EXPECT_DEATH(r.memset32(words.get(), 0, 5), "heap-buffer-overflow.*\\n.*WRITE of size 20");
  // Within bounds nothing is reported.
  EXPECT_EQ(r.memcpy(small.get(), large.get(), 16), small.get());
  EXPECT_EQ(r.memset32(words.get(), 0, 4), words.get());
}

}  // namespace
