// RoundedDivision: quotients of whole numbers rounded down or up, where C++ rounds towards zero.
// The denominator is positive.
#pragma once

#include <concepts>

namespace RoundedDivision {

template <std::signed_integral Number>
constexpr Number FloorDivide(Number numerator, Number denominator) {
  Number quotient = numerator / denominator;
  if (numerator % denominator != 0 && numerator < 0)
    --quotient;
  return quotient;
}

template <std::signed_integral Number>
constexpr Number CeilDivide(Number numerator, Number denominator) {
  return -FloorDivide(-numerator, denominator);
}

}  // namespace RoundedDivision
