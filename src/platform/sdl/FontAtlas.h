#pragma once

#include "platform/sdl/Gl.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

namespace platform::sdl {

// DejaVu Sans (regular and bold) as signed-distance glyphs in one texture, so any
// text the font covers can be drawn at any size and outlined cheaply. The
// printable ASCII characters of both faces are baked on two workers as soon as
// the faces are loaded, which needs no GL: a program loads them before it opens
// its window, and the baking runs while the window and GL come up. Any other
// character is baked on its first use.
class FontAtlas {
public:
    static constexpr float BakeSize = 48.0f;   // pixels per line at which glyphs are baked
    static constexpr int Padding = 6;          // distance field reach, baked pixels
    static constexpr int AtlasSize = 1024;
    static constexpr uint32_t FirstCommon = 32, LastCommon = 126;  // baked ahead

    struct Glyph {
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // texture coordinates
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // quad from the pen on the baseline, baked pixels, y down
        float advance = 0;                      // baked pixels
        bool empty = true;
    };

    FontAtlas() = default;
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;
    ~FontAtlas();
    // Loads both faces and starts baking the common characters; false with a
    // message when the font files are missing. Needs no GL.
    bool Load(const std::string& regularPath, const std::string& boldPath, std::string& error);
    bool Loaded() const { return faces[0].info != nullptr; }
    // The texture, with every glyph baked so far (waiting for the workers); needs
    // the GL context. Glyphs are handed out only after this.
    void CreateTexture();
    void DeleteTexture();

    const Glyph& Get(uint32_t codepoint, bool bold);
    float Kerning(uint32_t a, uint32_t b, bool bold) const;
    float Ascent(bool bold) const { return faces[bold ? 1 : 0].ascent; }    // baked pixels above the baseline
    float LineHeight(bool bold) const { return faces[bold ? 1 : 0].lineHeight; }
    GLuint Texture() const { return texture; }

    static std::vector<uint32_t> DecodeUtf8(std::string_view text);

private:
    // A glyph's distance field before it has a place in the atlas.
    struct Baked {
        uint32_t codepoint = 0;
        Glyph glyph;  // without texture coordinates
        int width = 0, height = 0;
        std::vector<unsigned char> pixels;
    };
    struct Face {
        std::vector<unsigned char> data;
        void* info = nullptr;  // stbtt_fontinfo
        float scale = 1, ascent = 0, lineHeight = 0;
        std::unordered_map<uint32_t, Glyph> glyphs;
        std::vector<Baked> ahead;  // the common characters, from the worker
        std::thread worker;
    };
    bool LoadFace(Face& face, const std::string& path, std::string& error);
    static Baked Bake(const Face& face, uint32_t codepoint);
    // Finds the baked glyph a place, copies it in (into `image` while there is no
    // texture yet) and returns it with its texture coordinates.
    Glyph Place(const Baked& baked, std::vector<unsigned char>* image);
    void JoinWorkers();

    Face faces[2];
    GLuint texture = 0;
    int penX = 1, penY = 1, rowHeight = 0;
};

}  // namespace platform::sdl
