#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::nrbf {

// Little-endian appends to a growing byte string.
class ByteWriter {
public:
    void Reserve(std::size_t size) { bytes.reserve(size); }
    void WriteByte(std::uint8_t value) { bytes.push_back(static_cast<char>(value)); }
    void WriteInt32(std::int32_t value) { WriteLittleEndian(static_cast<std::uint32_t>(value), 4); }
    void WriteSingle(float value);
    void WriteLittleEndian(std::uint64_t value, int size);
    // A length-prefixed string (7-bit encoded length, then the UTF-8 bytes).
    void WriteString(std::string_view text);
    void WriteBytes(std::string_view raw) { bytes.append(raw); }

    const std::string& Bytes() const { return bytes; }
    std::string Take() { return std::move(bytes); }

private:
    std::string bytes;
};

}  // namespace platform::nrbf
