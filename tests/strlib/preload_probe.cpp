// Run with libstrlib_preload.so preloaded: a program that links no strlib
// must find each plain name in the preloaded object, and its calls must
// work. Exits 77 (skipped) when linked statically, where nothing is preloaded.
#include <cstdio>
#include <cstring>
#include <string>

#include "tests/support/symbols.h"

int main(int argc, char** argv) {
  if (support::linked_statically()) {
    std::puts(support::kNoDynamicSymbols);
    return 77;
  }
  const std::string preload = argc > 1 ? argv[1] : "";
  int failures = 0;
  // The program defines none of the names, so the first definition after it
  // is the one that serves its calls. RTLD_DEFAULT would not do: a program
  // built without position independence that takes a routine's address
  // defines that name as its own PLT entry.
  for (const char* name : {"strlen", "memset", "memcpy", "__memcpy_chk", "__memset_chk"}) {
    const std::string object = support::object_of(dlsym(RTLD_NEXT, name));
    const bool preloaded = !preload.empty() && object.ends_with(preload);
    std::printf("%s: %s\n", name, object.c_str());
    failures += !preloaded;
  }
  // Through pointers the compiler cannot follow, so the calls are made.
  auto* volatile copy = &memcpy;
  auto* volatile fill = &memset;
  auto* volatile measure = &strlen;
  char text[64];
  fill(text, 'x', sizeof text);
  copy(text, "preloaded routines at work", 27);
  const bool works = measure(text) == 26 && std::string(text) == "preloaded routines at work";
  std::printf("calls: %s\n", works ? "right" : "wrong");
  return failures + !works;
}
