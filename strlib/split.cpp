// Splits a string in place at one delimiter byte.
#include "strlib/strlib.h"

namespace strlib {

std::int32_t split(char* text, const char* delimiters, char** tokens) {
  if (!text || !delimiters || !tokens) return 0;
  const char d = *delimiters;
  std::int32_t count = 0;
  for (char* p = text; *p;) {
    while (*p == d) ++p;
    if (!*p) break;
    tokens[count++] = p;
    while (*p && *p != d) ++p;
    // The terminator is tested first: with an empty delimiter string d is 0
    // too, and the walk must end there.
    if (*p) *p++ = 0;
  }
  tokens[count] = nullptr;
  return count;
}

}  // namespace strlib
