#pragma once

#include "platform/services/ReviewService.h"

#include "platform/log/Log.h"

namespace platform::services {

// No store on this build: the review flow is granted and "launched" as a log line.
class LocalReviewService : public ReviewService {
public:
    void RequestReviewFlow(std::function<void(std::shared_ptr<ReviewInfo>, ReviewErrorCode)> done) override {
        done(std::make_shared<ReviewInfo>(), ReviewErrorCode::NoError);
    }
    void LaunchReviewFlow(std::shared_ptr<ReviewInfo> info, std::function<void(ReviewErrorCode)> done) override {
        if (info == nullptr) {
            done(ReviewErrorCode::InvalidRequest);
            return;
        }
        Log::Info("Review: the store's review prompt would open here");
        done(ReviewErrorCode::NoError);
    }
};

}  // namespace platform::services
