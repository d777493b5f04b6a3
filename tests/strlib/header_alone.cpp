// The header needs nothing included before it.
#include "strlib/strlib.h"

namespace {
[[maybe_unused]] constexpr void* (*kCopy)(void*, const void*, std::size_t)STRLIB_C_NOEXCEPT = memcpy;
[[maybe_unused]] constexpr char* (*kCopyString)(char*, const char*) = strlib::strcpy;
}  // namespace
