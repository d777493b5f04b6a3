// The block routines of this processor, and the aligned word passes that
// other processors use, built here too: the memory tests run on both.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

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

inline std::string name_of(const testing::TestParamInfo<Routines>& info) { return info.param.name; }

// A parameter prints as its name, in test listings too, not as its bytes.
inline void PrintTo(const Routines& r, std::ostream* out) { *out << r.name; }

}  // namespace block_routines
