// The stack permutations, each written once as the cells it leaves. Permutation<n, i...>
// takes the top n cells, x0 the deepest and x(n-1) the top, and leaves the cells xi... in
// that order, the last on top. The handlers pop and push through these (the data and the
// aux stack words, core/handler_toolkit.h); the element loop rewrites the stack's top
// cells in place (PermuteTop).
#pragma once

#include <array>
#include <cstddef>

#include "core/forward.h"
#include "core/stacks.h"

namespace forth {

template <std::size_t Taken, std::size_t... Left>
struct Permutation {
  static constexpr std::size_t kTaken = Taken;
  static constexpr std::size_t kLeft = sizeof...(Left);
  // Cell j left (0 the deepest) is the cell kFrom[j] taken.
  static constexpr std::array<std::size_t, kLeft> kFrom{Left...};
  static_assert(((Left < Taken) && ...), "a permutation leaves only cells it takes");
};

namespace permutations {
// clang-format off
using Drop     = Permutation<1>;                    // ( x -- )
using Dup      = Permutation<1, 0, 0>;              // ( x -- x x )
using Swap     = Permutation<2, 1, 0>;              // ( x1 x2 -- x2 x1 )
using Over     = Permutation<2, 0, 1, 0>;           // ( x1 x2 -- x1 x2 x1 )
using Nip      = Permutation<2, 1>;                 // ( x1 x2 -- x2 )
using Tuck     = Permutation<2, 1, 0, 1>;           // ( x1 x2 -- x2 x1 x2 )
using Rot      = Permutation<3, 1, 2, 0>;           // ( x1 x2 x3 -- x2 x3 x1 )
using MinusRot = Permutation<3, 2, 0, 1>;           // ( x1 x2 x3 -- x3 x1 x2 )
using TwoDrop  = Permutation<2>;                    // ( x1 x2 -- )
using TwoDup   = Permutation<2, 0, 1, 0, 1>;        // ( x1 x2 -- x1 x2 x1 x2 )
using TwoSwap  = Permutation<4, 2, 3, 0, 1>;        // ( x1 x2 x3 x4 -- x3 x4 x1 x2 )
using TwoOver  = Permutation<4, 0, 1, 2, 3, 0, 1>;  // ( x1 x2 x3 x4 -- x1 x2 x3 x4 x1 x2 )
// clang-format on
}  // namespace permutations

// Rewrites the top cells of a stack by P, leaving alone those that stay where they are.
// The stack holds at least P::kTaken cells and has room for the cells P adds.
template <typename P>
void PermuteTop(Stack<Cell>& stack) {
  Cell* cells = stack.TopPointer() - P::kTaken;
  std::array<Cell, P::kTaken> x;
  for (std::size_t i = 0; i < P::kTaken; ++i) x[i] = cells[i];
  for (std::size_t j = 0; j < P::kLeft; ++j) {
    if (P::kFrom[j] != j) cells[j] = x[P::kFrom[j]];
  }
  stack.SetTopPointer(cells + P::kLeft);
}

}  // namespace forth
