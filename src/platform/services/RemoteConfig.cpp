/*
 * Turns one stored setting into its boolean, number and text readings at once, so a caller may
 * read it as another type than it was written in. Also names dependency statuses.
 */
#include "platform/services/RemoteConfig.h"

#include <fmt/format.h>

namespace platform::services {

ConfigValue ConfigValue::From(const ConfigDefault& value) {
    ConfigValue out;
    if (const bool* b = std::get_if<bool>(&value)) {
        out.BooleanValue = *b;
        out.DoubleValue = *b ? 1.0 : 0.0;
        out.StringValue = *b ? "true" : "false";
    } else if (const double* d = std::get_if<double>(&value)) {
        out.DoubleValue = *d;
        out.BooleanValue = *d != 0.0;
        out.StringValue = fmt::format("{}", *d);
    } else {
        // The match is exact: "True" and "2" both read as false.
        out.StringValue = std::get<std::string>(value);
        out.BooleanValue = out.StringValue == "true" || out.StringValue == "1";
        // stod throws when the text holds no number or one out of range, and DoubleValue then
        // stays 0. Comparing `used` rejects trailing characters: "45" gives 45, "45s" gives 0.
        try {
            size_t used = 0;
            double d = std::stod(out.StringValue, &used);
            if (used == out.StringValue.size()) out.DoubleValue = d;
        } catch (const std::exception&) {
        }
    }
    return out;
}

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "?";
}

}  // namespace platform::services
