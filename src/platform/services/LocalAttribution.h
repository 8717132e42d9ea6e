#pragma once

#include "platform/services/Attribution.h"
#include "platform/services/JsonLinesFile.h"

namespace platform::services {

// Attribution kept on the device: the start, every tracked event and every ad
// revenue record as JSON lines in a file of the data folder.
class LocalAttribution : public Attribution {
public:
    explicit LocalAttribution(std::string path) : file(std::move(path)) {}

    void Start(const AttributionConfig& config) override;
    void TrackEvent(const AttributionEvent& event) override;
    void TrackAdRevenue(const AdRevenue& revenue) override;
    const std::string& Path() const { return file.Path(); }

private:
    JsonLinesFile file;
    bool started = false;
};

}  // namespace platform::services
