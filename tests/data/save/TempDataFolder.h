/*
 * Gives each test its own data folder on disk and helpers to read and write raw bytes there. A
 * fixture that overrides SetUp or TearDown must call these versions too.
 */
#pragma once

#include "platform/files/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tests {

// Each test gets a fresh data folder, removed afterwards.
class TempDataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "tamerlands-save-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs a writable string.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        platform::Files::SetDataFolder(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    static void WriteFile(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // A file that cannot be opened reads as an empty string.
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::string folder;
};

}  // namespace tests
