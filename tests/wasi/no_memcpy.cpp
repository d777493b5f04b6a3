// Calls neither memcpy, memset nor strlen itself: the C library's printf
// does, and the link map shows whose they are.
#include <cstdio>

int main(int argc, char**) {
  std::printf("%d %s\n", argc, "argument");
  return 0;
}
