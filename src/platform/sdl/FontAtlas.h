#pragma once

#include "platform/sdl/Gl.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform::sdl {

// DejaVu Sans (regular and bold) as signed-distance glyphs in one texture, baked on
// first use of each character, so any text the font covers can be drawn at any
// size and outlined cheaply.
class FontAtlas {
public:
    static constexpr float BakeSize = 48.0f;   // pixels per line at which glyphs are baked
    static constexpr int Padding = 6;          // distance field reach, baked pixels
    static constexpr int AtlasSize = 1024;

    struct Glyph {
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // texture coordinates
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // quad from the pen on the baseline, baked pixels, y down
        float advance = 0;                      // baked pixels
        bool empty = true;
    };

    ~FontAtlas();
    // Loads both faces; false with a message when the font files are missing.
    bool Load(const std::string& regularPath, const std::string& boldPath, std::string& error);

    const Glyph& Get(uint32_t codepoint, bool bold);
    float Kerning(uint32_t a, uint32_t b, bool bold) const;
    float Ascent(bool bold) const { return faces[bold ? 1 : 0].ascent; }    // baked pixels above the baseline
    float LineHeight(bool bold) const { return faces[bold ? 1 : 0].lineHeight; }
    GLuint Texture() const { return texture; }

    static std::vector<uint32_t> DecodeUtf8(std::string_view text);

private:
    struct Face {
        std::vector<unsigned char> data;
        void* info = nullptr;  // stbtt_fontinfo
        float scale = 1, ascent = 0, lineHeight = 0;
        std::unordered_map<uint32_t, Glyph> glyphs;
    };
    bool LoadFace(Face& face, const std::string& path, std::string& error);
    Glyph Bake(Face& face, uint32_t codepoint);

    Face faces[2];
    GLuint texture = 0;
    int penX = 1, penY = 1, rowHeight = 0;
};

}  // namespace platform::sdl
