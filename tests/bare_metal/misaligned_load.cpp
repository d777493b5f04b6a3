// A word load from an odd address: a Cortex-M0 faults on it, and the fault
// must end the run as a failure, which is what makes the M0 runs of the
// block routines' sweeps show that they never make one.
#include <cstdint>
#include <cstdio>

int main() {
  alignas(4) static unsigned char bytes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  const unsigned char* volatile at = bytes + 1;
  const std::uint32_t word = *reinterpret_cast<const volatile std::uint32_t*>(at);
  std::printf("the misaligned load returned %lx\n", static_cast<unsigned long>(word));
  return 0;
}
