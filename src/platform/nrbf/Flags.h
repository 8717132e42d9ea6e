#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform::nrbf {

// Boolean arrays travel as one byte per flag (any byte but 0 is true) and live
// in std::vector<bool> as one bit per flag. With libstdc++ the words of the
// vector are filled eight flags at a time; elsewhere flag by flag.

// `bytes.size()` flags.
std::vector<bool> FlagsFromBytes(std::string_view bytes);
// Writes `flags.size()` bytes of 0 or 1 at `out`.
void BytesFromFlags(const std::vector<bool>& flags, char* out);

}  // namespace platform::nrbf
