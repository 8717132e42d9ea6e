/*
 * Interface through which callers ask whether the internet can be reached.
 */
#pragma once

namespace platform::services {

class Reachability {
public:
    virtual ~Reachability() = default;
    virtual bool IsInternetReachable() const = 0;
};

}  // namespace platform::services
