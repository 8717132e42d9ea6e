#pragma once

#include "data/SaveRecordFields.h"
#include "platform/nrbf/ReadLimits.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform::nrbf {
class Document;
}

namespace game {

enum class SaveDecodeStatus {
    Ok,
    OtherRecord,  // a well-formed stream whose root is another class (or no class at all)
    Damaged,      // not a well-formed stream, or the record's members do not fit
};

template <typename T>
struct SaveDecodeResult {
    SaveDecodeStatus status = SaveDecodeStatus::Damaged;
    std::optional<T> record;
    std::string message;  // unless Ok: one line saying what was found
};

// Maps the save records onto MS-NRBF by member name. Members a file lacks keep
// their defaults (null for lists and records), so a file from a build with fewer
// members still loads; members the record does not know are skipped.
class SaveRecordCodec {
public:
    // The library (assembly) name written beside the class names.
    static const std::string& LibraryName();
    static void SetLibraryName(std::string name);

    template <SaveRecord T>
    static std::string Encode(const T& record);
    // The same bytes written into `into` in place of what it held, keeping its
    // room: a buffer used again allocates nothing.
    template <SaveRecord T>
    static void Encode(const T& record, std::string& into);

    template <SaveRecord T>
    static SaveDecodeResult<T> Decode(std::string_view bytes, const platform::nrbf::ReadLimits& limits = {});

    // For a stream already parsed (the save tool looks at the root class first).
    template <SaveRecord T>
    static SaveDecodeResult<T> Decode(const platform::nrbf::Document& document);
};

}  // namespace game
