#include "platform/nrbf/Flags.h"

#include <array>
#include <bit>
#include <cstring>

namespace platform::nrbf {

namespace {

#if defined(__GLIBCXX__)
constexpr bool WordAccess = std::endian::native == std::endian::little && sizeof(std::_Bit_type) == 8;
#else
constexpr bool WordAccess = false;
#endif

// Eight bytes to eight bits, byte i to bit i: each byte's top bit is set when any
// of its bits is, and a multiply gathers the eight top bits into one byte.
inline std::uint64_t GatherEight(const char* bytes) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, 8);
    constexpr std::uint64_t low7 = 0x7F7F7F7F7F7F7F7Full;
    const std::uint64_t nonzero = (((word & low7) + low7) | word) & 0x8080808080808080ull;
    return ((nonzero >> 7) * 0x0102040810204080ull) >> 56;
}

// Eight bits to eight bytes of 0 or 1, bit i to byte i.
constexpr std::array<std::uint64_t, 256> SpreadTable = [] {
    std::array<std::uint64_t, 256> table{};
    for (unsigned bits = 0; bits < 256; ++bits) {
        for (unsigned i = 0; i < 8; ++i) {
            if (bits & (1u << i)) table[bits] |= std::uint64_t{1} << (8 * i);
        }
    }
    return table;
}();

}  // namespace

std::vector<bool> FlagsFromBytes(std::string_view bytes) {
    std::vector<bool> flags(bytes.size());
    std::size_t done = 0;
    if constexpr (WordAccess) {
#if defined(__GLIBCXX__)
        std::_Bit_type* words = flags.begin()._M_p;
        for (; done + 8 <= bytes.size(); done += 8) words[done / 64] |= GatherEight(bytes.data() + done) << (done % 64);
#endif
    }
    auto out = flags.begin() + static_cast<std::ptrdiff_t>(done);
    for (; done < bytes.size(); ++done) *out++ = bytes[done] != 0;
    return flags;
}

void BytesFromFlags(const std::vector<bool>& flags, char* out) {
    std::size_t done = 0;
    if constexpr (WordAccess) {
#if defined(__GLIBCXX__)
        const std::_Bit_type* words = flags.begin()._M_p;
        for (; done + 8 <= flags.size(); done += 8) {
            const std::uint64_t bytes = SpreadTable[(words[done / 64] >> (done % 64)) & 0xFF];
            std::memcpy(out + done, &bytes, 8);
        }
#endif
    }
    auto in = flags.begin() + static_cast<std::ptrdiff_t>(done);
    for (; done < flags.size(); ++done) out[done] = *in++ ? 1 : 0;
}

}  // namespace platform::nrbf
