#pragma once

// The flags both game programs (the window and the headless runner) share.
#include "CommandLine.h"
#include "game/Game.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// Reads --data-dir, --content-dir, --seed, --dev and --dungeon into `options`. Returns nothing when
// `arg` is none of them, 0 when it was read, or the exit code of a bad value
// (already reported).
inline std::optional<int> ReadGameOption(CommandLine& line, std::string_view arg, game::GameOptions& options) {
    if (arg == "--data-dir" || arg == "--content-dir") {
        auto v = line.Value();
        if (!v || v->empty()) return line.Fail(std::string(arg) + " needs a folder");
        (arg == "--data-dir" ? options.dataDir : options.contentDir) = std::string(*v);
        return 0;
    }
    if (arg == "--seed") {
        auto v = line.Value();
        auto n = v ? ParseNumber<uint64_t>(*v) : std::nullopt;
        if (!n) return line.Fail("--seed needs a whole number");
        options.seed = *n;
        return 0;
    }
    if (arg == "--dev") {
        options.dev = true;
        return 0;
    }
    if (arg == "--dungeon") {
        // Any word picks a room budget ("easy", "hard", anything else the biggest);
        // what is not a plain word is a slip on the command line.
        auto v = line.Value();
        auto plain = [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        };
        if (!v || v->empty() || v->size() > 32 || !std::all_of(v->begin(), v->end(), plain)) {
            return line.Fail("--dungeon needs a difficulty word such as easy or hard");
        }
        options.dungeon = std::string(*v);
        return 0;
    }
    return std::nullopt;
}

}  // namespace app
