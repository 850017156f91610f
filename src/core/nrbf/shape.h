#pragma once
// Helpers that let a record's conversion to and from the graph read like its member table:
//
//   return nrbf::ClassBuilder("DataMatch").Int("id", id).Enum("phase", "Phase", phase).Build();
//
//   nrbf::ClassReader r(object, "DataMatch");
//   r.Int("id", id).Enum("phase", "Phase", phase);
//   if (!r.ok()) log(r.error());

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/nrbf/graph.h"

namespace nrbf {

class ClassBuilder {
  public:
    explicit ClassBuilder(std::string_view className);

    ClassBuilder& Int(std::string_view name, int32_t value);
    ClassBuilder& Bool(std::string_view name, bool value);
    ClassBuilder& String(std::string_view name, std::string value);
    ClassBuilder& IntArray(std::string_view name, std::vector<int32_t> values);
    // An enumeration: an inline value of class `enumClass` holding "value__".
    ClassBuilder& Enum(std::string_view name, std::string_view enumClass, int32_t value);
    template <typename E>
    requires std::is_enum_v<E> ClassBuilder& Enum(std::string_view name,
                                                  std::string_view enumClass, E value) {
        return Enum(name, enumClass, static_cast<int32_t>(value));
    }
    // A reference to another record; a null `value` is written as null.
    ClassBuilder& Object(std::string_view name, std::string_view className, ObjectRef value);
    ClassBuilder& ObjectArray(std::string_view name, std::string_view elementClass,
                              std::vector<ObjectRef> values);
    // A null string, array or object of the given declared type.
    ClassBuilder& Null(std::string_view name, const MemberType& type);

    // The object; this ends the builder.
    ObjectRef Build();

  private:
    // Notes the next member, checking it against the known schema.
    void Declare(std::string_view name, MemberType::Kind kind, std::string_view typeClass);
    template <typename T>
    ClassBuilder& Add(std::string_view name, MemberType::Kind kind, std::string_view typeClass,
                      T&& value);
    // Starts a schema of its own, holding the members added so far.
    void Depart();

    // The schema this class was last built with, while the members added so far agree with it;
    SchemaRef _known;
    // else the members so far, gathered into a new one.
    std::unique_ptr<Schema> _fresh;
    std::vector<Value> _values;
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
    // The member's value when it exists with this declared type, else null (and the failure
    // noted).
    const Value* Take(std::string_view name, MemberType::Kind kind, std::string_view className);
    void Fail(std::string_view member, std::string why);
    template <typename T>
    void Get(std::string_view name, const Value& value, T& out, bool nullable);

    ObjectRef _object;  // held, so a reader of a temporary stays valid
    size_t _next = 0;   // members are usually read in the order they were written
    std::string _error;
};

}  // namespace nrbf
