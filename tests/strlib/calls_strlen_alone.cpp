// Calls strlib::strlen and no other routine of strlib: linked with either
// archive without strlib::strlib's markers, it holds strlen's object alone.
#include "strlib/strlib.h"

int main() {
  static const char* volatile text = "seven b";
  return strlib::strlen(text) == 7 ? 0 : 1;
}
