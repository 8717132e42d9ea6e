/*
 * Checks that an RGBA buffer holds enough bytes for the given size, then has stb_image_write
 * encode it.
 */
#include "platform/sdl/Screenshot.h"

#include <stb_image_write.h>

namespace platform::sdl {

bool WritePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height, std::string& error) {
    // The cast makes the product size_t; a 2 by 3 image needs 24 bytes.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
        error = "nothing to write";
        return false;
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace platform::sdl
