/*
 * Records the start, tracked events and ad revenue in a JSON lines file, one record per call.
 */
#include "platform/services/LocalAttribution.h"

#include "platform/log/Log.h"

namespace platform::services {

void LocalAttribution::Start(const AttributionConfig& config) {
    started = true;
    // The app token identifies the publisher's account: it stays out of the file.
    file.Append("start", {{"environment", config.environment}, {"sendInBackground", config.sendInBackground}});
}

void LocalAttribution::TrackEvent(const AttributionEvent& event) {
    // An early event only draws a warning and is still written below.
    if (!started) Log::Warning("Attribution: event {} tracked before the start", event.token);
    // Made an object from the outset, so an event without parameters writes {} and not null. A key
    // added twice keeps its last value, as the object holds it once.
    nlohmann::json partner = nlohmann::json::object();
    for (const auto& [key, value] : event.partnerParameters) partner[key] = value;
    file.Append(event.token, {{"partnerParameters", partner}});
}

void LocalAttribution::TrackAdRevenue(const AdRevenue& r) {
    // Unlike TrackEvent, this does not look at started.
    file.Append("ad_revenue", {{"source", r.source},
                               {"revenue", r.revenue},
                               {"currency", r.currency},
                               {"network", r.network},
                               {"unit", r.unit},
                               {"placement", r.placement}});
}

}  // namespace platform::services
