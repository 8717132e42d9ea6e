/*
 * Decodes little-endian numbers, UTF-8 characters and length-prefixed strings from a byte span,
 * moving one shared offset forward. The fixed-size integers and floats go through
 * ReadLittleEndian, which checks the remaining bytes before touching them. Failures end in Fail,
 * which throws with the current offset, so that offset must still point at the place to report
 * when it is called.
 */
#include "platform/nrbf/ByteReader.h"

#include "platform/nrbf/DecodeError.h"

#include <fmt/format.h>

#include <bit>
#include <cstring>

namespace platform::nrbf {

void ByteReader::Fail(const std::string& message) const {
    throw DecodeError(fmt::format("at byte {}: {}", offset, message));
}

void ByteReader::Require(std::uint64_t count, std::uint64_t itemBytes, const char* what) const {
    // Divide rather than multiply so a huge count cannot wrap around.
    if (itemBytes != 0 && count > Remaining() / itemBytes) {
        Fail(fmt::format("{} needs {} x {} bytes but only {} remain", what, count, itemBytes,
                         Remaining()));
    }
}

void ByteReader::EndsInside(int size) const { Fail(fmt::format("stream ends inside a {}-byte value", size)); }

// The size check comes before the offset moves, so a failed read leaves the reader where it was.
// Four bytes are copied whole on little-endian machines; other sizes are assembled byte by byte,
// so 34 12 gives 0x34 | 0x12 << 8 = 0x1234.
std::uint64_t ByteReader::ReadLittleEndian(int size) {
    if (Remaining() < static_cast<std::size_t>(size)) EndsInside(size);
    std::uint64_t value = 0;
    if (size == 4 && std::endian::native == std::endian::little) {
        std::uint32_t word = 0;
        std::memcpy(&word, bytes.data() + offset, 4);
        value = word;
    } else {
        for (int i = 0; i < size; ++i) {
            value |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(bytes[offset + i])) << (8 * i);
        }
    }
    offset += static_cast<std::size_t>(size);
    return value;
}

std::int16_t ByteReader::ReadInt16() { return static_cast<std::int16_t>(ReadLittleEndian(2)); }
std::uint16_t ByteReader::ReadUInt16() { return static_cast<std::uint16_t>(ReadLittleEndian(2)); }
std::uint32_t ByteReader::ReadUInt32() { return static_cast<std::uint32_t>(ReadLittleEndian(4)); }
std::int64_t ByteReader::ReadInt64() { return static_cast<std::int64_t>(ReadLittleEndian(8)); }
std::uint64_t ByteReader::ReadUInt64() { return ReadLittleEndian(8); }

float ByteReader::ReadSingle() {
    return std::bit_cast<float>(static_cast<std::uint32_t>(ReadLittleEndian(4)));
}

double ByteReader::ReadDouble() { return std::bit_cast<double>(ReadLittleEndian(8)); }

char32_t ByteReader::ReadChar() {
    std::size_t start = offset;
    std::uint8_t lead = ReadByte();
    int extra = 0;
    char32_t code = 0;
    if (lead < 0x80) {
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        code = lead & 0x07;
    } else {
        // Back to the lead byte, so the error names where the character starts.
        offset = start;
        Fail(fmt::format("byte 0x{:02x} does not start a UTF-8 character", lead));
    }
    for (int i = 0; i < extra; ++i) {
        std::uint8_t next = ReadByte();
        if ((next & 0xC0) != 0x80) {
            offset = start;
            Fail("broken UTF-8 character");
        }
        // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 3 << 6 | 0x29 =
        // 0xE9.
        code = (code << 6) | (next & 0x3F);
    }
    return code;
}

std::string_view ByteReader::ReadStringView() {
    // The length is 7 bits per byte, low bits first, at most five bytes.
    std::uint32_t length = 0;
    for (int i = 0;; ++i) {
        if (i == 5) Fail("string length runs past five bytes");
        std::uint8_t part = ReadByte();
        // Four bytes have filled bits 0 to 27, leaving three for the fifth. A set continuation bit
        // also exceeds 0x07, so no sixth byte is accepted.
        if (i == 4 && part > 0x07) Fail("string length does not fit 31 bits");
        // AC 02 gives 0x2C | 2 << 7 = 300.
        length |= static_cast<std::uint32_t>(part & 0x7F) << (7 * i);
        if ((part & 0x80) == 0) break;
    }
    if (length > Remaining()) {
        Fail(fmt::format("string of {} bytes but only {} remain", length, Remaining()));
    }
    // The view borrows the reader's bytes and is valid only as long as they are.
    std::string_view text = bytes.substr(offset, length);
    offset += length;
    return text;
}

std::string_view ByteReader::ReadBytes(std::size_t count) {
    // Needed before substr, which would quietly shorten the view while the offset still moved by
    // the full count.
    if (count > Remaining()) {
        Fail(fmt::format("{} bytes needed but only {} remain", count, Remaining()));
    }
    std::string_view part = bytes.substr(offset, count);
    offset += count;
    return part;
}

}  // namespace platform::nrbf
