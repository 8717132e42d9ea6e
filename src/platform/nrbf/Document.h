#pragma once

#include "platform/nrbf/ReadLimits.h"
#include "platform/nrbf/StreamIndex.h"
#include "platform/nrbf/ValueView.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform::nrbf {

// A parsed stream, read by shape from its root. Copying values out is charged
// against a budget, so a small stream whose arrays are shared many times over
// cannot expand into more values than the limits allow.
class Document {
public:
    Document() = default;
    // Views point into the bytes, so a document moves but is never copied.
    Document(Document&&) = default;
    Document& operator=(Document&&) = default;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // A document holding its own copy of the bytes. Throws DecodeError.
    static Document Parse(std::string_view bytes, const ReadLimits& limits = {});
    // Parses `bytes` in place of what the document held, without copying them:
    // they must outlive every view of it. The lists keep their room, so a
    // document parsing stream after stream allocates nothing once warm.
    // Throws DecodeError.
    void ParseInPlace(std::string_view bytes, const ReadLimits& limits = {});

    ValueView Root() const;
    const StreamIndex& Index() const { return index; }
    // Drops the room kept from earlier parses.
    void Release() { index = StreamIndex(); }

private:
    friend class ValueView;
    void Charge(std::int64_t values) const;

    std::vector<char> owned;  // a vector, so moving the document never moves the bytes
    StreamIndex index;
    std::int64_t maxMaterialised = 0;
    mutable std::int64_t materialised = 0;
};

}  // namespace platform::nrbf
