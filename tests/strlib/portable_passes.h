// strlib's aligned word passes, the block routines of the processors without
// passes of their own, built on every processor for the tests and fuzzers
// with strlib's compile options and the same range checks.
#pragma once

#include <cstddef>
#include <cstdint>

namespace portable_passes {

void* memset(void* dst, int value, std::size_t n);
void* memcpy(void* dst, const void* src, std::size_t n);
std::uint32_t* memset32(std::uint32_t* dst, std::int32_t value, std::size_t n);
void* memmove(void* dst, const void* src, std::size_t n);

}  // namespace portable_passes
