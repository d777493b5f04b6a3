// Calls strlib::strlen and no other routine of strlib: linked with the
// routines' archive, it holds strlen's object alone.
#include "strlib/strlib.h"

int main() {
  static const char* volatile text = "seven b";
  return strlib::strlen(text) == 7 ? 0 : 1;
}
