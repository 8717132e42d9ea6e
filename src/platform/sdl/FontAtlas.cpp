/*
 * Turns two font files into signed-distance glyphs packed in one GL texture, and decodes UTF-8
 * into the code points used to look them up. Load reads both faces and starts one worker per face,
 * which fills that face's ahead list without touching GL. CreateTexture joins the workers, places
 * their glyphs in a memory image and uploads it in one go. After that, Get bakes and uploads
 * missing glyphs one at a time. Both faces share the texture and its pen, so Place and
 * DeleteTexture affect regular and bold together.
 */
#include "platform/sdl/FontAtlas.h"

#include "platform/log/Log.h"

#include <stb_truetype.h>

#include <algorithm>
#include <fstream>

namespace platform::sdl {

FontAtlas::~FontAtlas() {
    // The workers read info and data and write ahead, so they must end before any of it is freed;
    // destroying a joinable std::thread would also terminate the program.
    JoinWorkers();
    for (auto& face : faces) delete static_cast<stbtt_fontinfo*>(face.info);
    DeleteTexture();
}

void FontAtlas::JoinWorkers() {
    for (auto& face : faces) {
        if (face.worker.joinable()) face.worker.join();
    }
}

bool FontAtlas::LoadFace(Face& face, const std::string& path, std::string& error) {
    // Opened at the end, so tellg gives the file size; a failed tellg gives -1, which the size
    // checks below turn into an error.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        error = "cannot open font " + path;
        return false;
    }
    // In one read: a character at a time took milliseconds before the window.
    const std::streamsize size = in.tellg();
    face.data.resize(size > 0 ? static_cast<size_t>(size) : 0);
    in.seekg(0);
    if (size <= 0 || !in.read(reinterpret_cast<char*>(face.data.data()), size)) {
        error = "cannot read font " + path;
        return false;
    }
    auto* info = new stbtt_fontinfo;
    // stb_truetype keeps a pointer into face.data instead of copying it, so the buffer must stay
    // unchanged for as long as info is used.
    if (!stbtt_InitFont(info, face.data.data(), stbtt_GetFontOffsetForIndex(face.data.data(), 0))) {
        delete info;
        error = "not a font: " + path;
        return false;
    }
    face.info = info;
    face.scale = stbtt_ScaleForPixelHeight(info, BakeSize);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(info, &ascent, &descent, &gap);
    face.ascent = ascent * face.scale;
    // Descent is normally negative in font units, so subtracting it adds the part below the
    // baseline.
    face.lineHeight = (ascent - descent + gap) * face.scale;
    return true;
}

bool FontAtlas::Load(const std::string& regularPath, const std::string& boldPath, std::string& error) {
    if (Loaded()) return true;
    if (!LoadFace(faces[0], regularPath, error)) return false;
    if (!LoadFace(faces[1], boldPath, error)) {
        Log::Warning("Font: {}; using the regular face for bold", error);
        error.clear();
        if (!LoadFace(faces[1], regularPath, error)) return false;
    }
    // Each worker reads its own face only, and nothing else touches a face until
    // the workers are joined.
    for (auto& face : faces) {
        // The lambda holds a reference into the faces array, which stays put because a FontAtlas
        // cannot be copied or moved.
        face.worker = std::thread([&face] {
            face.ahead.reserve(LastCommon - FirstCommon + 1);
            for (uint32_t c = FirstCommon; c <= LastCommon; ++c) face.ahead.push_back(Bake(face, c));
        });
    }
    return true;
}

