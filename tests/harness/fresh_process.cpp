// A process that reports verdicts without ever calling begin: each argument
// "ok" or "fail" becomes one verdict, then end's result is the exit status.
#include <string_view>
#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#endif

#include "harness/harness.h"

int main(int argc, char** argv) {
#if defined(_WIN32)
  _setmode(_fileno(stdout), _O_BINARY);  // LF line ends, as the program's
#endif
  for (int i = 1; i < argc; ++i) std::string_view(argv[i]) == "ok" ? harness::ok(argv[i]) : harness::fail(argv[i]);
  return harness::end();
}
