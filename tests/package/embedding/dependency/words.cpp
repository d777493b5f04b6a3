/*
 * Counts a line's words with split, refusing longer lines first.
 */
#include "words.h"

#include "strlib/strlib.h"

namespace words {

int count(char* line) {
  // 29 bytes hold at most 15 words, which leaves a slot for the null.
  char* tokens[16];
  return strlib::strlen(line) < 30 ? strlib::split(line, " ", tokens) : -1;
}

}  // namespace words
