// Calendar moments written as text and read back, whatever the zone they were written in.
#include "platform/time/DateTimeText.h"

#include <gtest/gtest.h>

namespace {

using platform::DateTimeText;
using platform::WallTime;

TEST(DateTimeText, WritesLocalTimeWithItsOffsetAndReadsBackTheSameMoment) {
    struct Case {
        WallTime time;
        const char* text;
    };
    const Case cases[] = {
        {{1'800'000'000'250, 60}, "2027-01-15T09:00:00.250+01:00"},
        {{1'800'000'000'000, -330}, "2027-01-15T02:30:00.000-05:30"},
        {{0, 0}, "1970-01-01T00:00:00.000+00:00"},
        {{951'782'400'000, 0}, "2000-02-29T00:00:00.000+00:00"},  // a leap day
        {{-1'000, 0}, "1969-12-31T23:59:59.000+00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateTimeText::Format(c.time), c.text);
        // Read back on a device in another zone: the moment, not the local face.
        EXPECT_EQ(DateTimeText::ParseUtcMillis(c.text, 600), c.time.utcMillis) << c.text;
    }
}

TEST(DateTimeText, TextsThatAreNoMomentAreRefused) {
    for (const char* text : {"", "  ", "tomorrow", "2027-13-01T00:00:00Z", "2027-02-29T00:00:00Z", "2027-01-15T25:00:00Z",
                             "2027-01-15T09:00:00+01:00 and more", "2027-01-15T09:00:00+99:00", "1/15/2027 13:00:00 PM",
                             "2027-01-15T09:00:00."}) {
        EXPECT_FALSE(DateTimeText::ParseUtcMillis(text, 0).has_value()) << '"' << text << '"';
    }
}

}  // namespace
