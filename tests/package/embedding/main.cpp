// Counts the words of a line through the dependency's library.
#include "words.h"

int main() {
  char line[] = "  one two  three ";
  return words::count(line) == 3 ? 0 : 1;
}
