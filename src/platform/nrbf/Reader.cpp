/*
 * Parses a stream into a StreamIndex and then copies that index into a Graph which owns all its
 * text, so the result needs neither the index nor the stream bytes. Format checks and limits apply
 * during the index parse, before any copying starts. The order of classes, decimals and objects is
 * kept, because values and objects refer to them by position.
 */
#include "platform/nrbf/Reader.h"

#include "platform/nrbf/StreamIndex.h"

#include <string>

namespace platform::nrbf {

namespace {

MemberType Owned(const IndexType& type) {
    return {type.binaryType, type.primitive, std::string(type.className), type.libraryId};
}

}  // namespace

Graph Reader::Parse(std::string_view bytes, const ReadLimits& limits) {
    StreamIndex index;
    index.Parse(bytes, limits);

    Graph graph;
    graph.rootId = index.rootId;
    for (const auto& [id, name] : index.libraries) graph.libraries.emplace(id, std::string(name));
    // Decimal values hold a position in this list, so it must be copied whole and in order.
    for (std::string_view text : index.decimals) graph.decimals.emplace_back(text);
    graph.metadata.reserve(index.classes.size());
    for (const IndexClass& source : index.classes) {
        ClassMetadata metadata;
        metadata.name = std::string(source.name);
        metadata.hasMemberTypes = source.hasMemberTypes;
        metadata.system = source.system;
        metadata.libraryId = source.libraryId;
        for (std::uint32_t i = 0; i < source.memberCount; ++i) {
            // Names and types lie in parallel lists, so the same position serves both.
            metadata.memberNames.emplace_back(index.memberNames[source.firstMember + i]);
            if (source.hasMemberTypes) metadata.memberTypes.push_back(Owned(index.memberTypes[source.firstMember + i]));
        }
        graph.metadata.push_back(std::move(metadata));
    }
    for (const IndexObject& source : index.objects) {
        Object object;
        object.kind = source.kind;
        object.id = source.id;
        object.record = source.record;
        // Start of this object's run in the shared value list; the run is valueCount long.
        const Value* values = index.values.data() + source.firstValue;
        switch (source.kind) {
            case Object::Kind::Class:
                // Still valid in the graph, as its metadata was copied one for one from
                // index.classes.
                object.metadata = source.classIndex;
                object.members.assign(values, values + source.valueCount);
                break;
            case Object::Kind::Array:
                object.arrayType = source.arrayType;
                object.lengths.assign(index.lengths.begin() + source.firstDimension,
                                      index.lengths.begin() + source.firstDimension + source.rank);
                object.lowerBounds.assign(index.lowerBounds.begin() + source.firstDimension,
                                          index.lowerBounds.begin() + source.firstDimension + source.rank);
                object.elementType = Owned(source.elementType);
                object.elementCount = source.elementCount;
                object.packed = std::string(source.packed);
                object.elements.assign(values, values + source.valueCount);
                break;
            case Object::Kind::String: object.text = std::string(source.text); break;
        }
        // Taken before the push, so the size is the position the object is about to get.
        graph.objectIndex[object.id] = graph.objects.size();
        graph.objects.push_back(std::move(object));
    }
    return graph;
}

}  // namespace platform::nrbf
