#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// How long the frames of a run took, in milliseconds: a fixed histogram of
// 10 µs steps up to `Range` (longer frames count in the last step, their exact
// length still reaches Max), so an hours-long session costs no more memory than a
// short one and adding a frame never allocates.
class FrameTimes {
public:
    static constexpr double Step = 0.01;   // ms per histogram step
    static constexpr double Range = 250.0; // ms covered by the steps

    FrameTimes();
    void Add(double milliseconds);
    void Clear();

    size_t Count() const { return count; }
    double Max() const { return most; }
    // The smallest time that at least `fraction` of the frames took no longer than
    // (nearest rank), to within one step above; never beyond Max. 0 with no frames.
    double Percentile(double fraction) const;

private:
    std::vector<uint32_t> steps;
    size_t count = 0;
    double most = 0.0;
};

}  // namespace platform
