#include "platform/scene/NameTable.h"

#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace platform {

namespace {

struct Table {
    std::mutex lock;
    // The deque keeps each string where it is, so the map's views stay valid.
    std::deque<std::string> names;
    std::unordered_map<std::string_view, uint32_t> ids;

    Table() { Add(NameTable::DefaultLayerName); }

    uint32_t Add(std::string_view name) {
        const auto id = static_cast<uint32_t>(names.size());
        const std::string& kept = names.emplace_back(name);
        ids.emplace(std::string_view(kept), id);
        return id;
    }
};

// Made on first use, so names interned while statics start up find it ready.
Table& TheTable() {
    static Table table;
    return table;
}

}  // namespace

NameId NameTable::Intern(std::string_view name) {
    Table& table = TheTable();
    std::lock_guard guard(table.lock);
    auto it = table.ids.find(name);
    return NameId{it != table.ids.end() ? it->second : table.Add(name)};
}

NameId NameTable::Find(std::string_view name) {
    Table& table = TheTable();
    std::lock_guard guard(table.lock);
    auto it = table.ids.find(name);
    return it != table.ids.end() ? NameId{it->second} : NameId::None;
}

}  // namespace platform
