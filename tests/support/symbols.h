// Which loaded object holds a definition, and checks that a published name
// resolves to this program's own.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

namespace support {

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
