// The C library's headers, <string.h> as <cstring>, accept the header's
// declarations coming first; the order of the includes is what this file
// checks.
// clang-format off
#include "strlib/strlib.h"
#include <string.h>
#include <cstring>
#include <cstdlib>
// clang-format on

namespace {
[[maybe_unused]] constexpr void* (*kCopy)(void*, const void*, std::size_t)STRLIB_C_NOEXCEPT = std::memcpy;
[[maybe_unused]] constexpr void* (*kFill)(void*, int, std::size_t)STRLIB_C_NOEXCEPT = std::memset;
[[maybe_unused]] constexpr std::size_t (*kLength)(const char*) STRLIB_C_NOEXCEPT = std::strlen;
}  // namespace
