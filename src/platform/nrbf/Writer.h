#pragma once

#include "platform/nrbf/OutValue.h"

#include <string>

namespace platform::nrbf {

// Writes one MS-NRBF stream for a tree of values, laid out as the runtime's own
// formatter does it: header, one binary library, the root class, then every
// nested object and array in order of first mention, each reached through a
// member reference. A class seen before reuses its metadata by id; runs of null
// elements are written as null-run records.
class Writer {
public:
    explicit Writer(std::string libraryName) : libraryName(std::move(libraryName)) {}

    // The root must be a class or an array. Throws std::logic_error when a member's
    // value does not fit its declared type (a fault of the caller, not of data).
    std::string Write(const OutValue& root) const;

private:
    std::string libraryName;
};

}  // namespace platform::nrbf
