#pragma once
// The object graph that one binary save message holds, as plain values. Records turn
// themselves into this graph and back; the encoder and decoder know only this graph.

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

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

struct ClassObject;
using ObjectRef = std::shared_ptr<ClassObject>;

// A member's value; std::monostate is null (a null string, array or object).
using Value = std::variant<std::monostate, int32_t, bool, std::string, std::vector<int32_t>,
                           ObjectRef, std::vector<ObjectRef>>;

struct Member {
    std::string name;
    MemberType type;
    Value value;
};

struct ClassObject {
    std::string className;
    // Value types (enumerations) are written inline inside their owner, not referenced.
    bool isValueType = false;
    std::vector<Member> members;

    const Member* Find(const std::string& name) const;
};

// "Int32", "Boolean", "String", "Int32[]", the class name, or the element class name + "[]".
std::string TypeName(const MemberType& type);

// Same classes, members, types and values, following references by content (not identity).
bool Equivalent(const ClassObject& a, const ClassObject& b);

}  // namespace nrbf
