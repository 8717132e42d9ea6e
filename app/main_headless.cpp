// tamerlands-headless: the whole game without a window or sound device, at a fixed
// 1/60 s step, for tests, benchmarks, soak runs and driving the game from a script.
#include "AutoplayCommandLine.h"
#include "GameCommandLine.h"
#include "autoplay/AutoPlayer.h"
#include "battle/MonsterControl.h"
#include "battle/PlayerCombat.h"
#include "core/GameController.h"
#include "core/GameManager.h"
#include "data/ContentError.h"
#include "data/MonsterData.h"
#include "game/Game.h"
#include "platform/files/FileWriter.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Node.h"
#include "platform/services/AdPolicy.h"
#include "platform/ui/WidgetPress.h"
#include "player/PlayerController.h"
#include "ui/UIManager.h"
#include "world/LandControl.h"
#include "world/MapController.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The text repeats numbers set in main and in the script reader, such as 600 frames, the half
// second after a script and the cap of 24 game hours. Change them together.
constexpr const char* Usage =
    "usage: tamerlands-headless [options]\n"
    "  --data-dir DIR     save folder (default: the per-user data folder)\n"
    "  --content-dir D    designer data folder (default: the built-in content)\n"
    "  --seed N           random seed (default 1)\n"
    "  --dev              a development run: test tools on the settings panel\n"
    "  --dungeon DIFFICULTY  a generated dungeon in place of the maps: \"easy\" (10\n"
    "                     rooms, 10 chests), \"hard\" (20 rooms), any other word 50\n"
    "  --frames N         frames of 1/60 s to run (default 600; with a script:\n"
    "                     until the script has run, plus half a second; with\n"
    "                     --autoplay: until the bot stops, at most 24 game hours)\n"
    "  --walk X,Z[:S]     hold the joystick at X,Z (each -1..1; +Z is up the screen)\n"
    "                     for S seconds (default 1); repeat for a sequence\n"
    "  --script FILE      steps, one a line: \"walk X Z SECONDS\", \"wait SECONDS\",\n"
    "                     \"map N\" (travel to map N), \"press NAME\" (tap the widget\n"
    "                     on show named NAME, or a path such as GamePlay/BtnInventory);\n"
    "                     # starts a comment. A press that finds nothing to tap ends\n"
    "                     the run with exit code 1.\n"
    "                     The steps start once the loading screen has handed over\n"
    "                     and the hero stands on the map.\n"
    "  --ads POLICY       what every ad does: \"reward\" (plays to its end and\n"
    "                     rewards), \"none\" (never available), \"close-early\"\n"
    "                     (closed before its end, no reward) or \"overlay\" (the\n"
    "                     sponsored overlay, left by pressing SponsoredAd/BtnSkip or\n"
    "                     SponsoredAd/BtnClose); default none\n"
    "  --autoplay         the bot plays: it reads the screen's state and acts only\n"
    "                     through the joystick and presses of widgets by name\n"
    "  --until GOAL       the bot's goal: map:N, lands:all or minutes:M; it stops\n"
    "                     there with exit code 0\n"
    "  --stuck-minutes M  no new coins, experience, lands or species for M game\n"
    "                     minutes ends the run with exit code 3 (default 10)\n"
    "  --timeline FILE    the bot writes its milestones and a sample a minute\n"
    "                     there, as JSON lines\n"    "  --soak             with --autoplay: every ten game minutes the pools and\n"
    "                     the process's memory are checked; growth after the first\n"
    "                     hour ends the run with exit code 4\n"
    "  --announce         with --autoplay: a line \"activity NAME T\" on standard\n"
    "                     output as each kind of activity starts (fight, gate, tame,\n"
    "                     egg, evolve, fishing, heal, teleport, ...)\n"
    "  --kill-during A[,B...][:S]  with --autoplay, for restart tests: the process\n"
    "                     kills itself (SIGKILL) S game seconds (default 0.3) into\n"
    "                     the first of these activities (names as --announce prints)\n"
    "  --report FILE|-    on exit, write a JSON summary (map, hero, game state, pets,\n"
    "                     open lands, coins) to FILE, or to standard output for -\n"
    "  --verbose          log information lines too\n"
    "  --help             this text\n";

