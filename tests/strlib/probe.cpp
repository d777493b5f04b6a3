// Loaded at run time by the tests: reports where its own references to the
// plain-named routines were bound.
#include <cstring>

extern "C" void probe_addresses(const void* out[3]) {
  out[0] = reinterpret_cast<const void*>(&strlen);
  out[1] = reinterpret_cast<const void*>(&memset);
  out[2] = reinterpret_cast<const void*>(&memcpy);
}
