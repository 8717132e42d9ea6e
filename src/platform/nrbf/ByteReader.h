#pragma once

#include <bit>
#include <cstddef>
#include <cstring>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::nrbf {

// Little-endian reads over a byte span that never go past its end: every read
// checks what remains and throws DecodeError naming the offset.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes(bytes) {}

    std::size_t Offset() const { return offset; }
    std::size_t Remaining() const { return bytes.size() - offset; }
    bool AtEnd() const { return offset == bytes.size(); }

    std::uint8_t ReadByte() {
        if (offset == bytes.size()) EndsInside(1);
        return static_cast<std::uint8_t>(bytes[offset++]);
    }
    std::int16_t ReadInt16();
    std::uint16_t ReadUInt16();
    std::int32_t ReadInt32() {
        if (Remaining() < 4) EndsInside(4);
        std::uint32_t value = 0;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&value, bytes.data() + offset, 4);
        } else {
            for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[offset + i])) << (8 * i);
        }
        offset += 4;
        return static_cast<std::int32_t>(value);
    }
    std::uint32_t ReadUInt32();
    std::int64_t ReadInt64();
    std::uint64_t ReadUInt64();
    float ReadSingle();
    double ReadDouble();
    // One UTF-8 encoded character, returned as its code point.
    char32_t ReadChar();
    // A length-prefixed string: 7-bit encoded length, then that many UTF-8 bytes.
    std::string ReadString() { return std::string(ReadStringView()); }
    // The same, pointing into the bytes read.
    std::string_view ReadStringView();
    // `count` raw bytes.
    std::string_view ReadBytes(std::size_t count);

    // Throws unless `count` items of at least `itemBytes` each can still follow.
    void Require(std::uint64_t count, std::uint64_t itemBytes, const char* what) const;
    [[noreturn]] void Fail(const std::string& message) const;

private:
    std::uint64_t ReadLittleEndian(int size);
    [[noreturn]] void EndsInside(int size) const;

    std::string_view bytes;
    std::size_t offset = 0;
};

}  // namespace platform::nrbf
