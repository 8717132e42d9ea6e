#include "platform/prefs/Prefs.h"

#include "platform/files/FileWriter.h"
#include "platform/files/Files.h"
#include "platform/files/JsonText.h"
#include "platform/log/Log.h"

#include <filesystem>

namespace platform {

namespace {
// A store of a few dozen keys is a few kilobytes.
constexpr size_t PrefsMaxBytes = size_t{1} << 20;

struct Store {
    std::string path;
    nlohmann::json values = nlohmann::json::object();
    bool keepFile = false;  // the file could not be read: never written over
};
Store& TheStore() {
    static Store store;
    return store;
}
}  // namespace

void Prefs::Open(std::string path) {
    Store& store = TheStore();
    store.path = std::move(path);
    store.values = nlohmann::json::object();
    store.keepFile = false;
    if (store.path.empty()) return;  // in memory only
    // A store written a moment ago may still be in the writer's hands.
    FileWriter::WaitForShared(store.path);
    std::error_code missing;
    if (!std::filesystem::exists(std::filesystem::symlink_status(store.path, missing))) return;
    std::string why;
    auto bytes = Files::ReadAll(store.path, PrefsMaxBytes, &why);
    if (!bytes) {
        // Perhaps only this once (permissions, a busy disk): what it holds is kept,
        // and this session's preferences live in memory only.
        Log::Error("Preferences file {} cannot be read ({}); preferences are not kept this session", store.path, why);
        store.keepFile = true;
        return;
    }
    nlohmann::json parsed;
    std::string error;
    if (!JsonText::Parse(*bytes, parsed, error)) {
        why = error;
    } else if (!parsed.is_object()) {
        why = "not an object of keys";
    } else {
        store.values = std::move(parsed);
        return;
    }
    // Set aside before the first change writes the empty store in its place.
    std::optional<std::string> aside = Files::SetAside(store.path, ".damaged");
    if (aside) {
        Log::Error("Preferences file {} is damaged ({}); moved to {}, starting with empty preferences", store.path,
                   why, *aside);
    } else {
        Log::Error("Preferences file {} is damaged ({}) and cannot be moved aside; preferences are not kept this session",
                   store.path, why);
        store.keepFile = true;
    }
}

const std::string& Prefs::Path() { return TheStore().path; }

int Prefs::GetInt(const std::string& key, int defaultValue) {
    const auto& values = TheStore().values;
    auto it = values.find(key);
    if (it == values.end() || !it->is_number()) return defaultValue;
    return it->is_number_integer() ? it->get<int>() : static_cast<int>(it->get<double>());
}

float Prefs::GetFloat(const std::string& key, float defaultValue) {
    const auto& values = TheStore().values;
    auto it = values.find(key);
    if (it == values.end() || !it->is_number()) return defaultValue;
    return it->get<float>();
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    const auto& values = TheStore().values;
    auto it = values.find(key);
    if (it == values.end() || !it->is_string()) return defaultValue;
    return it->get<std::string>();
}

bool Prefs::HasKey(const std::string& key) { return TheStore().values.contains(key); }

void Prefs::SetInt(const std::string& key, int value) {
    TheStore().values[key] = value;
    Save();
}

void Prefs::SetFloat(const std::string& key, float value) {
    TheStore().values[key] = value;
    Save();
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    TheStore().values[key] = value;
    Save();
}

void Prefs::DeleteKey(const std::string& key) {
    if (TheStore().values.erase(key) > 0) Save();
}

void Prefs::DeleteAll() {
    TheStore().values = nlohmann::json::object();
    Save();
}

void Prefs::Save() {
    const Store& store = TheStore();
    if (store.path.empty() || store.keepFile) return;  // values live in memory only
    // Handed to the writer thread like the saves: a change made in play (a trip
    // into the healing area) costs the frame no fsync.
    FileWriter::Shared().Write(store.path, store.values.dump(2));
}

}  // namespace platform
