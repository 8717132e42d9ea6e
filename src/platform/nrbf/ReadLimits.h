#pragma once

#include <cstdint>

namespace platform::nrbf {

// Bounds that keep a crafted stream from exhausting memory or the stack. The
// defaults are far above any real stream of ours (a few thousand values) and keep the
// worst case to tens of megabytes.
struct ReadLimits {
    int maxDepth = 64;                       // records nested inside one another
    std::int64_t maxObjects = 1 << 18;       // object and library records in a stream
    std::int64_t maxValues = 1 << 20;        // members and array elements in a stream, nulls included
    std::int64_t maxMaterialised = 1 << 21;  // values copied out, counting shared arrays each time
};

}  // namespace platform::nrbf
