// Plain byte-per-step loops, compiled at -O2: the bar for strlib's byte routines.
#pragma once

#include <cstddef>

namespace bench::loops {

std::size_t strlen(const char* s);
char* strcpy(char* dst, const char* src);
char* strncpy(char* dst, const char* src, std::size_t n);
int strcmp(const char* l, const char* r);
int strncmp(const char* l, const char* r, std::size_t n);
int memcmp(const void* l, const void* r, std::size_t n);
const char* strchr(const char* s, int c);
const char* strrchr(const char* s, int c);
std::size_t strspn(const char* s, const char* ref);

}  // namespace bench::loops
