// A library of the consumer's own, built on strlib::routines alone.
#pragma once

#include <cstdint>

// The sum of the numbers in text, separated by spaces; text is split in place.
std::int32_t words_sum(char* text);
