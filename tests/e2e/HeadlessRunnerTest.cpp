// The headless runner driven the way a person drives it: scripted walking and map
// changes, and the JSON report it leaves on exit.
#include "support/UniqueFolder.h"
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs the headless program as a separate process and judges it by its exit code, its JSON report
// and its error text. Start builds a shell command, collects standard output in an Outcome and
// sends standard error to a file that Errors reads back. Write puts scripts into the test's own
// folder, which also holds the game's data and is removed afterwards. Positions in the reports are
// checked against a walking speed of 3.2 units a second.
struct Outcome {
    int exitCode = -1;
    std::string out;
};

class HeadlessRunner : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = testsupport::UniqueFolder(std::string("tamerlands-runner-") + info->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Runs the binary with a fresh data folder; standard error is left alone.
    Outcome Start(const std::string& args) {
        // Standard error goes to its own file, so with "--report -" the captured output can be
        // parsed as JSON. Each start overwrites that file, so Errors() speaks of the latest run
        // only.
        std::string command = std::string("\"") + TAMERLANDS_BINARY_DIR + "/tamerlands-headless\" --data-dir \"" +
                              (folder / "data").string() + "\" " + args + " 2>\"" + (folder / "err").string() + "\"";
        Outcome run;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (pipe == nullptr) return run;
        std::array<char, 4096> buffer{};
        size_t n;
        while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
        // pclose returns a wait status, not the exit code, so it has to be unpacked. -1 is left
        // for a run that ended by a signal or never started.
        int status = ::pclose(pipe);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }
    std::string Write(const std::string& name, const std::string& text) {
        fs::path path = folder / name;
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the runner opens it.
        std::ofstream(path) << text;
        return path.string();
    }
    std::string Errors() const {
        std::ifstream in(folder / "err");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path folder;
};

TEST_F(HeadlessRunner, ScriptedWalkEndsInAReport) {
    std::string script = Write("walk.txt", "# east for a second, then rest\nwalk 1 0 1\nwait 0.5\n");
    std::string report = (folder / "report.json").string();
    Outcome run = Start("--script " + script + " --report " + report);
    ASSERT_EQ(run.exitCode, 0) << Errors();
    std::ifstream in(report);
    nlohmann::json r = nlohmann::json::parse(in);
    EXPECT_EQ(r["map"], 1);
    EXPECT_EQ(r["mapName"], "World 1");
    EXPECT_EQ(r["gameState"], "None");
    EXPECT_EQ(r["coins"], 0);
    EXPECT_EQ(r["openLands"], nlohmann::json::array({0}));
    EXPECT_EQ(r["hero"]["status"], "FreeTime");
    EXPECT_NEAR(r["hero"]["position"][0].get<double>(), 3.2, 0.06);
    EXPECT_NEAR(r["hero"]["yaw"].get<double>(), 90.0, 1.0);
    ASSERT_EQ(r["pets"].size(), 1u);
    EXPECT_EQ(r["pets"][0]["species"], 0);
    EXPECT_LE(r["pets"][0]["distanceToHero"].get<double>(), 2.3);
}

TEST_F(HeadlessRunner, WalkFlagsRunInOrderAndTheReportCanGoToStandardOutput) {
    // Five free seconds would reach 5 * 3.2 = 16, so an x below 12 shows that the closed edge
    // stopped the hero. Half a second south is at most 1.6, hence the lower bound of -1.61.
    Outcome run = Start("--walk 1,0:5 --walk 0,-1:0.5 --report -");
    ASSERT_EQ(run.exitCode, 0) << Errors();
    nlohmann::json r = nlohmann::json::parse(run.out);
    double x = r["hero"]["position"][0].get<double>();
    EXPECT_GT(x, 10.8) << "to the edge of land 0, whose neighbour is closed";
    EXPECT_LT(x, 12.0);
    // Then south along the edge; the first frames of the turn still probe past it.
    double z = r["hero"]["position"][2].get<double>();
    EXPECT_LT(z, -1.3);
    EXPECT_GT(z, -1.61);
}

// The walk must not begin before the arrival, or part of its half second would be lost and z would
// fall short of -5 + 1.6 = -3.4.
TEST_F(HeadlessRunner, AMapStepTravelsAndWaitsForTheArrival) {
    std::string script = Write("trip.txt", "map 2\nwalk 0 1 0.5\n");
    Outcome run = Start("--script " + script + " --report -");
    ASSERT_EQ(run.exitCode, 0) << Errors();
    nlohmann::json r = nlohmann::json::parse(run.out);
    EXPECT_EQ(r["map"], 2);
    EXPECT_EQ(r["mapName"], "World 2");
    EXPECT_EQ(r["hero"]["status"], "FreeTime");
    // Map 2's start point is 5 south of its first land's middle; half a second north.
    EXPECT_NEAR(r["hero"]["position"][2].get<double>(), -5.0 + 1.6, 0.06);
}

TEST_F(HeadlessRunner, BadScriptsAndWalksAreRefused) {
    struct Case {
        std::string args;
        std::string message;
    };
    // The scripts are written while this table is built, before the first run; none.txt is left
    // out on purpose. Lines count from 1, so the unknown step after a valid one is reported as
    // bad.txt:2.
    const Case cases[] = {
        {"--script " + Write("bad.txt", "walk 1 0 1\nsprint 2\n"), "bad.txt:2:"},
        {"--script " + Write("far.txt", "walk 3 0 1\n"), "far.txt:1:"},
        {"--script " + Write("extra.txt", "wait 1 please\n"), "extra.txt:1:"},
        {"--script " + (folder / "none.txt").string(), "cannot read script"},
        {"--walk 1", "--walk needs"},
        {"--walk 1,0:-2", "--walk needs"},
        {"--report", "--report needs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        Outcome run = Start(c.args);
        // A refusal has its own code, 2, apart from the 0 of a finished run and the -1 that Start
        // gives for a crash.
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(Errors().find(c.message), std::string::npos) << Errors();
    }
}

}  // namespace