void FontAtlas::CreateTexture() {
    if (texture) return;
    JoinWorkers();
    std::vector<unsigned char> image(static_cast<size_t>(AtlasSize) * AtlasSize, 0);
    for (auto& face : faces) {
        for (const Baked& baked : face.ahead) face.glyphs[baked.codepoint] = Place(baked, &image);
        // The list is used up here, so a texture created again after DeleteTexture starts empty
        // and Get fills it.
        face.ahead = {};
    }
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, AtlasSize, AtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE, image.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void FontAtlas::DeleteTexture() {
    if (texture) glDeleteTextures(1, &texture);
    texture = 0;
    // The glyphs' places belonged to the texture: a new one bakes them again.
    for (auto& face : faces) face.glyphs.clear();
    penX = penY = 1;
    rowHeight = 0;
}

FontAtlas::Baked FontAtlas::Bake(const Face& face, uint32_t codepoint) {
    auto* info = static_cast<const stbtt_fontinfo*>(face.info);
    Baked baked;
    // Keeps the requested code point even when the replacement box is drawn, so the next lookup of
    // a missing character finds it in the map.
    baked.codepoint = codepoint;
    // A character the face lacks shows as the replacement box.
    const uint32_t shown =
        stbtt_FindGlyphIndex(info, static_cast<int>(codepoint)) == 0 && codepoint > 32 ? 0xFFFD : codepoint;
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(info, static_cast<int>(shown), &advance, &bearing);
    baked.glyph.advance = advance * face.scale;
    int w = 0, h = 0, xoff = 0, yoff = 0;
    const unsigned char onEdge = 128;
    // The field falls by 128 / 6, about 21.3, per baked pixel: 128 on the outline, 0 at 6 pixels
    // outside, and capped at 255 just under 6 pixels inside.
    const float perPixel = static_cast<float>(onEdge) / Padding;
    unsigned char* sdf = stbtt_GetCodepointSDF(info, face.scale, static_cast<int>(shown), Padding, onEdge, perPixel,
                                               &w, &h, &xoff, &yoff);
    // The advance is already set, so a glyph without an outline still moves the pen while empty
    // stays true.
    if (sdf == nullptr || w <= 0 || h <= 0) {
        if (sdf) stbtt_FreeSDF(sdf, nullptr);
        return baked;  // a space
    }
    baked.width = w;
    baked.height = h;
    baked.pixels.assign(sdf, sdf + static_cast<size_t>(w) * h);
    stbtt_FreeSDF(sdf, nullptr);
    baked.glyph.x0 = static_cast<float>(xoff);
    baked.glyph.y0 = static_cast<float>(yoff);
    baked.glyph.x1 = static_cast<float>(xoff + w);
    baked.glyph.y1 = static_cast<float>(yoff + h);
    baked.glyph.empty = false;
    return baked;
}

FontAtlas::Glyph FontAtlas::Place(const Baked& baked, std::vector<unsigned char>* image) {
    Glyph g = baked.glyph;
    if (g.empty) return g;
    const int w = baked.width, h = baked.height;
    // Glyphs fill rows from left to right with one free texel between them, so linear filtering
    // does not pick up a neighbour. A glyph 30 wide placed at penX 1 moves the pen to 32.
    if (penX + w + 1 > AtlasSize) {
        penX = 1;
        penY += rowHeight + 1;
        rowHeight = 0;
    }
    if (penY + h + 1 > AtlasSize) {
        // Full: start over. Glyphs already handed out this frame may show wrong for
        // one frame; that only happens with thousands of distinct characters.
        for (auto& f : faces) f.glyphs.clear();
        penX = penY = 1;
        rowHeight = 0;
        Log::Warning("Font atlas full; rebaking");
    }
    if (image != nullptr) {
        for (int y = 0; y < h; ++y) {
            std::copy_n(baked.pixels.data() + static_cast<size_t>(y) * w, w,
                        image->data() + static_cast<size_t>(penY + y) * AtlasSize + penX);
        }
    } else {
        glBindTexture(GL_TEXTURE_2D, texture);
        // Rows are w bytes long without padding; with GL's default alignment of 4, any width not
        // divisible by 4 would be read skewed.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, penX, penY, w, h, GL_RED, GL_UNSIGNED_BYTE, baked.pixels.data());
    }
    const float inv = 1.0f / AtlasSize;
    g.u0 = penX * inv;
    g.v0 = penY * inv;
    g.u1 = (penX + w) * inv;
    g.v1 = (penY + h) * inv;
    penX += w + 1;
    rowHeight = std::max(rowHeight, h);
    return g;
}

const FontAtlas::Glyph& FontAtlas::Get(uint32_t codepoint, bool bold) {
    Face& face = faces[bold ? 1 : 0];
    auto it = face.glyphs.find(codepoint);
    if (it != face.glyphs.end()) return it->second;
    // Place may clear both glyph maps, so it finishes before the new entry is stored. The returned
    // reference lasts until the maps are next cleared; adding other glyphs does not move it.
    const Glyph placed = Place(Bake(face, codepoint), nullptr);
    return face.glyphs[codepoint] = placed;
}

float FontAtlas::Kerning(uint32_t a, uint32_t b, bool bold) const {
    const Face& face = faces[bold ? 1 : 0];
    return stbtt_GetCodepointKernAdvance(static_cast<stbtt_fontinfo*>(face.info), static_cast<int>(a),
                                         static_cast<int>(b)) *
           face.scale;
}

std::vector<uint32_t> FontAtlas::DecodeUtf8(std::string_view text) {
    std::vector<uint32_t> out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the number of bytes that follow, -1 for a stray
        // continuation byte. C3 A9 has one: C3 & 1F is 3, then 3 << 6 | 29 gives E9 (all hex).
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
            out.push_back(0xFFFD);  // a broken byte shows as a box, never derails the rest
            ++i;
            continue;
        }
        uint32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            unsigned char cc = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Skips the lead byte only, so the byte that broke the sequence is decoded afresh: C3
            // 41 gives the box and then A.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

}  // namespace platform::sdl
