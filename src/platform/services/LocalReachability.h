#pragma once

#include "platform/services/Reachability.h"

namespace platform::services {

// The local services need no network, so they count as reachable; tests switch it
// off and on to see what a lost connection does.
class LocalReachability : public Reachability {
public:
    bool IsInternetReachable() const override { return reachable; }
    void SetReachable(bool value) { reachable = value; }

private:
    bool reachable = true;
};

}  // namespace platform::services
