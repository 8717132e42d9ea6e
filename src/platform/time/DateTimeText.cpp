/*
 * Converts between UTC milliseconds and calendar text with integer arithmetic on day numbers.
 * Format shifts the moment by its offset, then splits it into a date and a time of day.
 * ParseUtcMillis trims the text and tries the ISO form, then the device form; each reads its
 * fields through a Cursor, checks their ranges, computes local milliseconds and subtracts the
 * offset. The range checks must come before that arithmetic, which does none of its own.
 */
#include "platform/time/DateTimeText.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

constexpr int64_t MillisPerMinute = 60'000;
constexpr int64_t MillisPerDay = 86'400'000;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first: -1 becomes -400 / 400 =
    // -1, not 0.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Day of the year from 1 March, starting at 0. For 30 December the month index is 9: (153 * 9
    // + 2) / 5 = 275, plus 29 gives 304.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years have 146097 days, and 719468 days separate 1 March of year 0 from 1970-01-01.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
    int64_t year;
    unsigned month, day;
};

// The inverse of DaysFromCivil, with the same March-based years.
Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days passed so far, so that dividing by 365 gives the right year of the
    // era.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Day 304 gives 1522 / 153 = 9, which is December, and the next line gives 304 - 275 + 1 = 30.
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // January and February go back to the calendar year they open.
    return {static_cast<int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

// Rounds down where plain division rounds toward zero: -1 millisecond falls on day -1, 31 December
// 1969, not on day 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// A small cursor over the text; every read fails softly, so a bad text is only "not a time".
class Cursor {
public:
    explicit Cursor(std::string_view s) : text(s) {}
    bool Done() const { return at >= text.size(); }
    char Peek() const { return Done() ? '\0' : text[at]; }
    bool Take(char c) {
        if (Peek() != c) return false;
        ++at;
        return true;
    }
    // Between minDigits and maxDigits decimal digits.
    bool Number(int minDigits, int maxDigits, int64_t& out) {
        int n = 0;
        out = 0;
        while (n < maxDigits && Peek() >= '0' && Peek() <= '9') {
            out = out * 10 + (Peek() - '0');
            ++at;
            ++n;
        }
        // Digits read before a failure stay consumed. Callers give up on the text then, and the
        // next form starts with its own Cursor.
        return n >= minDigits;
    }
    void SkipSpaces() {
        while (Peek() == ' ') ++at;
    }
    // Only the text is raised to capitals, so `word` must be given in capitals. Nothing is
    // consumed on a mismatch.
    bool TakeWord(std::string_view word) {
        if (text.substr(at, word.size()).size() != word.size()) return false;
        for (size_t i = 0; i < word.size(); ++i) {
            char c = text[at + i];
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            if (c != word[i]) return false;
        }
        at += word.size();
        return true;
    }

private:
    std::string_view text;
    size_t at = 0;
};

bool ValidDate(int64_t y, int64_t m, int64_t d) {
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1) return false;
    static constexpr int Days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (d > Days[m - 1]) return false;
    // The table allows 29 February in any year; this narrows it to leap years: 2000 passes, 1900
    // does not.
    if (m == 2 && d == 29) return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return true;
}

// Second 60 is let through for leap seconds; LocalMillis carries it into the next minute.
bool ValidTime(int64_t h, int64_t mi, int64_t s) { return h >= 0 && h <= 23 && mi >= 0 && mi <= 59 && s >= 0 && s <= 60; }

int64_t LocalMillis(int64_t y, int64_t mo, int64_t d, int64_t h, int64_t mi, int64_t s, int64_t ms) {
    return DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * MillisPerDay +
           ((h * 60 + mi) * 60 + s) * 1000 + ms;
}

