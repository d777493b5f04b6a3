// strlen, memset and memcpy under their plain C names on WebAssembly, which
// has no jump to another function (a call there would stay a call and a
// frame): memset and memcpy are their one memory.fill and memory.copy here,
// as strlib::memset and strlib::memcpy are (wasm/memory.cpp); strlen calls
// the routine's hidden second name (local_names.h). Only the strlib archive
// holds these objects, as it holds plain_names.cpp's elsewhere.
#if !defined(__wasm_bulk_memory__)
#error "strlib/wasm/plain_names.cpp needs -mbulk-memory: memset and memcpy are memory.fill and memory.copy"
#endif

#include "strlib/local_names.h"
#include "strlib/object.h"
#include "strlib/strlib.h"

// One object per name (object.h), each with the marker that strlib::strlib
// and strlib.pc name to the linker (--undefined).
#if STRLIB_OBJECT(strlen)
extern "C" std::size_t strlen(const char* s) noexcept { return strlib::detail::local_strlen(s); }
STRLIB_MARKER(c_strlen)
#endif

#if STRLIB_OBJECT(memset)
extern "C" void* memset(void* dst, int value, std::size_t n) noexcept { return __builtin_memset(dst, value, n); }
STRLIB_MARKER(c_memset)
#endif

#if STRLIB_OBJECT(memcpy)
extern "C" void* memcpy(void* dst, const void* src, std::size_t n) noexcept { return __builtin_memcpy(dst, src, n); }
STRLIB_MARKER(c_memcpy)
#endif
