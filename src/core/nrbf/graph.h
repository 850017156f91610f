#pragma once
// The object graph that one binary save message holds, as plain values. Records turn
// themselves into this graph and back; the encoder and decoder know only this graph.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/nrbf/inline_vector.h"

namespace nrbf {

// Declared type of a class member, as written in the member type info.
struct MemberType {
    enum Kind { Int32, Boolean, String, Int32Array, Class, ClassArray };
    Kind kind = Int32;
    // Class: the member's class ("Phase", "DataSquad"); ClassArray: the element class
    // ("DataMatch").
    std::string className;

    bool operator==(const MemberType&) const = default;
};

struct MemberInfo {
    std::string name;
    MemberType type;

    bool operator==(const MemberInfo&) const = default;
};

// A class's name and its members' names and types. Objects of one layout share one schema, so
// that building, writing and reading an object need not copy or compare its names.
struct Schema {
    static constexpr size_t npos = SIZE_MAX;

    std::string className;
    std::vector<MemberInfo> members;

    // The index of member `name`, or npos.
    size_t IndexOf(std::string_view name) const;

    bool operator==(const Schema&) const = default;
};

using SchemaRef = std::shared_ptr<const Schema>;

struct ClassObject;
using ObjectRef = std::shared_ptr<ClassObject>;

// An enumeration in a member: the value type of the member's declared class holding only
// "value__", kept in place rather than as an object of its own.
struct EnumValue {
    int32_t value = 0;

    bool operator==(const EnumValue&) const = default;
};

// A member's value; std::monostate is null (a null string, array or object).
using Value = std::variant<std::monostate, int32_t, bool, std::string, std::vector<int32_t>,
                           ObjectRef, std::vector<ObjectRef>, EnumValue>;

// Whether a value type of this schema, in a member declared of class `declared`, is held as an
// EnumValue.
bool IsEnumSchema(const Schema& schema, std::string_view declared);

// Room in place for the members of the records saved by the hundred (a match has nine).
constexpr size_t kInlineValues = 9;

struct ClassObject {
    // Declared, so that making one does not first zero the room kept for its values.
    ClassObject() {}

    SchemaRef schema;  // never null
    // Value types are written inline inside their owner, not referenced. Enumerations in members
    // are EnumValues instead; value types in arrays of records are objects like any other.
    bool isValueType = false;
    // One per member of the schema, in its order.
    InlineVector<Value, kInlineValues> values;

    const std::string& className() const { return schema->className; }
    // The value of member `name`, or null when the class has no such member.
    const Value* Find(std::string_view name) const;
};

// "Int32", "Boolean", "String", "Int32[]", the class name, or the element class name + "[]".
std::string TypeName(const MemberType& type);

// Same classes, members, types and values, following references by content (not identity).
bool Equivalent(const ClassObject& a, const ClassObject& b);

}  // namespace nrbf
