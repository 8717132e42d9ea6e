#include "platform/nrbf/Flags.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

using platform::nrbf::BytesFromFlags;
using platform::nrbf::FlagsFromBytes;

// Flags are packed eight and sixty-four at a time: every length around those
// boundaries, with bytes that are true without being 1.
TEST(NrbfFlags, EveryLengthAndEveryTrueByteKeepsEachFlagInItsPlace) {
    for (std::size_t length : {0u, 1u, 7u, 8u, 9u, 63u, 64u, 65u, 120u, 127u, 128u, 129u, 1000u}) {
        SCOPED_TRACE(length);
        std::string bytes(length, '\0');
        std::vector<bool> expected(length);
        for (std::size_t i = 0; i < length; ++i) {
            static const char trueBytes[] = {1, 2, '\x80', '\xff', 0x7f};
            if ((i * 7 + length) % 3 != 0) continue;
            bytes[i] = trueBytes[i % 5];
            expected[i] = true;
        }
        std::vector<bool> flags = FlagsFromBytes(bytes);
        EXPECT_EQ(flags, expected);

        std::string written(length + 1, '\x55');  // one byte past the end must stay untouched
        BytesFromFlags(expected, written.data());
        for (std::size_t i = 0; i < length; ++i) ASSERT_EQ(written[i], expected[i] ? 1 : 0) << "byte " << i;
        EXPECT_EQ(written[length], '\x55');
    }
}

// A flag set after decoding lands where a flag set by hand would: the words
// written in bulk leave the vector in a state its own operations agree with.
TEST(NrbfFlags, ADecodedListBehavesLikeOneBuiltFlagByFlag) {
    std::string bytes(70, '\x01');
    std::vector<bool> flags = FlagsFromBytes(bytes);
    flags.push_back(false);
    flags.push_back(true);
    flags[3] = false;
    std::vector<bool> expected(70, true);
    expected.push_back(false);
    expected.push_back(true);
    expected[3] = false;
    EXPECT_EQ(flags, expected);
    EXPECT_EQ(std::count(flags.begin(), flags.end(), true), 70);
}

}  // namespace
