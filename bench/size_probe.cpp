// A firmware that calls one routine of strlib's and no other, the one named
// by WRENFOLD_PROBE_<routine> (memcpy, memset, memmove or strlen), linked
// with strlib::routines: bench/count_instructions reads in its link map what
// it takes from strlib's archive, and in its code what the call runs through.
#include "strlib/strlib.h"

namespace {

char buffer[64];
// Read at run time, so that the call stays and its arguments are unknown.
char* volatile block = buffer;
std::size_t volatile length = 32;

}  // namespace

int main() {
  char* const p = block;
#if defined(WRENFOLD_PROBE_memcpy)
  return strlib::memcpy(p, p + 32, length) != p;
#elif defined(WRENFOLD_PROBE_memset)
  return strlib::memset(p, 1, length) != p;
#elif defined(WRENFOLD_PROBE_memmove)
  return strlib::memmove(p + 1, p, length) != p;
#elif defined(WRENFOLD_PROBE_strlen)
  return static_cast<int>(strlib::strlen(p));
#else
#error "name the routine: WRENFOLD_PROBE_memcpy, _memset, _memmove or _strlen"
#endif
}
