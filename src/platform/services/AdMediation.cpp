/*
 * Builds a one-line text of an impression for people to read; rawData is left out of it.
 */
#include "platform/services/AdMediation.h"

#include <fmt/format.h>

namespace platform::services {

std::string ImpressionData::ToString() const {
    return fmt::format("adNetwork: {}, adUnit: {}, placement: {}, instanceName: {}, revenue: {}", adNetwork, adUnit,
                       placement, instanceName, revenue);
}

}  // namespace platform::services
