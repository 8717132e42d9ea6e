#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform::services {

struct AttributionConfig {
    std::string appToken;
    std::string environment = "production";
    bool sendInBackground = true;
};

struct AttributionEvent {
    std::string token;
    std::vector<std::pair<std::string, std::string>> partnerParameters;  // in the order added
};

struct AdRevenue {
    std::string source;
    double revenue = 0.0;
    std::string currency;
    std::string network;
    std::string unit;
    std::string placement;
};

// Install attribution and event tracking.
class Attribution {
public:
    // How the service names the ad networks that report revenue to it.
    static constexpr const char* SourceMediation = "local_mediation";
    static constexpr const char* SourceAppOpen = "local_app_open";

    virtual ~Attribution() = default;
    virtual void Start(const AttributionConfig& config) = 0;
    virtual void TrackEvent(const AttributionEvent& event) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace platform::services
