// Plain byte-per-step loops, compiled at -O2: the bar for strlib's byte routines.
#pragma once

#include <cstddef>

namespace bench::loops {

std::size_t strlen(const char* s);
int strcmp(const char* l, const char* r);
int memcmp(const void* l, const void* r, std::size_t n);
const char* strchr(const char* s, int c);

}  // namespace bench::loops
