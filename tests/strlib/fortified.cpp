// Built with -O2 -D_FORTIFY_SOURCE=N; the sizes come from the caller at run
// time, so the compiler cannot resolve the checks and must call out.
#include "tests/strlib/fortified.h"

#include <cstring>

namespace fortified {

namespace {
unsigned char area[kRoom];
}  // namespace

int level() {
#if defined(__USE_FORTIFY_LEVEL)
  return __USE_FORTIFY_LEVEL;
#elif defined(__MINGW_FORTIFY_LEVEL)
  return __MINGW_FORTIFY_LEVEL;
#else
  return 0;
#endif
}

const unsigned char* copy_into_area(const void* src, std::size_t n) {
  std::memcpy(area, src, n);
  return area;
}

const unsigned char* fill_area(int value, std::size_t n) {
  std::memset(area, value, n);
  return area;
}

}  // namespace fortified
