// tamerlands: the desktop game. A window drawn with OpenGL ES 3.0 through SDL2,
// mouse/touch drag as the joystick, keyboard and gamepad, sound through SDL2.
#include "AutoplayCommandLine.h"
#include "GameCommandLine.h"
#include "autoplay/AutoPlayer.h"
#include "data/ContentError.h"
#include "game/Game.h"
#include "platform/files/FileWriter.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "platform/sdl/DesktopApp.h"
#include "platform/services/AdPolicy.h"
#include "platform/sdl/SdlUrlOpener.h"

#include <SDL.h>

#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

// The text repeats defaults that are set in code elsewhere, so both must change together. The 60
// steps for --frames, for example, are set in main after the flag loop.
constexpr const char* Usage =
    "usage: tamerlands [options]\n"
    "  --data-dir DIR        save folder (default: the per-user data folder)\n"
    "  --content-dir DIR     designer data folder (default: the built-in content)\n"
    "  --seed N              random seed (default 1)\n"
    "  --dev                 a development run: test tools on the settings panel\n"
    "  --dungeon DIFFICULTY  a generated dungeon in place of the maps: \"easy\" (10\n"
    "                        rooms, 10 chests), \"hard\" (20 rooms), any other word 50\n"
    "  --mute                no sound device\n"
    "  --verbose             log information lines too\n"
    "  --screenshot FILE     run without a person: play --frames fixed steps of 1/60 s,\n"
    "                        write the last frame to FILE as a PNG and exit\n"
    "  --frames N            steps before the screenshot (default 60)\n"
    "  --walk X,Z [X,Z ...]  movement axes during a screenshot run, each in -1..1\n"
    "                        (X right, Z up the screen); several values split the\n"
    "                        run into equal parts, e.g. --walk 0,1 1,0 walks up, then right\n"
    "  --ads POLICY          what ads do: overlay (our sponsored overlay; the default),\n"
    "                        reward, none or close-early (scripted, as headless);\n"
    "                        a screenshot run has none unless given\n"
    "  --press NAME@FRAME    during a screenshot run, tap the widget named NAME (or a\n"
    "                        path such as GamePlay/BtnInventory) before frame FRAME;\n"
    "                        repeat for several taps\n"
    "  --autoplay            watch the bot play: it reads the game's state and acts\n"
    "                        only through the joystick and presses of widgets by name\n"
    "                        (ads: none unless --ads is given)\n"
    "  --until GOAL          the bot's goal: map:N, lands:all or minutes:M (game time)\n"
    "  --stuck-minutes M     no progress for M game minutes: the bot stops, stuck\n"
    "  --timeline FILE       the bot's milestones and a sample a minute, as JSON lines\n"
    "  --frame-stats         at exit, print p50 / p99 / max of the simulation steps,\n"
    "                        the drawn frames and the two together (ms); each drawn\n"
    "                        frame then waits for the GPU to finish\n"
    "  --quit-after-first-frame\n"
    "                        start as for a person and end the moment the first\n"
    "                        frame is on screen, without saving or tearing down\n"
    "                        (timing the whole process then times the start-up)\n"
    "  --help                this text\n"
    "\n"
    "Play: drag in the lower part of the window (or WASD / arrow keys, or a gamepad's\n"
    "left stick) to walk; click or tap buttons. F3 shows or hides a graph of the\n"
    "last frames' times (orange: simulation, blue: drawing; green line 8 ms, yellow\n"
    "line 16.7 ms).\n";

// Asks SDL for the per-user folder and falls back to the Files lookup when SDL returns null. SDL
// ends its path with a separator, which the loop cuts: "/home/a/x/" becomes "/home/a/x". The size
// test there keeps a lone "/" from becoming an empty path.
std::string DefaultDataDir() {
    // The same folder platform::Files::DefaultDataFolder names, made by SDL.
    if (char* path = SDL_GetPrefPath("Tamerlands", "Tamerlands")) {
        // The text is copied first: SDL_GetPrefPath hands over memory that the caller must give
        // back with SDL_free.
        std::string dir = path;
        SDL_free(path);
        while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
        return dir;
    }
    return platform::Files::DefaultDataFolder("Tamerlands", "Tamerlands");
}

}  // namespace

