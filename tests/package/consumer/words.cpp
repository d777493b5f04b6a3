/*
 * Adds up the numbers of a space-separated text, which split cuts up in place.
 */
#include "words.h"

#include "strlib/strlib.h"

std::int32_t words_sum(char* text) {
  char* fields[8];
  const std::int32_t count = strlib::split(text, " ", fields);
  std::int32_t sum = 0;
  for (std::int32_t i = 0; i < count; ++i) sum += strlib::atoi(fields[i]);
  return sum;
}
