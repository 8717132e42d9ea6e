#include "platform/nrbf/ByteWriter.h"

#include <bit>

namespace platform::nrbf {

void ByteWriter::WriteSingle(float value) {
    WriteLittleEndian(std::bit_cast<std::uint32_t>(value), 4);
}

void ByteWriter::WriteLittleEndian(std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void ByteWriter::WriteString(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    do {
        std::uint8_t part = length & 0x7F;
        length >>= 7;
        if (length != 0) part |= 0x80;
        WriteByte(part);
    } while (length != 0);
    bytes.append(text);
}

}  // namespace platform::nrbf
