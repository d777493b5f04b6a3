// Uses the one library it is built with; exits with 0 when its calls give
// what they should.
#ifdef USES_HARNESS
#include "harness/harness.h"
#else
#include "strlib/strlib.h"
#endif

int main() {
#ifdef USES_HARNESS
  harness::begin("components");
  harness::check(-1, "the harness counts", "the harness counts");
  return harness::end();
#elif defined(USES_STRLIB)
  // The plain memcpy is strlib's here.
  char copy[8] = {};
  return memcpy(copy, "-42", 4) == copy && strlib::atoi(copy) == -42 ? 0 : 1;
#else
  char text[] = "a,b,,c";
  char* tokens[5];
  return strlib::split(text, ",", tokens) == 3 && strlib::samestr(tokens[2], "c") ? 0 : 1;
#endif
}