// "2026-12-30T06:20:18.250+01:00", "...Z", or with no offset (then local).
std::optional<int64_t> ParseIso(std::string_view text, int localOffsetMinutes) {
    Cursor c(text);
    int64_t y, mo, d, h, mi, s, ms = 0;
    if (!c.Number(4, 4, y) || !c.Take('-') || !c.Number(2, 2, mo) || !c.Take('-') || !c.Number(2, 2, d)) return {};
    if (!c.Take('T') && !c.Take(' ')) return {};
    if (!c.Number(2, 2, h) || !c.Take(':') || !c.Number(2, 2, mi) || !c.Take(':') || !c.Number(2, 2, s)) return {};
    if (c.Take('.')) {
        // Milliseconds from the first three digits; finer digits are read and dropped.
        for (int place = 100; place >= 1; place /= 10) {
            int64_t digit;
            if (!c.Number(1, 1, digit)) {
                if (place == 100) return {};
                break;
            }
            // ".25" gives 2 * 100 + 5 * 10 = 250 milliseconds. A point with no digit after it is
            // rejected above.
            ms += digit * place;
        }
        int64_t finer;
        c.Number(0, 9, finer);
    }
    if (!ValidDate(y, mo, d) || !ValidTime(h, mi, s)) return {};
    int64_t offset = localOffsetMinutes;
    if (c.Take('Z')) {
        offset = 0;
    } else if (c.Peek() == '+' || c.Peek() == '-') {
        const bool negative = c.Peek() == '-';
        c.Take(c.Peek());
        int64_t oh, om = 0;
        if (!c.Number(2, 2, oh)) return {};
        if (c.Take(':')) {
            if (!c.Number(2, 2, om)) return {};
        } else {
            // Without a colon the minutes are optional: "+01" leaves them 0, "+0130" gives 30.
            c.Number(0, 2, om);
        }
        if (oh > 18 || om > 59) return {};
        offset = (oh * 60 + om) * (negative ? -1 : 1);
    }
    if (!c.Done()) return {};
    // Local time is UTC plus the offset, so 06:20:18+01:00 becomes 05:20:18 UTC.
    return LocalMillis(y, mo, d, h, mi, s, ms) - offset * MillisPerMinute;
}

// "12/30/2026 6:20:18 AM": month first, 12-hour clock, local time.
std::optional<int64_t> ParseDeviceDefault(std::string_view text, int localOffsetMinutes) {
    Cursor c(text);
    int64_t mo, d, y, h, mi, s;
    if (!c.Number(1, 2, mo) || !c.Take('/') || !c.Number(1, 2, d) || !c.Take('/') || !c.Number(4, 4, y)) return {};
    c.SkipSpaces();
    if (!c.Number(1, 2, h) || !c.Take(':') || !c.Number(2, 2, mi) || !c.Take(':') || !c.Number(2, 2, s)) return {};
    c.SkipSpaces();
    if (c.TakeWord("AM")) {
        if (h < 1 || h > 12) return {};
        // 12 AM is hour 0 and 12 PM stays 12, while 6 PM becomes 18. With neither marker the hour
        // is taken as 0 to 23.
        if (h == 12) h = 0;
    } else if (c.TakeWord("PM")) {
        if (h < 1 || h > 12) return {};
        if (h != 12) h += 12;
    }
    if (!c.Done() || !ValidDate(y, mo, d) || !ValidTime(h, mi, s)) return {};
    return LocalMillis(y, mo, d, h, mi, s, 0) - localOffsetMinutes * MillisPerMinute;
}

}  // namespace

std::string DateTimeText::Format(WallTime time) {
    const int64_t local = time.utcMillis + static_cast<int64_t>(time.offsetMinutes) * MillisPerMinute;
    const int64_t days = FloorDiv(local, MillisPerDay);
    // Because the day was rounded down, this is never negative, even before 1970, and neither are
    // the fields taken from it.
    const int64_t inDay = local - days * MillisPerDay;
    const Civil date = CivilFromDays(days);
    // The sign is printed apart from the digits: -90 minutes becomes "-01:30", where dividing the
    // negative number would put a minus in both parts.
    const int offset = time.offsetMinutes < 0 ? -time.offsetMinutes : time.offsetMinutes;
    char out[96];
    std::snprintf(out, sizeof out, "%04lld-%02u-%02uT%02lld:%02lld:%02lld.%03lld%c%02d:%02d",
                  static_cast<long long>(date.year), date.month, date.day, static_cast<long long>(inDay / 3'600'000),
                  static_cast<long long>(inDay / 60'000 % 60), static_cast<long long>(inDay / 1000 % 60),
                  static_cast<long long>(inDay % 1000), time.offsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
    return out;
}

std::optional<int64_t> DateTimeText::ParseUtcMillis(std::string_view text, int localOffsetMinutes) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    if (text.empty()) return {};
    // A text can match only one form: ISO needs four digits first, the device form a slash after
    // one or two.
    if (auto iso = ParseIso(text, localOffsetMinutes)) return iso;
    return ParseDeviceDefault(text, localOffsetMinutes);
}

}  // namespace platform
