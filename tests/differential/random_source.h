// A small deterministic random source (splitmix64): the same seed gives the same program
// on every machine and compiler, which the standard distributions do not promise.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace differ {

struct Random {
  std::uint64_t state = 0;
};

inline std::uint64_t NextBits(Random& random) {
  std::uint64_t z = (random.state += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

// A number in [0, n); 0 when n is 0 or less.
inline int Below(Random& random, int n) {
  if (n <= 0) return 0;
  return static_cast<int>(NextBits(random) % static_cast<std::uint64_t>(n));
}

// A number in [low, high].
inline int Between(Random& random, int low, int high) { return low + Below(random, high - low + 1); }

// True in about percent cases out of 100.
inline bool Chance(Random& random, int percent) { return Below(random, 100) < percent; }

inline const std::string& PickOne(Random& random, const std::vector<std::string>& choices) {
  return choices[static_cast<std::size_t>(Below(random, static_cast<int>(choices.size())))];
}

}  // namespace differ
