#pragma once

#include "platform/nrbf/Graph.h"
#include "platform/nrbf/ReadLimits.h"

#include <string_view>

namespace platform::nrbf {

// Parses one MS-NRBF stream, header to message end, into its object graph without
// knowing any class: every record kind a conforming writer emits for classes,
// arrays, strings and primitives is accepted, remoting records are refused.
// Throws DecodeError for anything malformed, truncated or over the limits, and
// when a reference, the root or a library is never defined.
class Reader {
public:
    static Graph Parse(std::string_view bytes, const ReadLimits& limits = {});
};

}  // namespace platform::nrbf
