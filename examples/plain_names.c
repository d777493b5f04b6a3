/* A C program linked with strlib::strlib: its memcpy, memset and strlen,
   and those of the C library's own callers in the program, are strlib's. */
#include <stdio.h>
#include <string.h>

int main(void) {
  char greeting[32];
  memset(greeting, 0, sizeof greeting);
  memcpy(greeting, "hello from strlib", 17);
  printf("%s (%zu bytes)\n", greeting, strlen(greeting));
  return 0;
}
