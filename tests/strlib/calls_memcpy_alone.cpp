// Calls memcpy by its plain name, and nothing else of strlib: linked with
// libstrlib.a without strlib::strlib's markers, it holds the objects of
// memcpy's plain name and of strlib::memcpy, no other routine's (built with
// -fno-builtin, so that the call stays one).
#include <cstddef>
#include <cstring>

int main() {
  static const char text[] = "eight by";
  static char copy[sizeof text];
  static char* volatile to = copy;
  std::memcpy(to, text, sizeof text);
  for (std::size_t i = 0; i < sizeof text; ++i)
    if (copy[i] != text[i]) return 1;
  return 0;
}
