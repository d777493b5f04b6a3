// A loop body written out K times, for the passes whose turns must not
// depend on the optimiser's unrolling.
#pragma once

#include <cstddef>
#include <utility>

namespace strlib::detail {

// step(0), step(1), ..., step(K - 1), in order.
template <std::size_t K, typename Step>
[[gnu::always_inline]] inline void each(Step step) {
  [&]<std::size_t... I>(std::index_sequence<I...>) { (step(I), ...); }
  (std::make_index_sequence<K>{});
}

}  // namespace strlib::detail