// One step of scripted play.
struct Step {
    // Decides which of the fields below count. Walk uses axes and seconds, Wait uses seconds, Map
    // uses map and Press uses widget; the others keep their defaults.
    enum class Kind { Walk, Wait, Map, Press } kind = Kind::Wait;
    // Its y holds the Z of the command line and the script, which is up the screen.
    platform::Vector2 axes;
    float seconds = 0.0f;
    // Counted from 1; the script reader refuses anything lower.
    int map = 0;
    std::string widget;  // Press: the name or path of the widget
    std::string where;   // "FILE:LINE", for messages
};

// Far beyond any run of ours (the longest soak is a day), and a bound that keeps
// the frame count of a step within reach.
constexpr float MaxStepSeconds = 86400.0f;

// Zero is allowed. Such a walk still holds the stick for one frame, because ScriptPlayer looks at
// the time left only on the frame after a step has started.
bool StepSeconds(float seconds) { return std::isfinite(seconds) && seconds >= 0.0f && seconds <= MaxStepSeconds; }

// "X,Z" or "X,Z:SECONDS".
std::optional<Step> ParseWalk(std::string_view text) {
    Step step;
    step.kind = Step::Kind::Walk;
    // The length used when the text has no colon.
    step.seconds = 1.0f;
    std::string_view axes = text;
    // For "0,1:2.5" the colon is at 3: the seconds are read from "2.5" and the axes from "0,1".
    // The seconds go first, so that axes can then be cut down to the part before the colon.
    if (auto colon = text.find(':'); colon != std::string_view::npos) {
        auto seconds = app::ParseNumber<float>(text.substr(colon + 1));
        if (!seconds || !StepSeconds(*seconds)) return std::nullopt;
        step.seconds = *seconds;
        axes = text.substr(0, colon);
    }
    auto parsed = app::ParseAxes(axes);
    if (!parsed) return std::nullopt;
    step.axes = *parsed;
    return step;
}

// Reads a script file; false with a message naming the line at fault.
bool ParseScript(const std::string& path, std::vector<Step>& steps, std::string& error) {
    // A folder opens as an empty stream, and a pipe never ends: only a file will do.
    std::string why;
    // The text is read whole before any line is parsed, and the reason for a failed read goes into
    // the message below.
    std::optional<std::string> text = platform::Files::ReadAll(path, size_t{1} << 20, &why);
    if (!text) {
        error = "cannot read script " + path + ": " + why;
        return false;
    }
    std::istringstream in(*text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before blank and comment lines are skipped, so the number in a message matches
        // the line in an editor.
        ++number;
        // Cuts at the first "#" wherever it stands, so a widget name in a script cannot hold one.
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        std::string verb;
        // No word is left on a blank line or one that was all comment; it adds no step.
        if (!(words >> verb)) continue;
        Step step;
        std::string rest;
        // Stays false for a verb that none of the branches knows, which then ends in the same
        // message as a bad argument.
        bool ok = false;
        if (verb == "walk") {
            step.kind = Step::Kind::Walk;
            // The range is tested here because these numbers come straight from the stream and do
            // not pass through ParseAxes. "walk 0 1 2" gives x 0, y 1 and 2 seconds.
            ok = static_cast<bool>(words >> step.axes.x >> step.axes.y >> step.seconds) && StepSeconds(step.seconds) &&
                 step.axes.x >= -1.0f && step.axes.x <= 1.0f && step.axes.y >= -1.0f && step.axes.y <= 1.0f;
        } else if (verb == "wait") {
            step.kind = Step::Kind::Wait;
            ok = static_cast<bool>(words >> step.seconds) && StepSeconds(step.seconds);
        } else if (verb == "map") {
            step.kind = Step::Kind::Map;
            // Only the lower bound is checked; how many maps there are is not known here.
            ok = static_cast<bool>(words >> step.map) && step.map >= 1;
        } else if (verb == "press") {
            step.kind = Step::Kind::Press;
            // Widget names may hold spaces ("BoxTeam 1/BtnChoice"): the name is the
            // rest of the line.
            std::getline(words >> std::ws, step.widget);
            // Also removes the carriage return of a file with Windows line ends, and the blanks
            // before a comment. The cast is needed because isspace is undefined for negative char
            // values.
            while (!step.widget.empty() && std::isspace(static_cast<unsigned char>(step.widget.back())) != 0) {
                step.widget.pop_back();
            }
            // A bare "press" leaves the name empty and is refused.
            ok = !step.widget.empty();
        }
        // Kept with the step because a press can still fail long after the file was read, and its
        // message should name the line.
        step.where = path + ":" + std::to_string(number);
        // "walk 0 1 2 3" fails here. A press has already read to the end of its line, so nothing
        // is left for this test to find.
        if (ok && (words >> rest)) ok = false;  // nothing may follow
        if (!ok) {
            error = path + ":" + std::to_string(number) +
                    ": expected \"walk X Z SECONDS\" (X, Z in -1..1, SECONDS up to 86400), \"wait SECONDS\", \"map N\" or "
                    "\"press NAME\"";
            return false;
        }
        // Appends to what the caller passed in, so --walk flags and several scripts join into one
        // sequence in command line order. On an error the earlier steps stay in the list; main
        // then ends the run.
        steps.push_back(step);
    }
    return true;
}

