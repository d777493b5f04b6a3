// The block routines of this processor, and the aligned word passes that
// other processors use, built here too: the memory tests run on both.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/strlib/block_cases.h"

namespace block_routines {

inline std::string name_of(const testing::TestParamInfo<Routines>& info) { return info.param.name; }

// A parameter prints as its name, in test listings too, not as its bytes.
inline void PrintTo(const Routines& r, std::ostream* out) { *out << r.name; }

}  // namespace block_routines
