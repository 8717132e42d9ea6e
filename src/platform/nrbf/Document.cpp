/*
 * Turns stream bytes into an index that views read from, and meters the values copied out of it.
 * Each parse starts a fresh budget.
 */
#include "platform/nrbf/Document.h"

#include "platform/nrbf/DecodeError.h"

#include <fmt/format.h>

namespace platform::nrbf {

Document Document::Parse(std::string_view bytes, const ReadLimits& limits) {
    Document document;
    document.owned.assign(bytes.begin(), bytes.end());
    // The index is built over the document's own copy, so views do not depend on the caller's
    // buffer.
    document.ParseInPlace(std::string_view(document.owned.data(), document.owned.size()), limits);
    return document;
}

void Document::ParseInPlace(std::string_view bytes, const ReadLimits& limits) {
    materialised = 0;
    maxMaterialised = limits.maxMaterialised;
    index.Parse(bytes, limits);
}

ValueView Document::Root() const {
    return ValueView(*this, Value::Reference(index.rootId));
}

void Document::Charge(std::int64_t values) const {
    // Added before the test, so a total equal to the limit still passes.
    materialised += values;
    if (materialised > maxMaterialised) {
        throw DecodeError(fmt::format("shared arrays expand to more than {} values", maxMaterialised));
    }
}

}  // namespace platform::nrbf
