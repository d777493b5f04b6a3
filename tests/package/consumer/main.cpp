// A program built against an installed strlib: its routines work, and the
// plain-named ones are the program's own definitions.
#include <dlfcn.h>

#include <string>

#include "harness/harness.h"
#include "strlib/strlib.h"

namespace {

std::string object_of(const void* address) {
  Dl_info info{};
  return dladdr(address, &info) ? info.dli_fname : "";
}

std::int32_t truth(bool b) { return b ? -1 : 0; }

}  // namespace

int main() {
  harness::begin("consumer");
  char text[] = "a,b,,c";
  char* tokens[5];
  harness::check(truth(strlib::split(text, ",", tokens) == 3 && strlib::samestr(tokens[2], "c")), "split", "split");
  harness::check(truth(strlib::atoi(" -42") == -42), "atoi", "atoi");
  const std::string self = object_of(reinterpret_cast<const void*>(&main));
  for (const char* name : {"strlen", "memset", "memcpy", "__memcpy_chk", "__memset_chk"}) {
    harness::check(truth(object_of(dlsym(RTLD_DEFAULT, name)) == self), name, name);
  }
  return harness::end();
}
