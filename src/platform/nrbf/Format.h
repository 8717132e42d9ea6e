#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The record vocabulary of the MS-NRBF binary object-graph format. Values are the
// bytes on the wire; names follow the published format so a reader of the format's
// documentation finds them.
namespace platform::nrbf {

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
    MethodCall = 21,
    MethodReturn = 22,
};

// How a member or array element is typed in class metadata.
enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class BinaryArrayType : std::uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

// True for the primitive types that may carry a value (everything but the unused
// code 4 and the Null/String markers, which are never valid where a value is read).
bool IsValuePrimitive(std::uint8_t code);
// Bytes of one value on the wire, or 0 for the variable-length Char and Decimal.
int PrimitiveSize(PrimitiveType type);
bool IsOffsetArray(BinaryArrayType type);

std::string_view Name(RecordType type);
// A name from a stream made fit for a one-line message: control characters and
// bytes outside ASCII as \xNN, long names cut short.
std::string Printable(std::string_view name);
std::string_view Name(PrimitiveType type);

}  // namespace platform::nrbf
