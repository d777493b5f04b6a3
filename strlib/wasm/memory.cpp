// Block fills and moves on WebAssembly, each one instruction of the
// bulk-memory feature over the whole block: memory.fill for memset,
// memory.copy for memcpy and memmove (memory.copy moves overlapping blocks
// as if through a buffer, whichever way they overlap). The compiler makes
// the builtins those instructions, not calls, only with -mbulk-memory, which
// strlib/CMakeLists.txt gives this library alone: without it the builtins
// would call memset and memcpy, that is, themselves.
#if !defined(__wasm_bulk_memory__)
#error "strlib/wasm/memory.cpp needs -mbulk-memory: memset, memcpy and memmove are its memory.fill and memory.copy"
#endif

#include "strlib/block_check.h"
#include "strlib/local_names.h"
#include "strlib/object.h"
#include "strlib/strlib.h"

using strlib::detail::check_block;

namespace strlib {

#if STRLIB_OBJECT(memset)
void* memset(void* dst, int value, std::size_t n) {
  check_block(dst, n, true);
  return __builtin_memset(dst, value, n);
}
#endif

#if STRLIB_OBJECT(memcpy)
void* memcpy(void* dst, const void* src, std::size_t n) {
  check_block(src, n, false);
  check_block(dst, n, true);
  return __builtin_memcpy(dst, src, n);
}
#endif

// The first word stored, then memory.copy doubling the filled part: about
// log2(n) block copies, each over the whole of what is left to double.
#if STRLIB_OBJECT(memset32)
std::uint32_t* memset32(std::uint32_t* dst, std::int32_t value, std::size_t n) {
  check_block(dst, n * sizeof *dst, true);
  if (!n) return dst;
  dst[0] = static_cast<std::uint32_t>(value);
  for (std::size_t done = 1; done < n;) {
    const std::size_t more = done < n - done ? done : n - done;
    __builtin_memcpy(dst + done, dst, more * sizeof *dst);
    done += more;
  }
  return dst;
}
#endif

#if STRLIB_OBJECT(memmove)
void* memmove(void* dst, const void* src, std::size_t n) {
  check_block(src, n, false);
  check_block(dst, n, true);
  return __builtin_memmove(dst, src, n);
}
#endif

}  // namespace strlib

STRLIB_LOCAL_BLOCK_NAMES
