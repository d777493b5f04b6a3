// The dependency's library: words of a line, by strlib's split.
#pragma once

namespace words {

// Number of space-separated words of a line shorter than 30 bytes (-1 for a
// longer one); the space after each word is overwritten.
int count(char* line);

}  // namespace words
