#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform::services {

// One loaded app-open ad. Its callbacks are set by whoever shows it and are
// delivered on the main thread.
class AppOpenAd {
public:
    virtual ~AppOpenAd() = default;

    std::function<void()> onAdFullScreenContentClosed;
    std::function<void(const std::string& message)> onAdFullScreenContentFailed;
    std::function<void()> onAdFullScreenContentOpened;
    std::function<void()> onAdImpressionRecorded;
    // The ad earned `valueMicros` millionths of `currencyCode`.
    std::function<void(long long valueMicros, const std::string& currencyCode)> onAdPaid;

    virtual void Show() = 0;
};

enum class ScreenOrientation { Portrait, Landscape };

enum class AppState { Background, Foreground };

inline const char* AppStateName(AppState state) { return state == AppState::Background ? "Background" : "Foreground"; }

// The app-open ad service, and its notifier of the app going to the background
// and coming back.
class AppOpenAdService {
public:
    virtual ~AppOpenAdService() = default;

    // Either the ad or the reason it could not be loaded.
    using LoadCompletion = std::function<void(std::shared_ptr<AppOpenAd> ad, std::optional<std::string> error)>;

    std::function<void(AppState)> appStateChanged;

    virtual void Initialize() = 0;
    virtual void LoadAppOpenAd(const std::string& adUnitId, ScreenOrientation orientation, LoadCompletion done) = 0;
};

}  // namespace platform::services
