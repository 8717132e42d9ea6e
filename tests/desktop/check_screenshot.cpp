// Checks a screenshot the desktop game wrote: the expected size, and a real picture
// rather than one flat colour (enough distinct colours, no colour covering nearly
// everything).
//   check_screenshot FILE WIDTH HEIGHT [MIN_COLOURS]
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
#pragma GCC diagnostic pop

#include <cstdio>
#include <cstdlib>
#include <unordered_map>

// Returns 2 for a bad call, 1 for an unreadable file or a failed check, 0 otherwise. Once the
// picture is loaded, a failed check only sets result, so one run reports every mismatch and still
// reaches the free at the end.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: check_screenshot FILE WIDTH HEIGHT [MIN_COLOURS]\n");
        return 2;
    }
    // atoi turns text that is no number into 0, so a mistyped size ends as a size mismatch.
    int wantWidth = std::atoi(argv[2]), wantHeight = std::atoi(argv[3]);
    int minColours = argc > 4 ? std::atoi(argv[4]) : 16;
    int width = 0, height = 0, channels = 0;
    // The 4 asks for RGBA whatever the file holds; the loop below relies on that four-byte step.
    unsigned char* pixels = stbi_load(argv[1], &width, &height, &channels, 4);
    if (pixels == nullptr) {
        std::fprintf(stderr, "check_screenshot: cannot read %s: %s\n", argv[1], stbi_failure_reason());
        return 1;
    }
    int result = 0;
    if (width != wantWidth || height != wantHeight) {
        std::fprintf(stderr, "check_screenshot: %s is %dx%d, expected %dx%d\n", argv[1], width, height, wantWidth,
                     wantHeight);
        result = 1;
    }
    std::unordered_map<unsigned, long> counts;
    const long total = static_cast<long>(width) * height;
    for (long i = 0; i < total; ++i) {
        const unsigned char* p = pixels + i * 4;
        // Red, green and blue pack into one key: 255, 128, 0 becomes 0xFF8000. Alpha is left out,
        // so pixels differing only in transparency count as one colour.
        ++counts[(unsigned(p[0]) << 16) | (unsigned(p[1]) << 8) | p[2]];
    }
    long most = 0;
    for (const auto& [colour, n] : counts) most = n > most ? n : most;
    std::printf("check_screenshot: %s %dx%d, %zu colours, the commonest covers %.1f%%\n", argv[1], width, height,
                counts.size(), 100.0 * most / (total > 0 ? total : 1));
    if (static_cast<int>(counts.size()) < minColours) {
        std::fprintf(stderr, "check_screenshot: only %zu colours (want %d): blank?\n", counts.size(), minColours);
        result = 1;
    }
    // Whole-number form of "more than 97%": of 540x960 = 518400 pixels, 502848 of one colour still
    // pass and 502849 fail.
    if (total > 0 && most * 100 > total * 97) {
        std::fprintf(stderr, "check_screenshot: one colour covers almost the whole picture\n");
        result = 1;
    }
    stbi_image_free(pixels);
    return result;
}
