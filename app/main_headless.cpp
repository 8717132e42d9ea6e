// tamerlands-headless: the whole game without a window, at a fixed 1/60 s step.
#include "platform/files/Files.h"
#include "platform/log/Log.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    std::string dataDir = "tamerlands-data";
    long frames = 60;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help") {
            std::puts("usage: tamerlands-headless [--data-dir DIR] [--seed N] [--frames N]");
            return 0;
        }
        if ((arg == "--data-dir" || arg == "--seed" || arg == "--frames") && i + 1 < argc) {
            std::string value = argv[++i];
            if (arg == "--data-dir") dataDir = value;
            if (arg == "--frames") frames = std::strtol(value.c_str(), nullptr, 10);
            continue;
        }
        std::fprintf(stderr, "tamerlands-headless: unknown or incomplete option '%s' (try --help)\n", arg.c_str());
        return 2;
    }
    platform::Files::SetDataFolder(dataDir);
    (void)frames;
    return 0;
}
