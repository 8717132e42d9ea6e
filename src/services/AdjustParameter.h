#pragma once

#include <string>

namespace game {

// One partner parameter of an attribution event.
struct AdjustParameter {
    std::string key;
    std::string parameter;

    AdjustParameter(std::string key, std::string value) : key(std::move(key)), parameter(std::move(value)) {}
};

}  // namespace game
