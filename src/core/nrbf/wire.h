#pragma once
// Numeric codes of the binary object-graph format, and the limits our reader enforces.

#include <cstddef>
#include <cstdint>

namespace nrbf {

enum class RecordType : uint8_t {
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

enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// Only the two primitives our classes use; the reader rejects the others.
enum class PrimitiveType : uint8_t { Boolean = 1, Int32 = 8 };

enum class BinaryArrayType : uint8_t { Single = 0 };

// The header every writer of this format puts first.
constexpr int32_t kHeaderId = -1;
constexpr int32_t kMajorVersion = 1;
constexpr int32_t kMinorVersion = 0;

// Guards against hostile files. A season save holds a few thousand objects, nested three deep.
constexpr size_t kMaxObjects = 1'000'000;
constexpr int kMaxInlineDepth = 8;      // value types inside value types
constexpr int kMaxReferenceDepth = 64;  // longest chain of referenced objects and arrays

}  // namespace nrbf