// Plays the steps on the game's input, one frame at a time.
class ScriptPlayer {
public:
    explicit ScriptPlayer(std::vector<Step> steps) : steps(std::move(steps)) {}

    // The test of running is needed because next moves on when a step starts, not when it ends.
    // Without it the last step would count as done on its first frame.
    bool Done() const { return (next >= steps.size() && !running) || !failure.empty(); }
    // Why the script stopped early (a press with nothing to tap), or empty.
    const std::string& Failure() const { return failure; }
    // Tells whether there were steps at the start, not whether they have been played: the list
    // never shrinks.
    bool Empty() const { return steps.empty(); }

    // Before each frame: sets the joystick axes for it.
    void Before(game::Game& game, float step) {
        // Read anew each frame and tested before use, as it may be null.
        auto* gc = game::GameController::ins;
        // The loading screen covers the first seconds; nothing can be tapped or
        // walked until it has handed over to the play screen.
        bool loading = game::UIManager::ins != nullptr && game::UIManager::ins->LoadingShown();
        // The hero can take orders: the controller, the player and the map exist, no map is
        // loading, the player is not busy and the loading screen is gone. It gates the start of
        // the script and the end of a Map step; walks, waits and presses in between do not look at
        // it.
        bool heroFree = gc != nullptr && gc->player != nullptr && gc->mapController != nullptr && !gc->LoadingMap() &&
                        !gc->player->BusyTime() && !loading;
        // The stick is released first on each frame, so every early return below leaves it centred
        // and only a running Walk sets it again.
        game.GetInput().SetAxes({});
        // Frames spent waiting here take nothing from any step's time. Once started, the script
        // does not come back to this wait.
        if (!started) {
            if (!heroFree) return;
            started = true;
        }
        // A Map step is first tested on the frame after ChangeMap, so by then the game must report
        // a loading map or a busy hero; otherwise the step would end at once.
        if (running) {
            // A journey ends when the hero stands free on the new map.
            bool over = current.kind == Step::Kind::Map ? heroFree : left <= 1e-4f;  // float steps never quite sum to the length
            if (over) running = false;
        }
        // Not an else of the block above: a step that has just ended makes room for the next one
        // in the same frame, so no idle frame falls between two walks.
        if (!running && next < steps.size()) {
            current = steps[next++];
            running = true;
            // Counts for Walk and Wait only. A walk of 0.02 s plays two frames: after the first,
            // about 0.003 s is left, which is still above the tolerance.
            left = current.seconds;
            if (current.kind == Step::Kind::Map && gc != nullptr) gc->ChangeMap(current.map);
            if (current.kind == Step::Kind::Press) {
                // A tap takes no time: the next step starts next frame.
                running = false;
                // The name is looked up at this moment, so the widget has to be on show in this
                // very frame. A script that opens a panel first may need a wait before the press.
                auto result = platform::ui::PressWidget(game.GetScene(), current.widget);
                if (result != platform::ui::PressResult::Pressed) {
                    failure = current.where + ": " + platform::ui::Describe(result, current.widget);
                }
                // Leaves with the stick centred, since no walk can share the frame of a press.
                return;
            }
        }
        if (!running) return;
        if (current.kind == Step::Kind::Walk) game.GetInput().SetAxes(current.axes);
        // A journey has no set length, so time does not run down for it; it ends through heroFree
        // alone.
        if (current.kind != Step::Kind::Map) left -= step;
    }

private:
    std::vector<Step> steps;
    // The index of the step to start next, one past current once a step has been taken.
    size_t next = 0;
    Step current;
    bool running = false;
    bool started = false;
    // Seconds left of the current Walk or Wait. It may end slightly below zero, as whole frames
    // are taken off.
    float left = 0.0f;
    std::string failure;
};

