#pragma once

#include "platform/nrbf/Graph.h"
#include "platform/nrbf/ReadLimits.h"
#include "platform/nrbf/ValueView.h"

#include <cstdint>
#include <string_view>

namespace platform::nrbf {

// A parsed stream, read by shape from its root. Copying values out is charged
// against a budget, so a small stream whose arrays are shared many times over
// cannot expand into more values than the limits allow.
class Document {
public:
    // Throws DecodeError.
    static Document Parse(std::string_view bytes, const ReadLimits& limits = {});

    ValueView Root() const;
    const Graph& Objects() const { return graph; }

private:
    friend class ValueView;
    void Charge(std::int64_t values) const;

    Graph graph;
    std::int64_t maxMaterialised = 0;
    mutable std::int64_t materialised = 0;
};

}  // namespace platform::nrbf
