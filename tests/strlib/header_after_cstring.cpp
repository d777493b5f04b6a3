// The header's declarations agree with the C library's, <string.h>'s as
// <cstring>'s, when those come first.
#include <string.h>

#include <cstdlib>
#include <cstring>

#include "strlib/strlib.h"

namespace {
[[maybe_unused]] constexpr void* (*kCopy)(void*, const void*, std::size_t)STRLIB_C_NOEXCEPT = std::memcpy;
[[maybe_unused]] constexpr void* (*kFill)(void*, int, std::size_t)STRLIB_C_NOEXCEPT = std::memset;
[[maybe_unused]] constexpr std::size_t (*kLength)(const char*) STRLIB_C_NOEXCEPT = std::strlen;
}  // namespace
