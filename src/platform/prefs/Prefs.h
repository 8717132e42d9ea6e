#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace platform {

// The key/value preference store: int, float and text values kept as one JSON
// file in the data folder, rewritten atomically after every change through the
// shared FileWriter (off the frame in the game's programs), so a crash keeps the
// last value but a moment. Reading an absent key gives the caller's default.
class Prefs {
public:
    // Loads the store from `path` (a damaged file is logged and treated as empty).
    static void Open(std::string path);
    static const std::string& Path();

    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);

    static void DeleteKey(const std::string& key);
    static void DeleteAll();

private:
    static void Save();
};

}  // namespace platform