// There is no default case, so a compiler that checks enum switches can point out a value added
// later. The "?" after the switch covers a number outside the enum.
const char* StatusName(game::PlayerStatus s) {
    switch (s) {
        case game::PlayerStatus::FreeTime: return "FreeTime";
        case game::PlayerStatus::TamePet: return "TamePet";
        case game::PlayerStatus::OpenTreasure: return "OpenTreasure";
        case game::PlayerStatus::Fishing: return "Fishing";
        case game::PlayerStatus::Battle: return "Battle";
        case game::PlayerStatus::UIShow: return "UIShow";
    }
    return "?";
}

const char* StateName(game::GameState s) {
    switch (s) {
        case game::GameState::None: return "None";
        case game::GameState::OnBattle: return "OnBattle";
        case game::GameState::UIShow: return "UIShow";
        case game::GameState::Dead: return "Dead";
        case game::GameState::Tutorial: return "Tutorial";
    }
    return "?";
}

// Millimetres are plenty, and keep the report readable.
double Round(float v, double unit = 1000.0) { return std::round(static_cast<double>(v) * unit) / unit; }

// Written as [x, y, z], each to three decimals: 1.23456 becomes 1.235.
nlohmann::json Point(platform::Vector3 p) { return nlohmann::json::array({Round(p.x), Round(p.y), Round(p.z)}); }

// Builds the summary from whatever exists when it is called. A reader of the report must expect
// the map, hero and pets parts to be absent when their objects are.
nlohmann::json Report(game::Game& game, long frames) {
    nlohmann::json report;
    // nlohmann::json sorts the keys of an object, so the order of these assignments does not show
    // in the output.
    report["frames"] = frames;
    report["seconds"] = Round(game.GetScene().GetClock().Time());
    auto* gm = game::GameManager::ins;
    auto* gc = game::GameController::ins;
    report["map"] = gm != nullptr ? gm->mapChoice : 0;
    report["coins"] = gm != nullptr ? gm->Coin() : 0;
    // Without a controller the report ends here, with frames, seconds, map and coins.
    if (gc == nullptr) return report;
    report["gameState"] = StateName(gc->gameState);
    if (gc->mapController != nullptr) {
        const game::MapController& map = *gc->mapController;
        report["mapName"] = map.GetNode().Name();
        nlohmann::json open = nlohmann::json::array();
        for (const auto* land : map.allLandInMap) {
            // CanShowHide is what counts as open here. The list holds the lands' own indexLand
            // values, while "lands" below is just the total.
            if (land->CanShowHide()) open.push_back(land->indexLand);
        }
        report["lands"] = map.allLandInMap.size();
        report["openLands"] = open;
        report["revivalPoint"] = Point(map.GetAreaRevive());
    }
    // The hero's position comes from main, so both pointers are needed; without them "pets" is
    // left out as well.
    if (gc->player != nullptr && gc->player->main != nullptr) {
        const game::PlayerController& hero = *gc->player;
        // The yaw is rounded with a unit of 10, to one decimal: 12.34 becomes 12.3. The position
        // and speed keep three.
        report["hero"] = {{"position", Point(hero.main->Position())},
                          {"yaw", Round(hero.main->Rotation().EulerAngles().y, 10.0)},
                          {"status", StatusName(hero.playerStatus)},
                          {"speed", Round(hero.speed)},
                          {"bicycle", hero._hasBycicle}};
        // Created before the test for playerCombat, so a hero without it is reported with an empty
        // list rather than none.
        nlohmann::json pets = nlohmann::json::array();
        if (hero.playerCombat != nullptr) {
            for (const auto* pet : hero.playerCombat->petInSquad) {
                nlohmann::json entry{{"position", Point(pet->GetNode().Position())}, {"dead", pet->dead}};
                // The value -1 stands for a pet without monster data, so the key is there for each
                // pet.
                entry["species"] = pet->dataMonster != nullptr ? pet->dataMonster->idMonster : -1;
                entry["distanceToHero"] = Round(platform::Vector3::Distance(pet->GetNode().Position(), hero.main->Position()), 100.0);
                pets.push_back(entry);
            }
        }
        report["pets"] = pets;
    }
    return report;
}

}  // namespace

