#pragma once

#include <cstdint>

namespace platform::nrbf {

// Bounds that keep a crafted stream from exhausting memory or the stack. The
// defaults are far above any real save (a few thousand values) and far below
// what would hurt a phone.
struct ReadLimits {
    int maxDepth = 64;                       // records nested inside one another
    std::int64_t maxObjects = 1 << 20;       // object and library records in a stream
    std::int64_t maxValues = 1 << 22;        // members and array elements in a stream, nulls included
    std::int64_t maxMaterialised = 1 << 22;  // values copied out, counting shared arrays each time
};

}  // namespace platform::nrbf
