#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// A short name (a layer, an animation parameter) as a number, the same for the
// whole run: what tests such names every frame compares numbers, not strings.
enum class NameId : uint32_t { None = 0xFFFFFFFFu };

// Numbers names in the order they are first seen. The layer every node starts
// on is there from the outset, so making a node never touches the table.
class NameTable {
public:
    static constexpr NameId DefaultLayer{0};
    static constexpr const char* DefaultLayerName = "Default";

    // The name's number, given one when it is new.
    static NameId Intern(std::string_view name);
    // The name's number, or None when no one ever interned it (so nothing can carry it).
    static NameId Find(std::string_view name);
};

}  // namespace platform
