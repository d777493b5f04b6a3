// The Arm run-time ABI's names for memcpy and memset, which clang and other
// compilers call in place of the plain ones. Each is strlib's routine: were
// they left to the C library, a reference to one would bring in its memcpy
// too, beside strlib's. (memmove's and memclr's share their objects with the
// C library's memmove and bzero, which strlib does not define: those stay
// the C library's.)
#include "strlib/object.h"
#include "strlib/strlib.h"

// memcpy's names and memset's in objects of their own (object.h), each with
// the marker that strlib::strlib and strlib.pc name to the linker.
#if STRLIB_OBJECT(memcpy)
extern "C" {
void __aeabi_memcpy(void* dst, const void* src, std::size_t n) { strlib::memcpy(dst, src, n); }
void __aeabi_memcpy4(void* dst, const void* src, std::size_t n) { strlib::memcpy(dst, src, n); }
void __aeabi_memcpy8(void* dst, const void* src, std::size_t n) { strlib::memcpy(dst, src, n); }
}
STRLIB_MARKER(aeabi_memcpy)
#endif

#if STRLIB_OBJECT(memset)
// The length comes before the value here.
extern "C" {
void __aeabi_memset(void* dst, std::size_t n, int value) { strlib::memset(dst, value, n); }
void __aeabi_memset4(void* dst, std::size_t n, int value) { strlib::memset(dst, value, n); }
void __aeabi_memset8(void* dst, std::size_t n, int value) { strlib::memset(dst, value, n); }
}
STRLIB_MARKER(aeabi_memset)
#endif
