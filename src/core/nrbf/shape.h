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

    ClassBuilder& Int(std::string_view name, int32_t value) {
        return Add(name, MemberType::Int32, {}, value);
    }
    ClassBuilder& Bool(std::string_view name, bool value) {
        return Add(name, MemberType::Boolean, {}, value);
    }
    ClassBuilder& String(std::string_view name, std::string value) {
        return Add(name, MemberType::String, {}, std::move(value));
    }
    ClassBuilder& IntArray(std::string_view name, std::vector<int32_t> values) {
        return Add(name, MemberType::Int32Array, {}, std::move(values));
    }
    // An enumeration: an inline value of class `enumClass` holding "value__".
    ClassBuilder& Enum(std::string_view name, std::string_view enumClass, int32_t value) {
        return Add(name, MemberType::Class, enumClass, EnumValue{value});
    }
    template <typename E>
    requires std::is_enum_v<E> ClassBuilder& Enum(std::string_view name, std::string_view enumClass,
                                                  E value) {
        return Enum(name, enumClass, static_cast<int32_t>(value));
    }
    // A reference to another record; a null `value` is written as null.
    ClassBuilder& Object(std::string_view name, std::string_view className, ObjectRef value) {
        if (!value) return Add(name, MemberType::Class, className, std::monostate{});
        return Add(name, MemberType::Class, className, std::move(value));
    }
    ClassBuilder& ObjectArray(std::string_view name, std::string_view elementClass,
                              std::vector<ObjectRef> values) {
        return Add(name, MemberType::ClassArray, elementClass, std::move(values));
    }
    // A null string, array or object of the given declared type.
    ClassBuilder& Null(std::string_view name, const MemberType& type) {
        return Add(name, type.kind, type.className, std::monostate{});
    }

    // The object; this ends the builder.
    ObjectRef Build();

  private:
    // Inline, so that names written as literals compare in place.
    template <typename T>
    [[gnu::always_inline]] ClassBuilder& Add(std::string_view name, MemberType::Kind kind,
                                             std::string_view typeClass, T&& value) {
        size_t i = _object->values.size();
        if (!_known || i >= _known->members.size() || _known->members[i].type.kind != kind ||
            _known->members[i].name != name || _known->members[i].type.className != typeClass) {
            Declare(name, kind, typeClass);
        }
        _object->values.emplace_back(std::in_place_type<std::decay_t<T>>, std::forward<T>(value));
        return *this;
    }
    // Adds the next member to a schema of this builder's own.
    void Declare(std::string_view name, MemberType::Kind kind, std::string_view typeClass);
    // Starts a schema of its own, holding the members added so far.
    void Depart();

    // The schema this class was last built with, while the members added so far agree with it;
    SchemaRef _known;
    // else the members so far, gathered into a new one.
    std::unique_ptr<Schema> _fresh;
    ObjectRef _object;  // filled as the members come, its schema set when built
};

// Reads members by name, checking each one's declared type. The first failure is kept (naming
// the class and member) and turns later reads into no-ops; outputs of failed reads are left
// alone. Members the reader never asks for are ignored. A null string, array or array of
// records reads as empty; a null object as nullptr.
class ClassReader {
  public:
    ClassReader(ObjectRef object, std::string_view className);

    ClassReader& Int(std::string_view name, int32_t& out) {
        if (const Value* v = Take(name, MemberType::Int32, {})) Get(name, *v, out, false);
        return *this;
    }
    ClassReader& Bool(std::string_view name, bool& out) {
        if (const Value* v = Take(name, MemberType::Boolean, {})) Get(name, *v, out, false);
        return *this;
    }
    ClassReader& String(std::string_view name, std::string& out) {
        if (const Value* v = Take(name, MemberType::String, {})) Get(name, *v, out, true);
        return *this;
    }
    ClassReader& IntArray(std::string_view name, std::vector<int32_t>& out) {
        if (const Value* v = Take(name, MemberType::Int32Array, {})) Get(name, *v, out, true);
        return *this;
    }
    ClassReader& Enum(std::string_view name, std::string_view enumClass, int32_t& out) {
        if (const Value* v = Take(name, MemberType::Class, enumClass)) {
            if (const EnumValue* e = std::get_if<EnumValue>(v)) {
                out = e->value;
            } else {
                GetBoxedEnum(name, *v, out);
            }
        }
        return *this;
    }
    template <typename E>
    requires std::is_enum_v<E> ClassReader& Enum(std::string_view name, std::string_view enumClass,
                                                 E& out) {
        int32_t v = 0;
        if (Enum(name, enumClass, v).ok()) out = static_cast<E>(v);
        return *this;
    }
    ClassReader& Object(std::string_view name, std::string_view className, ObjectRef& out) {
        if (const Value* v = Take(name, MemberType::Class, className)) Get(name, *v, out, true);
        return *this;
    }
    ClassReader& ObjectArray(std::string_view name, std::string_view elementClass,
                             std::vector<ObjectRef>& out) {
        if (const Value* v = Take(name, MemberType::ClassArray, elementClass)) {
            Get(name, *v, out, true);
        }
        return *this;
    }

    // Whether the record has the member at all: a member added later is missing from older
    // files, which must still read.
    bool Has(std::string_view name) const;

    bool ok() const { return _error.empty(); }
    const std::string& error() const { return _error; }
    // ok(), handing the failure to the caller's error text when there is one.
    bool Report(std::string* error) const {
        if (!ok() && error) *error = _error;
        return ok();
    }

  private:
    // The member's value when it exists with this declared type, else null (and the failure
    // noted). Inline for the usual case, the next member in written order, so that names
    // written as literals compare in place.
    [[gnu::always_inline]] const Value* Take(std::string_view name, MemberType::Kind kind,
                                             std::string_view className) {
        if (ok() && _next < _count) {
            const MemberInfo& m = _object->schema->members[_next];
            if (m.type.kind == kind && m.name == name && m.type.className == className) {
                return &_object->values[_next++];
            }
        }
        return Search(name, kind, className);
    }
    const Value* Search(std::string_view name, MemberType::Kind kind, std::string_view className);
    // An enumeration held as a value type object, as a graph built by hand may hold it.
    void GetBoxedEnum(std::string_view name, const Value& value, int32_t& out);
    void Fail(std::string_view member, std::string why);
    template <typename T>
    void Get(std::string_view name, const Value& value, T& out, bool nullable) {
        if (const T* v = std::get_if<T>(&value)) {
            out = *v;
        } else if (nullable && std::holds_alternative<std::monostate>(value)) {
            out = T{};
        } else {
            Fail(name, "value does not match its type");
        }
    }

    ObjectRef _object;  // held, so a reader of a temporary stays valid
    size_t _count = 0;  // members with both a declaration and a value
    size_t _next = 0;   // members are usually read in the order they were written
    std::string _error;
};

}  // namespace nrbf
