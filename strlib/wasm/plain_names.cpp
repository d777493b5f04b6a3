// strlen, memset and memcpy under their plain C names on WebAssembly, which
// has no jump to another function (a call there would stay a call and a
// frame): memset and memcpy are their one memory.fill and memory.copy here,
// as strlib::memset and strlib::memcpy are (wasm/memory.cpp); strlen calls
// the routine's hidden second name (local_names.h). Only the strlib archive
// holds this object, as it holds plain_names.cpp elsewhere.
#if !defined(__wasm_bulk_memory__)
#error "strlib/wasm/plain_names.cpp needs -mbulk-memory: memset and memcpy are memory.fill and memory.copy"
#endif

#include "strlib/local_names.h"
#include "strlib/strlib.h"

extern "C" std::size_t strlen(const char* s) noexcept { return strlib::detail::local_strlen(s); }

extern "C" void* memset(void* dst, int value, std::size_t n) noexcept { return __builtin_memset(dst, value, n); }

extern "C" void* memcpy(void* dst, const void* src, std::size_t n) noexcept { return __builtin_memcpy(dst, src, n); }

// Named to the linker (--undefined) by strlib::strlib and strlib.pc, as in
// plain_names.cpp.
namespace strlib::detail {
[[gnu::visibility("hidden")]] extern const char plain_names_object[] = "";
}
