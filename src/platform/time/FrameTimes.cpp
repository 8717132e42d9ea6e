#include "platform/time/FrameTimes.h"

#include <algorithm>
#include <cmath>

namespace platform {

FrameTimes::FrameTimes() : steps(static_cast<size_t>(Range / Step) + 1, 0) {}

void FrameTimes::Add(double milliseconds) {
    if (!(milliseconds >= 0.0)) milliseconds = 0.0;  // a clock step back (or NaN) is not a frame of minus time
    const size_t last = steps.size() - 1;
    ++steps[milliseconds >= Range ? last : std::min(last, static_cast<size_t>(milliseconds / Step))];
    ++count;
    most = std::max(most, milliseconds);
}

void FrameTimes::Clear() {
    std::fill(steps.begin(), steps.end(), 0u);
    count = 0;
    most = 0.0;
}

double FrameTimes::Percentile(double fraction) const {
    if (count == 0) return 0.0;
    fraction = std::clamp(fraction, 0.0, 1.0);
    // Nearest rank: the rank-th smallest frame, counting from 1.
    const auto rank = std::max<size_t>(1, static_cast<size_t>(std::ceil(fraction * static_cast<double>(count))));
    size_t seen = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        seen += steps[i];
        if (seen < rank) continue;
        // The last step holds everything beyond the range: only the longest is known.
        return i + 1 == steps.size() ? most : std::min(static_cast<double>(i + 1) * Step, most);
    }
    return most;
}

}  // namespace platform
