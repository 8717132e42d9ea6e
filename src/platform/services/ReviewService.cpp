/*
 * Gives each review error code its name as static text. A value outside the enumeration yields
 * "?", so the result is never null and needs no freeing.
 */
#include "platform/services/ReviewService.h"

namespace platform::services {

const char* ReviewErrorName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError: return "NoError";
        case ReviewErrorCode::PlayStoreNotFound: return "PlayStoreNotFound";
        case ReviewErrorCode::ErrorRequestingFlow: return "ErrorRequestingFlow";
        case ReviewErrorCode::ErrorLaunchingFlow: return "ErrorLaunchingFlow";
        case ReviewErrorCode::InvalidRequest: return "InvalidRequest";
    }
    return "?";
}

}  // namespace platform::services
