#include "data/PathSave.h"
#include "data/SaveRecordCodec.h"
#include "data/SaveRecordJson.h"
#include "data/SaveSystem.h"
#include "platform/files/Files.h"

#include "data/save/TempDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

using namespace game;

// Damaged and foreign files kept from fuzzing the reader and from real damage
// (truncation, flipped bits, other formats). Each must be refused with a reason.
std::vector<std::filesystem::path> CorpusFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(TAMERLANDS_SOURCE_DIR "/tests/data/save/corpus")) {
        files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

class SaveCorpus : public tests::TempDataFolder {};

TEST_F(SaveCorpus, EveryDamagedFileIsRefusedWithAReason) {
    std::vector<std::filesystem::path> files = CorpusFiles();
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        std::string bytes = ReadFile(file);
        std::apply(
            [&](auto... record) {
                (
                    [&] {
                        auto result = SaveRecordCodec::Decode<decltype(record)>(bytes);
                        EXPECT_NE(result.status, SaveDecodeStatus::Ok);
                        EXPECT_FALSE(result.message.empty());
                        EXPECT_EQ(result.message.find('\n'), std::string::npos);
                    }(),
                    ...);
            },
            SaveRecordTypes{});
        EXPECT_THROW(SaveRecordJson::Dump(bytes), SaveRecordJson::Error);

        // Loaded as a map file: nothing comes back, and the file is either left in
        // place (another record) or set aside, never lost.
        std::string path = PathSave::Map("World 1");
        WriteFile(path, bytes);
        EXPECT_FALSE(SaveSystem::LoadData<SaveLandMap>(path).has_value());
        bool kept = platform::Files::Exists(path);
        bool setAside = platform::Files::Exists(path + ".damaged");
        EXPECT_NE(kept, setAside);
        std::filesystem::remove(path);
        std::filesystem::remove(path + ".damaged");
    }
}

}  // namespace
