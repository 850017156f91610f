#pragma once
// Helpers that let a record's conversion to and from the graph read like its member table:
//
//   return nrbf::ClassBuilder("DataMatch").Int("id", id).Enum("phase", "Phase", phase).Build();
//
//   nrbf::ClassReader r(object, "DataMatch");
//   r.Int("id", id).Enum("phase", "Phase", phase);
//   if (!r.ok()) log(r.error());

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/nrbf/graph.h"

namespace nrbf {

class ClassBuilder {
  public:
    explicit ClassBuilder(std::string className);

    ClassBuilder& Int(std::string name, int32_t value);
    ClassBuilder& Bool(std::string name, bool value);
    ClassBuilder& String(std::string name, std::string value);
    ClassBuilder& IntArray(std::string name, std::vector<int32_t> values);
    // An enumeration: an inline value of class `enumClass` holding "value__".
    ClassBuilder& Enum(std::string name, std::string enumClass, int32_t value);
    template <typename E>
    requires std::is_enum_v<E> ClassBuilder& Enum(std::string name, std::string enumClass,
                                                  E value) {
        return Enum(std::move(name), std::move(enumClass), static_cast<int32_t>(value));
    }
    // A reference to another record; a null `value` is written as null.
    ClassBuilder& Object(std::string name, std::string className, ObjectRef value);
    ClassBuilder& ObjectArray(std::string name, std::string elementClass,
                              std::vector<ObjectRef> values);
    // A null string, array or object of the given declared type.
    ClassBuilder& Null(std::string name, MemberType type);

    ObjectRef Build();

  private:
    ClassBuilder& Add(std::string name, MemberType type, Value value);

    ClassObject _object;
};

// Reads members by name, checking each one's declared type. The first failure is kept (naming
// the class and member) and turns later reads into no-ops; outputs of failed reads are left
// alone. Members the reader never asks for are ignored. A null string, array or array of
// records reads as empty; a null object as nullptr.
class ClassReader {
  public:
    ClassReader(ObjectRef object, std::string_view className);

    ClassReader& Int(std::string_view name, int32_t& out);
    ClassReader& Bool(std::string_view name, bool& out);
    ClassReader& String(std::string_view name, std::string& out);
    ClassReader& IntArray(std::string_view name, std::vector<int32_t>& out);
    ClassReader& Enum(std::string_view name, std::string_view enumClass, int32_t& out);
    template <typename E>
    requires std::is_enum_v<E> ClassReader& Enum(std::string_view name, std::string_view enumClass,
                                                 E& out) {
        int32_t v = 0;
        if (Enum(name, enumClass, v).ok()) out = static_cast<E>(v);
        return *this;
    }
    ClassReader& Object(std::string_view name, std::string_view className, ObjectRef& out);
    ClassReader& ObjectArray(std::string_view name, std::string_view elementClass,
                             std::vector<ObjectRef>& out);

    bool ok() const { return _error.empty(); }
    const std::string& error() const { return _error; }

  private:
    // The member when it exists with this declared type, else null (and the failure noted).
    const Member* Take(std::string_view name, MemberType::Kind kind, std::string_view className);
    void Fail(std::string_view member, std::string why);
    template <typename T>
    void Get(const Member& member, T& out, bool nullable);

    ObjectRef _object;  // held, so a reader of a temporary stays valid
    std::string _className;
    size_t _next = 0;  // members are usually read in the order they were written
    std::string _error;
};

}  // namespace nrbf
