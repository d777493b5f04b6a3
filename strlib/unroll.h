// A loop body written out K times, for the passes whose turns must not
// depend on the optimiser's unrolling.
#pragma once

#include <cstddef>
#include <utility>

namespace strlib::detail {

template <typename Step, std::size_t... I>
[[gnu::always_inline, gnu::flatten]] inline void each_of(Step& step, std::index_sequence<I...>) {
  (step(I), ...);
}

// step(0), step(1), ..., step(K - 1), in order, flattened so that a build
// for size calls no step out of line. A function, not a lambda,
// unrolls them: GCC leaves a lambda's body out of line where it has vague
// linkage, as in a pass shared by several routines' objects.
template <std::size_t K, typename Step>
[[gnu::always_inline]] inline void each(Step step) {
  each_of(step, std::make_index_sequence<K>{});
}

}  // namespace strlib::detail
