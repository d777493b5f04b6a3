// A shared library built on strlib: linked with strlib::routines it defines
// only its own function; linked with strlib::strlib it also defines and
// exports the plain names, for every program that loads it.
#include "strlib/strlib.h"

extern "C" int shared_user_count_words(char* text) {
  char* words[64];
  return strlib::split(text, " ", words);
}
