// Sets the core's UNALIGN_TRP (bit 3 of the Configuration and Control
// Register) before main, as a firmware that wants every misaligned access
// caught does: from then on a misaligned word or halfword access faults, and
// the fault ends the run as a failure.
#include <cstdint>

namespace {

[[gnu::constructor]] void trap_misaligned_accesses() {
  auto* const ccr = reinterpret_cast<volatile std::uint32_t*>(0xE000ED14);  // NOLINT(performance-no-int-to-ptr)
  *ccr = *ccr | 8u;
  asm volatile("dsb\n\tisb" ::: "memory");
}

}  // namespace
