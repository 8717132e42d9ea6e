#include "platform/prefs/Prefs.h"

#include "platform/files/Files.h"
#include "platform/log/Log.h"

namespace platform {

namespace {
struct Store {
    std::string path;
    nlohmann::json values = nlohmann::json::object();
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
    auto bytes = Files::ReadAll(store.path);
    if (!bytes) return;
    auto parsed = nlohmann::json::parse(*bytes, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Error("Preferences file {} is damaged; starting with empty preferences", store.path);
        return;
    }
    store.values = std::move(parsed);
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
    if (store.path.empty()) return;  // not opened: values live in memory only
    Files::WriteAtomic(store.path, store.values.dump(2));
}

}  // namespace platform
