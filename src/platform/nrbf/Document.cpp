#include "platform/nrbf/Document.h"

#include "platform/nrbf/DecodeError.h"
#include "platform/nrbf/Reader.h"

#include <fmt/format.h>

namespace platform::nrbf {

Document Document::Parse(std::string_view bytes, const ReadLimits& limits) {
    Document document;
    document.graph = Reader::Parse(bytes, limits);
    document.maxMaterialised = limits.maxMaterialised;
    return document;
}

ValueView Document::Root() const {
    return ValueView(*this, Value::Reference(graph.rootId));
}

void Document::Charge(std::int64_t values) const {
    materialised += values;
    if (materialised > maxMaterialised) {
        throw DecodeError(fmt::format("shared arrays expand to more than {} values", maxMaterialised));
    }
}

}  // namespace platform::nrbf
