// The block routines under test and the cases of their sweeps, shared by
// the GoogleTest files and the boards' runner (which has no GoogleTest).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "strlib/strlib.h"
#include "tests/strlib/portable_passes.h"

namespace block_routines {

struct Routines {
  const char* name;
  void* (*memset)(void*, int, std::size_t);
  void* (*memcpy)(void*, const void*, std::size_t);
  std::uint32_t* (*memset32)(std::uint32_t*, std::int32_t, std::size_t);
  void* (*memmove)(void*, const void*, std::size_t);
};

inline const Routines kRoutines[] = {
    {"strlib", ::memset, ::memcpy, strlib::memset32, strlib::memmove},
    {"portable", portable_passes::memset, portable_passes::memcpy, portable_passes::memset32, portable_passes::memmove},
#if defined(__aarch64__)
    // aarch64's plain memcpy is a second copy of the routine, not a jump to
    // strlib::memcpy: both are swept.
    {"namespaced", strlib::memset, strlib::memcpy, strlib::memset32, strlib::memmove},
#endif
};

// Offsets 0 to kOffsets - 1 against lengths 0 to kMaxLen, with kMargin bytes
// of margin on either side: the whole buffer must equal the reference
// afterwards.
constexpr std::size_t kOffsets = 16;
constexpr std::size_t kMaxLen = 300;
constexpr std::size_t kMargin = 16;

struct FillCase {
  int value;
  unsigned char byte;
};
inline constexpr FillCase kFillCases[] = {{0x141, 0x41}, {-1, 0xff},   {0, 0},
                                          {0x7f, 0x7f},  {0x80, 0x80}, {0x12345600, 0}};

// Overlaps at every distance (either way) up to one past the largest turn of
// a pass (128 bytes), and around s390x's 256-byte piece, at several source
// alignments.
inline constexpr auto kMoveDistances = [] {
  std::array<std::ptrdiff_t, 132> distances{};
  for (std::size_t i = 0; i < 129; ++i) distances[i] = static_cast<std::ptrdiff_t>(i) + 1;
  distances[129] = 255;
  distances[130] = 256;
  distances[131] = 257;
  return distances;
}();
constexpr std::size_t kFarthestMove = 257;
inline constexpr std::size_t kMoveAlignments[] = {0, 1, 3, 7};

}  // namespace block_routines
