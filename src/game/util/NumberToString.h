#pragma once

#include <cstdint>
#include <string>

// The compact form of money and counts: 999, 15.3K, 1.2M.
namespace Tolvane::NumberToString {

// These two work in single precision, the two below in double precision; they can differ at a half.
std::string ToString(int number);
std::string ToString(float number);

std::string ToString(int64_t number);
std::string ToString(double number);

}  // namespace Tolvane::NumberToString
