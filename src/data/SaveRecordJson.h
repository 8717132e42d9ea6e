#pragma once

#include "data/SaveRecordFields.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

namespace game {

// A JSON face for the save records, for the save tool: players, testers and
// modders read and edit records as text. Member order follows the file; the root
// object carries "$type". Floats print in their shortest form that reads back to
// the same float; NaN and the infinities, which JSON lacks, are the strings
// "NaN", "Infinity" and "-Infinity".
class SaveRecordJson {
public:
    using Json = nlohmann::ordered_json;

    // Bad input: the message names the field at fault ("gateDatas[1][0].coinCurrent: ...").
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    template <SaveRecord T>
    static Json ToJson(const T& record);
    template <SaveRecord T>
    static T FromJson(const Json& json);

    // The record a save file holds, whichever of the save record classes it is.
    static Json Dump(std::string_view bytes);
    // A save file's bytes for the record class named `type`, from its JSON.
    static std::string Write(std::string_view type, const Json& json);
    static bool IsRecordName(std::string_view type);

    // Reads JSON text. Unlike a plain parse, a decimal number is rounded to a float
    // once, straight from its digits, so every float that Print shows reads back to
    // the same bits. Duplicate keys are refused.
    static Json Parse(std::string_view text);
    static std::string Print(const Json& json);
};

}  // namespace game