int main(int argc, char** argv) {
    game::GameOptions options;
    // Set before the flags are read, so that a flag can still replace it.
    options.dataDir = platform::Files::DefaultDataFolder("Tamerlands", "Tamerlands");
    // Ten seconds of game time at 60 frames a second. It is also the length of a run with neither
    // steps nor a bot.
    long frames = 600;
    bool framesGiven = false;
    bool verbose = false;
    std::optional<std::string> reportPath;
    std::vector<Step> steps;
    bool autoplayOn = false;
    autoplay::AutoplayOptions autoplayOptions;

    app::CommandLine line("tamerlands-headless", argc, argv, app::CommandLine::Dashed::Value);
    while (line.Next()) {
        std::string_view arg = line.Flag();
        if (arg == "--help" || arg == "-h") {
            std::fputs(Usage, stdout);
            return 0;
        } else if (arg == "--verbose") {
            verbose = true;
        } else if (auto read = app::ReadGameOption(line, arg, options)) {
            if (*read != 0) return *read;
        } else if (arg == "--frames") {
            auto v = line.Value();
            auto n = v ? app::ParseNumber<long>(*v) : std::nullopt;
            if (!n || *n < 0) return line.Fail("--frames needs a whole number of 0 or more");
            frames = *n;
            framesGiven = true;
        } else if (arg == "--walk") {
            auto v = line.Value();
            auto step = v ? ParseWalk(*v) : std::nullopt;
            if (!step) return line.Fail("--walk needs X,Z or X,Z:SECONDS with X and Z in -1..1 and SECONDS up to 86400");
            // Steps pile up in the order of the flags, together with those from --script.
            steps.push_back(*step);
        } else if (arg == "--script") {
            auto v = line.Value();
            if (!v || v->empty()) return line.Fail("--script needs a file");
            std::string error;
            if (!ParseScript(std::string(*v), steps, error)) return line.Fail(error);
        } else if (arg == "--ads") {
            auto v = line.Value();
            auto policy = v ? platform::services::ParseAdPolicy(*v) : std::nullopt;
            if (!policy) return line.Fail("--ads needs reward, none, close-early or overlay");
            options.adPolicy = *policy;
        } else if (auto read = app::ReadAutoplayOption(line, arg, autoplayOn, autoplayOptions)) {
            if (*read != 0) return *read;
        } else if (arg == "--report") {
            auto v = line.Value();
            if (!v || v->empty()) return line.Fail("--report needs a file, or - for standard output");
            // The "-" is stored like a file name and told apart only when the report is written.
            reportPath = std::string(*v);
        } else {
            return line.Fail("unknown option '" + std::string(arg) + "'");
        }
    }

    // Tests the steps rather than the flags, so a script file holding nothing but comments passes.
    if (autoplayOn && !steps.empty()) return line.Fail("--autoplay plays by itself: drop --walk and --script");
    if (!autoplayOn && (autoplayOptions.until != autoplay::AutoplayOptions::Until::Forever ||
                        !autoplayOptions.timelinePath.empty() || autoplayOptions.soak ||
                        autoplayOptions.announce || !autoplayOptions.killDuring.empty())) {
        return line.Fail("--until, --timeline, --soak, --announce and --kill-during go with --autoplay");
    }

    platform::Log::SetMinimumLevel(verbose ? platform::LogLevel::Info : platform::LogLevel::Warning);
    // Declared outside the try block so that the game outlives it; building it inside lets a
    // ContentError be caught.
    std::optional<game::Game> game;
    // Saves are made durable on the writer thread, so a save never stalls a frame.
    platform::FileWriter::Shared().SetBackground(true);
    try {
        game.emplace(options);
    } catch (const game::ContentError& error) {
        std::fprintf(stderr, "tamerlands-headless: %s\n", error.what());
        return 1;
    }

    // A fixed step ties game time to the frame count, not to the speed of the machine. From here
    // to the end of main the name hides the struct Step.
    constexpr float Step = 1.0f / 60.0f;
    // With a script and no frame count, the run lasts as long as the script, with a
    // cap so a journey that never ends cannot hang the runner.
    constexpr long SettleFrames = 30;
    // One hour of game time: 216,000 frames.
    constexpr long ScriptCapFrames = 60L * 60 * 60;
    // The steps are moved away here, so the check that needs them had to come earlier.
    ScriptPlayer script(std::move(steps));
    std::optional<autoplay::AutoPlayer> bot;
    // The bot keeps a reference to the game. Being declared after it, the bot is destroyed first.
    if (autoplayOn) bot.emplace(*game, autoplayOptions);
    // A day of game time: 5,184,000 frames. It applies only when --frames was not given.
    constexpr long AutoplayCapFrames = 60L * 60 * 60 * 24;
    long frame = 0;
    // Counted down only after the script is done, because the loop's condition tests Done first.
    // The values 30 to 1 each allow one more frame and 0 ends the run, which makes half a second.
    long settle = SettleFrames;
    while (true) {
        if (bot) {
            // Tested before the frame, so the frame in which the bot stops is still played and
            // counted.
            if (bot->Done() || frame >= (framesGiven ? frames : AutoplayCapFrames)) break;
            bot->Before(Step);
            game->Frame(Step);
            ++frame;
            continue;
        }
        // A given frame count wins over the script: the run stops at that count even with steps
        // left, and goes on to it when the steps are over.
        if (framesGiven || script.Empty()) {
            if (frame >= frames) break;
        } else if (frame >= ScriptCapFrames || (script.Done() && settle-- <= 0)) {
            break;
        }
        // Has to come before Frame, as it sets the stick that this frame reads.
        script.Before(*game, Step);
        game->Frame(Step);
        ++frame;
    }
    // Called however the loop ended. The game object lives on, and the report below reads it after
    // this call.
    game->Quit();

    // Written before the exit code is worked out, so a stuck bot or a failed script leaves a
    // report too.
    if (reportPath) {
        std::string text = Report(*game, frame).dump(2) + "\n";
        if (*reportPath == "-") {
            std::fputs(text.c_str(), stdout);
        } else if (!platform::Files::WriteAtomic(*reportPath, text)) {
            std::fprintf(stderr, "tamerlands-headless: cannot write the report to %s\n", reportPath->c_str());
            // Comes ahead of the bot's own code: a stuck run whose report cannot be written ends
            // with 1, not 3.
            return 1;
        }
    }

    if (bot) {
        // Outcome is used only when the bot stopped by itself; a bot cut off by the frame count
        // gets the fixed text.
        std::fprintf(bot->ExitCode() == 0 ? stdout : stderr, "tamerlands-headless: autoplay %s\n",
                     bot->Done() ? bot->Outcome().c_str() : "ran out of frames before its goal");
        // The bot's code goes first, so a run that ends here does not print the routine failures
        // counted below.
        if (bot->ExitCode() != 0) return bot->ExitCode();
        // Running out of frames with a goal still open gives 3, the same code as being stuck. With
        // Until::Forever the last frame is the planned end, so the checks below decide.
        if (!bot->Done() && autoplayOptions.until != autoplay::AutoplayOptions::Until::Forever) return 3;
    }

    // With a bot there are no steps, so this concerns script runs alone.
    if (!script.Failure().empty()) {
        std::fprintf(stderr, "tamerlands-headless: %s\n", script.Failure().c_str());
        return 1;
    }

    // A routine that threw is a bug even when the game carried on.
    int failures = game->GetScene().Routines().FailureCount();
    if (failures > 0) {
        std::fprintf(stderr, "tamerlands-headless: %d routine(s) failed; last: %s\n", failures,
                     game->GetScene().Routines().LastFailure().c_str());
        return 1;
    }
    return 0;
}
