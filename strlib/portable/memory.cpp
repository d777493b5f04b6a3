// Block fills and moves as aligned word passes (portable_passes.h), for
// processors without a block instruction of their own. Built with
// -fno-builtin (and, on GCC, without loop pattern distribution), so no loop
// here becomes a call to memset or memcpy.
#include "strlib/local_names.h"
#include "strlib/object.h"
#include "strlib/portable_passes.h"
#include "strlib/strlib.h"

namespace strlib {

#if STRLIB_OBJECT(memset)
void* memset(void* dst, int value, std::size_t n) { return portable::fill<true>(dst, value, n); }
#endif

#if STRLIB_OBJECT(memcpy)
void* memcpy(void* dst, const void* src, std::size_t n) { return portable::copy<true>(dst, src, n); }
#endif

#if STRLIB_OBJECT(memset32)
std::uint32_t* memset32(std::uint32_t* dst, std::int32_t value, std::size_t n) {
  return portable::fill32(dst, value, n);
}
#endif

#if STRLIB_OBJECT(memmove)
void* memmove(void* dst, const void* src, std::size_t n) { return portable::move<true>(dst, src, n); }
#endif

}  // namespace strlib

STRLIB_LOCAL_BLOCK_NAMES
