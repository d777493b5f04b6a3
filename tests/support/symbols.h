// Which loaded object holds a definition, and checks that a published name
// resolves to this program's own.
#pragma once

#include <gtest/gtest.h>

#include <string>

#if defined(_WIN32)
namespace support {

// Why the checks of what the process resolves do not apply on Windows.
inline constexpr const char* kNoInterposition =
    "PE has no symbol interposition: each module, DLLs included, binds to the definitions it was linked with";

// The prefix of a C name's symbol: an underscore on 32-bit x86.
#if defined(_WIN64)
inline constexpr const char* kSymbolPrefix = "";
#else
inline constexpr const char* kSymbolPrefix = "_";
#endif

}  // namespace support
#elif defined(__wasi__)
namespace support {

// A WASI program is one module, linked whole, that loads nothing.
inline bool linked_statically() { return true; }

inline constexpr const char* kNoDynamicSymbols = "WASI: the program is one module and has no dynamic symbols";

}  // namespace support
#else
#include <dlfcn.h>
#include <link.h>

namespace support {

// True when this program runs without the dynamic linker (-static or
// -static-pie): it has no interpreter. The test binaries are linked the same
// way as the program, so this answers for both.
inline bool linked_statically() {
  bool interpreter = false;
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* found) {
        for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i)
          if (info->dlpi_phdr[i].p_type == PT_INTERP) *static_cast<bool*>(found) = true;
        return 1;  // the first object is the program itself
      },
      &interpreter);
  return !interpreter;
}

inline constexpr const char* kNoDynamicSymbols = "linked statically: the program has no dynamic symbols";

inline std::string object_of(const void* address) {
  Dl_info info{};
  return dladdr(address, &info) ? info.dli_fname : "";
}

// The process resolves name to ours, defined in this program, while the C
// library behind it keeps a definition of its own.
inline void expect_resolves_to_this_program(const char* name, const void* ours) {
  SCOPED_TRACE(name);
  const std::string program = object_of(reinterpret_cast<const void*>(&expect_resolves_to_this_program));
  ASSERT_FALSE(program.empty());
  EXPECT_EQ(object_of(ours), program);
  EXPECT_EQ(dlsym(RTLD_DEFAULT, name), ours);
  EXPECT_NE(dlsym(RTLD_NEXT, name), ours) << "the C library's definition is still reachable";
}

}  // namespace support
#endif
