/*
 * Grows the writer's target and encodes integers and length-prefixed strings into it.
 */
#include "platform/nrbf/ByteWriter.h"

#include <algorithm>

namespace platform::nrbf {

void ByteWriter::Grow(std::size_t count) {
    // Size runs ahead of `used` until Finish. With 256 bytes all used, 300 more give max(512, 556,
    // 256) = 556.
    bytes->resize(std::max({bytes->size() * 2, used + count, std::size_t{256}}));
}

void ByteWriter::WriteLittleEndian(std::uint64_t value, int size) {
    char* at = Extend(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i) at[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

void ByteWriter::WriteString(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    // Runs at least once, so an empty string still writes a zero length byte.
    do {
        std::uint8_t part = length & 0x7F;
        length >>= 7;
        if (length != 0) part |= 0x80;
        WriteByte(part);
    } while (length != 0);
    WriteBytes(text);
}

}  // namespace platform::nrbf
