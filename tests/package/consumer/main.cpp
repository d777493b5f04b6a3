// A program built against an installed strlib: its routines work, and the
// plain-named ones are the program's own definitions.
#if !defined(__wasi__) && !defined(_WIN32)
#include <dlfcn.h>
#include <link.h>
#endif

#include <string>

#include "harness/harness.h"
#include "strlib/strlib.h"

namespace {

std::int32_t truth(bool b) { return b ? -1 : 0; }

#if defined(__wasi__)
// A WASI program is one module, linked whole: no dynamic symbols.
bool linked_statically() { return true; }
#elif !defined(_WIN32)
std::string object_of(const void* address) {
  Dl_info info{};
  return dladdr(address, &info) ? info.dli_fname : "";
}

// A program linked with -static has no interpreter and no dynamic symbols.
bool linked_statically() {
  bool interpreter = false;
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* found) {
        for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i)
          if (info->dlpi_phdr[i].p_type == PT_INTERP) *static_cast<bool*>(found) = true;
        return 1;
      },
      &interpreter);
  return !interpreter;
}
#endif

}  // namespace

int main() {
  harness::begin("consumer");
  char text[] = "a,b,,c";
  char* tokens[5];
  harness::check(truth(strlib::split(text, ",", tokens) == 3 && strlib::samestr(tokens[2], "c")), "split", "split");
  harness::check(truth(strlib::atoi(" -42") == -42), "atoi", "atoi");
#ifdef PACKAGE_VERSION
  harness::check(truth(strlib::samestr(STRLIB_VERSION, PACKAGE_VERSION)), "version.h names the package's version",
                 STRLIB_VERSION);
#endif
#if defined(_WIN32)
  // PE has no dynamic symbols to resolve: run.sh reads the program's symbol
  // table instead.
  harness::info("Windows: no dynamic symbols to resolve");
  return harness::end();
#else
  if (linked_statically()) {
    harness::info("linked statically: no dynamic symbols to resolve");
    return harness::end();
  }
#if !defined(__wasi__)
  const std::string self = object_of(reinterpret_cast<const void*>(&main));
  harness::check(truth(!self.empty()), "the program is a loaded object", "the program is not found");
  for (const char* name : {"strlen", "memset", "memcpy", "__memcpy_chk", "__memset_chk"}) {
    harness::check(truth(object_of(dlsym(RTLD_DEFAULT, name)) == self), name, name);
  }
#endif
  return harness::end();
#endif
}
