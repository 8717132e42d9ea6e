#pragma once

#include <cstddef>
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

    std::uint8_t ReadByte();
    std::int16_t ReadInt16();
    std::uint16_t ReadUInt16();
    std::int32_t ReadInt32();
    std::uint32_t ReadUInt32();
    std::int64_t ReadInt64();
    std::uint64_t ReadUInt64();
    float ReadSingle();
    double ReadDouble();
    // One UTF-8 encoded character, returned as its code point.
    char32_t ReadChar();
    // A length-prefixed string: 7-bit encoded length, then that many UTF-8 bytes.
    std::string ReadString();
    // `count` raw bytes.
    std::string_view ReadBytes(std::size_t count);

    // Throws unless `count` items of at least `itemBytes` each can still follow.
    void Require(std::uint64_t count, std::uint64_t itemBytes, const char* what) const;
    [[noreturn]] void Fail(const std::string& message) const;

private:
    std::uint64_t ReadLittleEndian(int size);

    std::string_view bytes;
    std::size_t offset = 0;
};

}  // namespace platform::nrbf