// Reads the flags, builds the game on a second thread while the window opens on this one, joins
// the two, then lets DesktopApp drive the game through hooks. The order of the locals matters: the
// app and the bot are declared after the game they use, so they are destroyed before it.
int main(int argc, char** argv) {
    game::GameOptions options;
    options.urlOpener = std::make_shared<platform::sdl::SdlUrlOpener>();
    // The window shows its first frame while the sounds are still being made.
    options.soundsInBackground = true;
    platform::sdl::DesktopSettings settings;
    // framesGiven tells an explicit --frames from the default, so "--frames 0" is not turned into
    // 60 further down.
    bool verbose = false, framesGiven = false;
    // Stays empty unless --ads is given. The default depends on flags that may still follow, so it
    // is chosen after the loop.
    std::optional<platform::services::AdPolicy> adPolicy;
    bool autoplayOn = false;
    autoplay::AutoplayOptions autoplayOptions;

    // A missing value must not swallow the next flag (`--screenshot --mute` would
    // otherwise write a file called "--mute").
    app::CommandLine line("tamerlands", argc, argv, app::CommandLine::Dashed::NextFlag);
    // Each branch takes its flag's values from the line itself. Rules that concern several flags
    // wait until the loop is over, so the flags may come in any order.
    while (line.Next()) {
        std::string_view arg = line.Flag();
        if (arg == "--help" || arg == "-h") {
            std::fputs(Usage, stdout);
            // Ends at once, so arguments after --help are not checked.
            return 0;
        } else if (arg == "--verbose") {
            verbose = true;
        } else if (arg == "--mute") {
            settings.mute = true;
        } else if (arg == "--frame-stats") {
            settings.frameStats = true;
        } else if (arg == "--quit-after-first-frame") {
            settings.quitAfterFirstFrame = true;
        } else if (auto read = app::ReadGameOption(line, arg, options)) {
            // An engaged result means the reader took the flag, whatever the number inside. A
            // number other than 0 ends the program with that exit code; the bot's reader below
            // works the same way.
            if (*read != 0) return *read;
        } else if (auto readBot = app::ReadAutoplayOption(line, arg, autoplayOn, autoplayOptions)) {
            if (*readBot != 0) return *readBot;
        } else if (arg == "--window") {
            auto v = line.Value();
            // A missing value and a value without an "x" both end up as npos, so the two lines
            // below need one test. For "800x600" the position is 3: the width is read from "800"
            // and the height from "600".
            size_t x = v ? v->find('x') : std::string_view::npos;
            auto w = x != std::string_view::npos ? app::ParseNumber<int>(v->substr(0, x)) : std::nullopt;
            auto h = x != std::string_view::npos ? app::ParseNumber<int>(v->substr(x + 1)) : std::nullopt;
            if (!w || !h || *w < 64 || *h < 64 || *w > 8192 || *h > 8192)
                return line.Fail("--window needs WIDTHxHEIGHT, each 64 to 8192");
            settings.window.width = *w;
            settings.window.height = *h;
        } else if (arg == "--screenshot") {
            auto v = line.Value();
            if (!v || v->empty()) return line.Fail("--screenshot needs a file name");
            // A name here marks a run without a person: the flag rules after the loop, the default
            // ad policy and the error window all test whether it is empty.
            settings.screenshot = std::string(*v);
        } else if (arg == "--frames") {
            auto v = line.Value();
            auto n = v ? app::ParseNumber<long>(*v) : std::nullopt;
            if (!n || *n < 0) return line.Fail("--frames needs a whole number of 0 or more");
            settings.frames = *n;
            framesGiven = true;
        } else if (arg == "--walk") {
            bool any = false;
            // Takes values until the line has no more for this flag, so "--walk 0,1 1,0" adds two
            // entries. A repeated --walk adds to the list.
            while (auto v = line.Value()) {
                auto axes = app::ParseAxes(*v);
                if (!axes) return line.Fail("--walk takes X,Z pairs, each in -1..1, e.g. --walk 0,1");
                settings.walk.push_back(*axes);
                any = true;
            }
            if (!any) return line.Fail("--walk needs at least one X,Z pair");
        } else if (arg == "--ads") {
            auto v = line.Value();
            adPolicy = v ? platform::services::ParseAdPolicy(*v) : std::nullopt;
            if (!adPolicy) return line.Fail("--ads needs overlay, reward, none or close-early");
        } else if (arg == "--press") {
            auto v = line.Value();
            // Splits at the last "@", so the name may hold one itself: "A@B@120" is the widget
            // "A@B" before frame 120. Position 0 means an empty name and is refused below.
            size_t at = v ? v->rfind('@') : std::string_view::npos;
            auto frame = at != std::string_view::npos ? app::ParseNumber<long>(v->substr(at + 1)) : std::nullopt;
            if (!frame || *frame < 0 || at == 0) return line.Fail("--press needs NAME@FRAME, e.g. BtnInventory@120");
            // Kept in the order given on the command line, not sorted by frame.
            settings.presses.push_back({*frame, std::string(v->substr(0, at))});
        } else {
            return line.Fail("unknown option '" + std::string(arg) + "'");
        }
    }
    // These three act on a screenshot run, so without one they are refused rather than ignored.
    if (settings.screenshot.empty() && (framesGiven || !settings.walk.empty() || !settings.presses.empty()))
        return line.Fail("--frames, --walk and --press go with --screenshot");
    if (!settings.screenshot.empty() && !framesGiven) settings.frames = 60;
    if (!autoplayOn && (autoplayOptions.until != autoplay::AutoplayOptions::Until::Forever ||
                        !autoplayOptions.timelinePath.empty() || autoplayOptions.soak || autoplayOptions.announce ||
                        !autoplayOptions.killDuring.empty())) {
        return line.Fail("--until, --timeline, --soak, --announce and --kill-during go with --autoplay");
    }
    // A person at the window plays our sponsored overlay; a screenshot run has
    // nobody to leave an ad, so it sees none unless asked.
    // The bot, like the headless runner, sees no ads unless asked: the overlay wants a person.
    options.adPolicy = adPolicy.value_or(settings.screenshot.empty() && !autoplayOn
                                             ? platform::services::AdPolicy::Overlay
                                             : platform::services::AdPolicy::None);

    platform::Log::SetMinimumLevel(verbose ? platform::LogLevel::Info : platform::LogLevel::Warning);
    // Settled before the builder thread starts, because that thread reads options. When a folder
    // was given, SDL is not asked here, which would also create the per-user one.
    if (options.dataDir.empty()) options.dataDir = DefaultDataDir();

    // Saves are made durable on the writer thread, so a save never stalls a frame.
    platform::FileWriter::Shared().SetBackground(true);
    // The game is built on a second thread while this one opens the window and GL:
    // neither waits for the other before the first frame.
    std::optional<game::Game> created;
    // Carries a failure from the builder to this thread. An exception that left the thread's own
    // function would end the process through std::terminate.
    std::exception_ptr buildFailure;
    // The lambda works by reference on options, created and buildFailure, so this thread must
    // leave all three alone until the join.
    std::thread builder([&] {
        try {
            created.emplace(options);
        } catch (...) {
            buildFailure = std::current_exception();
        }
    });
    platform::sdl::DesktopApp app(settings);
    // The result is only kept for now. Returning here on a failure would destroy a thread that is
    // still joinable, and that calls std::terminate.
    const bool opened = app.Open();
    // From here on the builder's writes are visible to this thread, and created and buildFailure
    // may be read.
    builder.join();
    if (buildFailure) {
        try {
            // Rethrown to get the exception's type back: the handler takes ContentError, and any
            // other type passes it by.
            std::rethrow_exception(buildFailure);
        } catch (const game::ContentError& error) {
            // A broken content file is the installer's or a modder's fault, not the
            // player's: say which file and line, in the terminal and in a window.
            std::fprintf(stderr, "tamerlands: %s\n", error.what());
            // The message box blocks until someone closes it, so a screenshot run, which has
            // nobody to do that, gets the terminal line alone.
            if (settings.screenshot.empty()) {
                SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Tamerlands cannot start", error.what(), nullptr);
            }
            // Leaves before created is dereferenced; after a failed build it is still empty.
            return 1;
        }
    }
    // There was no build failure, so emplace finished and the optional holds a game.
    game::Game& game = *created;
    // The hooks hold pointers and references to the game and to locals of main, so they may be
    // called only while main is still running.
    platform::sdl::DesktopHooks hooks;
    hooks.scene = &game.GetScene();
    hooks.input = &game.GetInput();
    hooks.audio = &game.GetAudio();
    // The bot takes the stick and the taps before each frame, the window shows it
    // play; once it has stopped (its goal reached, or stuck) the game stays open.
    std::optional<autoplay::AutoPlayer> bot;
    if (autoplayOn) bot.emplace(game, autoplayOptions);
    bool botReported = false;
    // One call makes one frame. The bot goes first because it sets the joystick and presses for
    // the coming frame, and both it and the game get the same dt.
    hooks.frame = [&game, &bot, &botReported](float dt) {
        if (bot && !bot->Done()) bot->Before(dt);
        // Tested after Before in the same call, so the outcome is printed in the frame in which
        // the bot stops. The flag keeps later frames from printing it again.
        if (bot && bot->Done() && !botReported) {
            botReported = true;
            // The bot's exit code only picks the stream here; it does not become the exit code of
            // the process.
            std::fprintf(bot->ExitCode() == 0 ? stdout : stderr, "tamerlands: autoplay %s\n", bot->Outcome().c_str());
        }
        game.Frame(dt);
    };
    hooks.pause = [&game](bool paused) { game.SetPaused(paused); };
    hooks.quit = [&game] { game.Quit(); };
    // When the window did not open, the hooks stay unused and the result is 1, though the game
    // itself was built.
    int result = opened ? app.Run(hooks) : 1;

    int failures = game.GetScene().Routines().FailureCount();
    if (failures > 0) {
        std::fprintf(stderr, "tamerlands: %d routine(s) failed; last: %s\n", failures,
                     game.GetScene().Routines().LastFailure().c_str());
        // A failed routine turns success into 1, but a code that already reports an error is kept.
        if (result == 0) result = 1;
    }
    return result;
}
