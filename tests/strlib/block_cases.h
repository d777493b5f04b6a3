// The block routines under test and the cases of their sweeps, shared by
// the GoogleTest files and the boards' runner (which has no GoogleTest).
#pragma once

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

// Overlaps at distances (either way) around the passes' word, vector and
// turn sizes, at several source alignments.
inline constexpr std::ptrdiff_t kMoveDistances[] = {1,  2,  3,  4,  5,  7,   8,   9,   15,  16,  17, 31,
                                                    32, 33, 63, 64, 65, 127, 128, 129, 255, 256, 257};
constexpr std::size_t kFarthestMove = 257;
inline constexpr std::size_t kMoveAlignments[] = {0, 1, 3, 7};

}  // namespace block_routines
