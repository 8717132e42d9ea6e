// tamerlands-save: reads and writes the game's save files as JSON, for players,
// testers and modders.
#include "CommandLine.h"
#include "data/SaveRecordJson.h"
#include "platform/files/Files.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using game::SaveRecordJson;

// Printed verbatim by the help command, so its operand lists must stay in step with the argument
// counts main checks, and its exit codes with what Fail and UsageError return.
constexpr const char* Usage = R"(usage:
  tamerlands-save dump FILE
      Prints the record a save file holds as JSON. A damaged file gives a
      one-line reason on stderr and exit code 1.
  tamerlands-save write TYPE JSON_FILE OUT
      Writes the record in JSON_FILE (the form dump prints) as a save file OUT.
      TYPE is one of SaveSquad, SaveInfoPlayer, SaveDataMonster,
      SaveDataCollection, SaveEgg, SaveLandMap, AreaData, GateData.
  tamerlands-save --help

JSON: the root object has "$type" and every member of the record, in any order;
lists and nested records may be null. Floats print in their shortest exact form;
NaN and the infinities are the strings "NaN", "Infinity" and "-Infinity".
The game's files: Squad.fun, InfoPlayer.fun, Monster.fun, Collection.fun,
Egg.fun and map_<name>.fun in its data folder.
Exit codes: 0 done, 1 bad file or JSON, 2 bad command line.
)";

// Returns the exit code so that a caller can report and leave in one statement. The message goes
// to stderr, which keeps stdout for the JSON alone.
int Fail(const std::string& message) {
    std::fprintf(stderr, "tamerlands-save: %s\n", message.c_str());
    return 1;
}

int UsageError(const std::string& message) { return app::CommandLineFailure("tamerlands-save", message); }

// A save is a few kilobytes and its JSON a few more; anything near this is not one.
constexpr size_t MaxInputBytes = size_t{16} << 20;

// The result is main's exit code. The read is capped at 16 << 20 = 16777216 bytes, and a failed
// read is reported with the reason left in `why`.
int Dump(const std::string& file) {
    std::string why;
    std::optional<std::string> bytes = platform::Files::ReadAll(file, MaxInputBytes, &why);
    if (!bytes) return Fail("cannot read " + file + ": " + why);
    try {
        // Decoding and printing to a string both finish before fputs runs, so a record that throws
        // leaves stdout empty instead of half a document.
        std::fputs(SaveRecordJson::Print(SaveRecordJson::Dump(*bytes)).c_str(), stdout);
    } catch (const SaveRecordJson::Error& error) {
        return Fail(file + ": " + error.what());
    }
    return 0;
}

int Write(const std::string& type, const std::string& jsonFile, const std::string& out) {
    // Checked before any file is touched, so a mistyped TYPE counts as a command line error and
    // not as bad JSON.
    if (!SaveRecordJson::IsRecordName(type)) return UsageError(type + " is not a save record type");
    std::string why;
    std::optional<std::string> text = platform::Files::ReadAll(jsonFile, MaxInputBytes, &why);
    if (!text) return Fail("cannot read " + jsonFile + ": " + why);
    std::string bytes;
    try {
        // The whole save is built in memory first; JSON that fails to parse or convert returns
        // below before OUT is opened, leaving a save already there as it was.
        bytes = SaveRecordJson::Write(type, SaveRecordJson::Parse(*text));
    } catch (const SaveRecordJson::Error& error) {
        return Fail(jsonFile + ": " + error.what());
    }
    if (!platform::Files::WriteAtomic(out, bytes)) return Fail("cannot write " + out);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return UsageError("no command");
    const std::string& command = args[0];
    // Tested before any operand count, so extra words after the help command are ignored.
    if (command == "--help" || command == "-h" || command == "help") {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (command == "dump") {
        // The count includes the command itself: "dump Squad.fun" gives 2, and write with its
        // three operands gives 4.
        if (args.size() != 2) return UsageError("dump takes one FILE");
        return Dump(args[1]);
    }
    if (command == "write") {
        if (args.size() != 4) return UsageError("write takes TYPE JSON_FILE OUT");
        return Write(args[1], args[2], args[3]);
    }
    return UsageError("unknown command '" + command + "'");
}
