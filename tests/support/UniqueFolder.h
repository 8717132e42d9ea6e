#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace testsupport {

// A new, empty folder under the system's temporary folder that no other test,
// process or build tree can share: tests run in parallel, and so do builds.
inline std::filesystem::path UniqueFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a folder from " + pattern);
    return pattern;
}

}  // namespace testsupport
