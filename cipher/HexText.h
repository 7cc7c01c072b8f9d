#pragma once

#include <string>
#include <string_view>

namespace tolvam::cipher {

// Every byte as two upper-case hexadecimal digits, no prefix, no separators.
std::string ToHexText(std::string_view bytes);

// Pairs of hexadecimal digits (either case) back to bytes, an odd last character alone. Nothing is
// refused: a pair that is not two digits gives the value of the digit that begins it, or 0.
std::string FromHexText(std::string_view text);

} // namespace tolvam::cipher
