/*
 * Each wrapper passes its arguments unchanged to one strlib::portable pass and returns that pass's
 * result.
 */
#include "tests/strlib/portable_passes.h"

#include "strlib/portable_passes.h"

namespace portable_passes {

using namespace strlib::portable;

void* memset(void* dst, int value, std::size_t n) { return fill(dst, value, n); }

void* memcpy(void* dst, const void* src, std::size_t n) { return copy(dst, src, n); }

// n counts 32-bit words, not bytes: n = 5 writes 20 bytes.
std::uint32_t* memset32(std::uint32_t* dst, std::int32_t value, std::size_t n) { return fill32(dst, value, n); }

void* memmove(void* dst, const void* src, std::size_t n) { return move(dst, src, n); }

}  // namespace portable_passes
