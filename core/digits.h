// Digits of numbers in any radix a cell can hold, as both the outer interpreter's number
// conversion and `>number` read them.
#pragma once

#include <cstdint>

#include "core/forward.h"

namespace forth {

// What DigitValue gives for a character that is no digit: at least every radix a cell
// can hold, so no radix accepts it.
inline constexpr UCell kNotADigit = UINT32_MAX;

// The value of c as a digit: 0 to 9, then a to z or A to Z for 10 to 35; kNotADigit for
// any other character. c is a digit of a radix when its value is below the radix.
inline UCell DigitValue(char c) {
  if (c >= '0' && c <= '9') return static_cast<UCell>(c - '0');
  if (c >= 'a' && c <= 'z') return static_cast<UCell>(c - 'a' + 10);
  if (c >= 'A' && c <= 'Z') return static_cast<UCell>(c - 'A' + 10);
  return kNotADigit;
}

}  // namespace forth
