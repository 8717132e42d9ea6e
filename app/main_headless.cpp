// tamerlands-headless: the whole game without a window or sound device, at a fixed
// 1/60 s step, for tests, benchmarks, soak runs and driving the game from a script.
#include "game/Game.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr const char* Usage =
    "usage: tamerlands-headless [options]\n"
    "  --data-dir DIR   save folder (default: the per-user data folder)\n"
    "  --content-dir D  designer data folder (default: the built-in content)\n"
    "  --seed N         random seed (default 1)\n"
    "  --frames N       frames of 1/60 s to run (default 600)\n"
    "  --verbose        log information lines too\n"
    "  --help           this text\n";

template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "tamerlands-headless: %s (try --help)\n", message.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    game::GameOptions options;
    options.dataDir = platform::Files::DefaultDataFolder("Tamerlands", "Tamerlands");
    long frames = 600;
    bool verbose = false;

    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string_view(argv[++i]);
        };
        if (arg == "--help" || arg == "-h") {
            std::fputs(Usage, stdout);
            return 0;
        } else if (arg == "--verbose") {
            verbose = true;
        } else if (arg == "--data-dir" || arg == "--content-dir") {
            auto v = value();
            if (!v || v->empty()) return Fail(std::string(arg) + " needs a folder");
            (arg == "--data-dir" ? options.dataDir : options.contentDir) = std::string(*v);
        } else if (arg == "--seed") {
            auto v = value();
            auto n = v ? ParseNumber<uint64_t>(*v) : std::nullopt;
            if (!n) return Fail("--seed needs a whole number");
            options.seed = *n;
        } else if (arg == "--frames") {
            auto v = value();
            auto n = v ? ParseNumber<long>(*v) : std::nullopt;
            if (!n || *n < 0) return Fail("--frames needs a whole number of 0 or more");
            frames = *n;
        } else {
            return Fail("unknown option '" + std::string(arg) + "'");
        }
    }

    platform::Log::SetMinimumLevel(verbose ? platform::LogLevel::Info : platform::LogLevel::Warning);
    game::Game game(options);
    constexpr float Step = 1.0f / 60.0f;
    for (long frame = 0; frame < frames; ++frame) game.Frame(Step);
    game.Quit();

    // A routine that threw is a bug even when the game carried on.
    int failures = game.GetScene().Routines().FailureCount();
    if (failures > 0) {
        std::fprintf(stderr, "tamerlands-headless: %d routine(s) failed; last: %s\n", failures,
                     game.GetScene().Routines().LastFailure().c_str());
        return 1;
    }
    return 0;
}
