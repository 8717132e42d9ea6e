#pragma once

#include "platform/services/Analytics.h"
#include "platform/services/JsonLinesFile.h"

namespace platform::services {

// Analytics kept on the device: each event a JSON line in a file of the data folder.
class LocalAnalytics : public Analytics {
public:
    explicit LocalAnalytics(std::string path) : file(std::move(path)) {}

    void LogEvent(const std::string& name, const std::string& parameter, int value) override {
        file.Append(name, nlohmann::json{{parameter, value}});
    }
    const std::string& Path() const { return file.Path(); }

private:
    JsonLinesFile file;
};

}  // namespace platform::services
