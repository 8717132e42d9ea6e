#pragma once

#include <functional>
#include <memory>

namespace platform::services {

enum class ReviewErrorCode { NoError, PlayStoreNotFound, ErrorRequestingFlow, ErrorLaunchingFlow, InvalidRequest };

const char* ReviewErrorName(ReviewErrorCode code);

// The ticket the store hands out for one review flow.
struct ReviewInfo {};

// The store's in-app review prompt: ask for a flow, then launch it. Both answer
// asynchronously, on the main thread.
class ReviewService {
public:
    virtual ~ReviewService() = default;

    virtual void RequestReviewFlow(std::function<void(std::shared_ptr<ReviewInfo>, ReviewErrorCode)> done) = 0;
    virtual void LaunchReviewFlow(std::shared_ptr<ReviewInfo> info, std::function<void(ReviewErrorCode)> done) = 0;
};

}  // namespace platform::services
