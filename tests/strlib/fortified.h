// Calls made from a translation unit built with -O2 -D_FORTIFY_SOURCE, into
// areas whose size the compiler knows: each becomes __memcpy_chk or
// __memset_chk with that size as the room.
#pragma once

#include <cstddef>

namespace fortified {

inline constexpr std::size_t kRoom = 16;

// The fortify level the unit was built with (0 if it was not fortified).
int level();
// Copy n bytes into, and fill n bytes of, a kRoom-byte area; return the area.
const unsigned char* copy_into_area(const void* src, std::size_t n);
const unsigned char* fill_area(int value, std::size_t n);

}  // namespace fortified
