// Byte-string and memory-block routines, number parsing and in-place
// splitting, all working on caller memory.
#pragma once

#include <cstddef>
#include <cstdint>

#include "strlib/version.h"

// strlib::strlen, strlib::memset and strlib::memcpy under the plain C names,
// defined by the strlib archive (not by strlib_routines), so that every caller
// in a program that links it (compiler-emitted calls, fortified callers and the
// runtimes included) reaches them. The declarations match the C library's, so
// <cstring> can be included before or after this header; after it, they
// repeat its declarations, which -Wredundant-decls would report.
// mingw-w64's declare them without noexcept (and its fortified memcpy and
// memset are inline definitions without it), and C++ wants every
// declaration of a function to agree on noexcept: there these are declared
// without it too.
#if defined(__MINGW32__)
#define STRLIB_C_NOEXCEPT
#else
#define STRLIB_C_NOEXCEPT noexcept
#endif
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wredundant-decls"
extern "C" {
std::size_t strlen(const char* s) STRLIB_C_NOEXCEPT;
void* memset(void* dst, int value, std::size_t n) STRLIB_C_NOEXCEPT;
void* memcpy(void* dst, const void* src, std::size_t n) STRLIB_C_NOEXCEPT;

// What fortified callers (-D_FORTIFY_SOURCE) call where the compiler knows
// the destination's size: memcpy and memset once room >= n; otherwise the
// program stops on a trap instruction before anything is written.
void* __memcpy_chk(void* dst, const void* src, std::size_t n, std::size_t room) STRLIB_C_NOEXCEPT;
void* __memset_chk(void* dst, int value, std::size_t n, std::size_t room) STRLIB_C_NOEXCEPT;
}
#pragma GCC diagnostic pop

namespace strlib {

std::size_t strlen(const char* s);
void* memset(void* dst, int value, std::size_t n);
void* memcpy(void* dst, const void* src, std::size_t n);

// Null if either argument is null.
char* strcpy(char* dst, const char* src);
// Writes exactly n bytes, padding with 0 bytes; no terminator when src has n
// or more bytes. A null argument or n == 0 returns dst and writes nothing.
char* strncpy(char* dst, const char* src, std::size_t n);

// The comparisons read bytes as signed and return their difference, -255 to 255.
std::int32_t strcmp(const char* l, const char* r);
// -1 when the strings are equal, 0 otherwise.
std::int32_t samestr(const char* l, const char* r);
// Reads no byte at or past index n.
std::int32_t strncmp(const char* l, const char* r, std::size_t n);
std::int32_t memcmp(const void* l, const void* r, std::size_t n);

// The terminator is found only when c is exactly 0 (256 finds nothing).
const char* strchr(const char* s, std::int32_t c);
const char* strrchr(const char* s, std::int32_t c);
// Length of the leading run of s's bytes equal to the first byte of ref.
std::int32_t strspn(const char* s, const char* ref);

// Stores the whole 32-bit value into n consecutive words.
std::uint32_t* memset32(std::uint32_t* dst, std::int32_t value, std::size_t n);
void* memmove(void* dst, const void* src, std::size_t n);

// Decimal text to numbers: leading space, tab, line feed and carriage return
// are skipped, one sign byte is taken, and the digits read up to the first
// byte that is not one. No digits give 0; a null text gives 0. The integers
// wrap modulo their width instead of saturating.
std::int32_t atoi(const char* s);
std::int64_t atoll(const char* s);
// (fraction / 10^digits + whole) * sign, then one multiplication or division
// by 10.0 per unit of exponent, each step rounded on its own.
double atof(const char* s);

// Cuts text at the first byte of delimiters, overwriting the delimiter that
// ends each token with 0; runs of delimiters make no empty tokens. Stores a
// pointer to each token and a null after the last; returns the count. The
// array needs room for (strlen(text) + 1) / 2 + 1 entries. Null arguments
// give 0 and write nothing.
std::int32_t split(char* text, const char* delimiters, char** tokens);

}  // namespace strlib
