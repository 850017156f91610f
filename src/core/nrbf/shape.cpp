#include "core/nrbf/shape.h"

#include <algorithm>

namespace nrbf {
namespace {

// Room for a new class's members at one allocation.
constexpr size_t kTypicalMembers = 16;

// The schemas this thread has built objects with, so that all objects of one layout share one
// schema and a builder need only compare its members against it. Only the game's own record
// code builds objects, so there are few.
class SchemaCache {
  public:
    // The schema an object of this class was last built with, or null.
    SchemaRef Latest(std::string_view className) const {
        for (auto it = _schemas.rbegin(); it != _schemas.rend(); ++it) {
            if ((*it)->className == className) return *it;
        }
        return nullptr;
    }

    // The cached schema equal to this one, added when new; it becomes its class's latest.
    SchemaRef Intern(Schema schema) {
        auto found = std::find_if(_schemas.begin(), _schemas.end(),
                                  [&](const SchemaRef& s) { return *s == schema; });
        if (found == _schemas.end()) {
            _schemas.push_back(std::make_shared<const Schema>(std::move(schema)));
        } else {
            std::rotate(found, found + 1, _schemas.end());
        }
        return _schemas.back();
    }

  private:
    std::vector<SchemaRef> _schemas;  // a class's latest stands after its others
};

SchemaCache& Schemas() {
    thread_local SchemaCache cache;
    return cache;
}

}  // namespace

ClassBuilder::ClassBuilder(std::string_view className) : _known(Schemas().Latest(className)) {
    if (_known) {
        _values.reserve(_known->members.size());
    } else {
        _fresh = std::make_unique<Schema>(Schema{std::string(className), {}});
        _values.reserve(kTypicalMembers);
    }
}

void ClassBuilder::Depart() {
    auto agreed = _known->members.begin() + long(_values.size());
    _fresh = std::make_unique<Schema>(
        Schema{_known->className, std::vector<MemberInfo>(_known->members.begin(), agreed)});
    _known = nullptr;
}

void ClassBuilder::Declare(std::string_view name, MemberType::Kind kind,
                           std::string_view typeClass) {
    if (!_fresh) {
        const std::vector<MemberInfo>& known = _known->members;
        size_t i = _values.size();
        if (i < known.size() && known[i].type.kind == kind && known[i].name == name &&
            known[i].type.className == typeClass) {
            return;
        }
        Depart();
    }
    _fresh->members.push_back(MemberInfo{std::string(name), {kind, std::string(typeClass)}});
}

template <typename T>
ClassBuilder& ClassBuilder::Add(std::string_view name, MemberType::Kind kind,
                                std::string_view typeClass, T&& value) {
    Declare(name, kind, typeClass);
    _values.emplace_back(std::in_place_type<std::decay_t<T>>, std::forward<T>(value));
    return *this;
}

ClassBuilder& ClassBuilder::Int(std::string_view name, int32_t value) {
    return Add(name, MemberType::Int32, "", value);
}

ClassBuilder& ClassBuilder::Bool(std::string_view name, bool value) {
    return Add(name, MemberType::Boolean, "", value);
}

ClassBuilder& ClassBuilder::String(std::string_view name, std::string value) {
    return Add(name, MemberType::String, "", std::move(value));
}

ClassBuilder& ClassBuilder::IntArray(std::string_view name, std::vector<int32_t> values) {
    return Add(name, MemberType::Int32Array, "", std::move(values));
}

ClassBuilder& ClassBuilder::Enum(std::string_view name, std::string_view enumClass,
                                 int32_t value) {
    return Add(name, MemberType::Class, enumClass, EnumValue{value});
}

ClassBuilder& ClassBuilder::Object(std::string_view name, std::string_view className,
                                   ObjectRef value) {
    if (!value) return Add(name, MemberType::Class, className, std::monostate{});
    return Add(name, MemberType::Class, className, std::move(value));
}

ClassBuilder& ClassBuilder::ObjectArray(std::string_view name, std::string_view elementClass,
                                        std::vector<ObjectRef> values) {
    return Add(name, MemberType::ClassArray, elementClass, std::move(values));
}

ClassBuilder& ClassBuilder::Null(std::string_view name, const MemberType& type) {
    return Add(name, type.kind, type.className, std::monostate{});
}

ObjectRef ClassBuilder::Build() {
    if (!_fresh && _values.size() < _known->members.size()) Depart();
    SchemaRef schema = _fresh ? Schemas().Intern(std::move(*_fresh)) : std::move(_known);
    return std::make_shared<ClassObject>(ClassObject{std::move(schema), false, std::move(_values)});
}

ClassReader::ClassReader(ObjectRef object, std::string_view className)
    : _object(std::move(object)) {
    if (!_object) {
        _error = std::string(className) + ": no object";
    } else if (_object->className() != className) {
        _error = std::string(className) + ": found class " + _object->className();
    }
}

// Only called while ok(), so the object is there and of the class asked for.
void ClassReader::Fail(std::string_view member, std::string why) {
    if (ok()) _error = _object->className() + "." + std::string(member) + ": " + why;
}

const Value* ClassReader::Take(std::string_view name, MemberType::Kind kind,
                               std::string_view className) {
    if (!ok()) return nullptr;
    const Schema& schema = *_object->schema;
    size_t at = _next < schema.members.size() && schema.members[_next].name == name
                    ? _next
                    : schema.IndexOf(name);
    if (at >= _object->values.size()) {
        Fail(name, "missing");
        return nullptr;
    }
    _next = at + 1;
    const MemberType& found = schema.members[at].type;
    if (found.kind != kind || found.className != className) {
        Fail(name, "expected " + TypeName(MemberType{kind, std::string(className)}) + ", found " +
                       TypeName(found));
        return nullptr;
    }
    return &_object->values[at];
}

template <typename T>
void ClassReader::Get(std::string_view name, const Value& value, T& out, bool nullable) {
    if (const T* v = std::get_if<T>(&value)) {
        out = *v;
    } else if (nullable && std::holds_alternative<std::monostate>(value)) {
        out = T{};
    } else {
        Fail(name, "value does not match its type");
    }
}

ClassReader& ClassReader::Int(std::string_view name, int32_t& out) {
    if (const Value* v = Take(name, MemberType::Int32, "")) Get(name, *v, out, false);
    return *this;
}

ClassReader& ClassReader::Bool(std::string_view name, bool& out) {
    if (const Value* v = Take(name, MemberType::Boolean, "")) Get(name, *v, out, false);
    return *this;
}

ClassReader& ClassReader::String(std::string_view name, std::string& out) {
    if (const Value* v = Take(name, MemberType::String, "")) Get(name, *v, out, true);
    return *this;
}

ClassReader& ClassReader::IntArray(std::string_view name, std::vector<int32_t>& out) {
    if (const Value* v = Take(name, MemberType::Int32Array, "")) Get(name, *v, out, true);
    return *this;
}

ClassReader& ClassReader::Enum(std::string_view name, std::string_view enumClass, int32_t& out) {
    const Value* v = Take(name, MemberType::Class, enumClass);
    if (!v) return *this;
    if (const EnumValue* e = std::get_if<EnumValue>(v)) {
        out = e->value;
        return *this;
    }
    // A value type object, as a graph built by hand may hold.
    const ObjectRef* boxed = std::get_if<ObjectRef>(v);
    const ClassObject* box = boxed ? boxed->get() : nullptr;
    size_t at = box ? box->schema->IndexOf("value__") : Schema::npos;
    const int32_t* value = box && at < box->values.size() &&
                                   box->schema->members[at].type.kind == MemberType::Int32
                               ? std::get_if<int32_t>(&box->values[at])
                               : nullptr;
    if (!value) {
        Fail(name, "not an enumeration value");
        return *this;
    }
    out = *value;
    return *this;
}

ClassReader& ClassReader::Object(std::string_view name, std::string_view className,
                                 ObjectRef& out) {
    if (const Value* v = Take(name, MemberType::Class, className)) Get(name, *v, out, true);
    return *this;
}

ClassReader& ClassReader::ObjectArray(std::string_view name, std::string_view elementClass,
                                      std::vector<ObjectRef>& out) {
    if (const Value* v = Take(name, MemberType::ClassArray, elementClass)) {
        Get(name, *v, out, true);
    }
    return *this;
}

}  // namespace nrbf
