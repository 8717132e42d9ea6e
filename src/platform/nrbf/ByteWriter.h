#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace platform::nrbf {

// Little-endian appends in blocks: the target grows by doubling and each value is
// stored straight into it, so a stream costs a handful of allocations at most,
// and none when the target already has the room (a buffer kept between streams).
class ByteWriter {
public:
    ByteWriter() : bytes(&own) {}
    // Writes into `target` from its start, keeping its capacity; Finish() trims it
    // to what was written.
    explicit ByteWriter(std::string& target) : bytes(&target) {}
    ByteWriter(const ByteWriter&) = delete;
    ByteWriter& operator=(const ByteWriter&) = delete;

    void Reserve(std::size_t size) {
        if (bytes->size() < size) bytes->resize(size);
    }
    // Room for `count` bytes at the end, to be filled by the caller. This and
    // the small writes run for every value of a stream: kept inline.
    [[gnu::always_inline]] char* Extend(std::size_t count) {
        if (count > bytes->size() - used) Grow(count);
        char* at = bytes->data() + used;
        used += count;
        return at;
    }

    [[gnu::always_inline]] void WriteByte(std::uint8_t value) { *Extend(1) = static_cast<char>(value); }
    [[gnu::always_inline]] void WriteInt32(std::int32_t value) { Store(static_cast<std::uint32_t>(value), Extend(4)); }
    [[gnu::always_inline]] void WriteSingle(float value) { Store(std::bit_cast<std::uint32_t>(value), Extend(4)); }
    void WriteLittleEndian(std::uint64_t value, int size);
    // A length-prefixed string (7-bit encoded length, then the UTF-8 bytes).
    void WriteString(std::string_view text);
    [[gnu::always_inline]] void WriteBytes(std::string_view raw) {
        if (!raw.empty()) std::memcpy(Extend(raw.size()), raw.data(), raw.size());
    }

    std::size_t Size() const { return used; }
    std::string_view Bytes() const { return {bytes->data(), used}; }
    // Trims the target to what was written.
    void Finish() { bytes->resize(used); }
    std::string Take() {
        Finish();
        return std::move(*bytes);
    }

    [[gnu::always_inline]] static void Store(std::uint32_t value, char* at) {
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(at, &value, 4);
        } else {
            for (int i = 0; i < 4; ++i) at[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
        }
    }

private:
    [[gnu::cold]] void Grow(std::size_t count);

    std::string own;
    std::string* bytes;
    std::size_t used = 0;
};

}  // namespace platform::nrbf
