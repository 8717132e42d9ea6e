#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform::sdl {

// Writes RGBA rows (top row first) as a PNG file; false with a message on failure.
bool WritePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height, std::string& error);

}  // namespace platform::sdl
