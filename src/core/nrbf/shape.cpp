#include "core/nrbf/shape.h"

namespace nrbf {
namespace {

// Room for every record's members at one allocation (enumeration values are built apart).
constexpr size_t kTypicalMembers = 16;

}  // namespace

ClassBuilder::ClassBuilder(std::string className) {
    _object.className = std::move(className);
    _object.members.reserve(kTypicalMembers);
}

ClassBuilder& ClassBuilder::Add(std::string name, MemberType type, Value value) {
    Member& m = _object.members.emplace_back();
    m.name = std::move(name);
    m.type = std::move(type);
    m.value = std::move(value);
    return *this;
}

ClassBuilder& ClassBuilder::Int(std::string name, int32_t value) {
    return Add(std::move(name), {MemberType::Int32}, value);
}

ClassBuilder& ClassBuilder::Bool(std::string name, bool value) {
    return Add(std::move(name), {MemberType::Boolean}, value);
}

ClassBuilder& ClassBuilder::String(std::string name, std::string value) {
    return Add(std::move(name), {MemberType::String}, std::move(value));
}

ClassBuilder& ClassBuilder::IntArray(std::string name, std::vector<int32_t> values) {
    return Add(std::move(name), {MemberType::Int32Array}, std::move(values));
}

ClassBuilder& ClassBuilder::Enum(std::string name, std::string enumClass, int32_t value) {
    auto boxed = std::make_shared<ClassObject>();
    boxed->className = enumClass;
    boxed->isValueType = true;
    boxed->members.resize(1);
    boxed->members[0].name = "value__";
    boxed->members[0].value = value;
    return Add(std::move(name), {MemberType::Class, std::move(enumClass)}, std::move(boxed));
}

ClassBuilder& ClassBuilder::Object(std::string name, std::string className, ObjectRef value) {
    MemberType type{MemberType::Class, std::move(className)};
    if (!value) return Null(std::move(name), std::move(type));
    return Add(std::move(name), std::move(type), std::move(value));
}

ClassBuilder& ClassBuilder::ObjectArray(std::string name, std::string elementClass,
                                        std::vector<ObjectRef> values) {
    return Add(std::move(name), {MemberType::ClassArray, std::move(elementClass)},
               std::move(values));
}

ClassBuilder& ClassBuilder::Null(std::string name, MemberType type) {
    return Add(std::move(name), std::move(type), std::monostate{});
}

ObjectRef ClassBuilder::Build() {
    return std::make_shared<ClassObject>(std::move(_object));
}

ClassReader::ClassReader(ObjectRef object, std::string_view className)
    : _object(std::move(object)), _className(className) {
    if (!_object) {
        _error = _className + ": no object";
    } else if (_object->className != className) {
        _error = _className + ": found class " + _object->className;
    }
}

void ClassReader::Fail(std::string_view member, std::string why) {
    if (ok()) _error = _className + "." + std::string(member) + ": " + why;
}

const Member* ClassReader::Take(std::string_view name, MemberType::Kind kind,
                                std::string_view className) {
    if (!ok()) return nullptr;
    const std::vector<Member>& members = _object->members;
    const Member* found = nullptr;
    if (_next < members.size() && members[_next].name == name) {
        found = &members[_next];
    } else {
        for (const Member& m : members) {
            if (m.name == name) {
                found = &m;
                break;
            }
        }
    }
    if (!found) {
        Fail(name, "missing");
        return nullptr;
    }
    _next = size_t(found - members.data()) + 1;
    if (found->type.kind != kind || found->type.className != className) {
        Fail(name, "expected " + TypeName(MemberType{kind, std::string(className)}) + ", found " +
                       TypeName(found->type));
        return nullptr;
    }
    return found;
}

template <typename T>
void ClassReader::Get(const Member& member, T& out, bool nullable) {
    if (const T* v = std::get_if<T>(&member.value)) {
        out = *v;
    } else if (nullable && std::holds_alternative<std::monostate>(member.value)) {
        out = T{};
    } else {
        Fail(member.name, "value does not match its type");
    }
}

ClassReader& ClassReader::Int(std::string_view name, int32_t& out) {
    if (const Member* m = Take(name, MemberType::Int32, "")) Get(*m, out, false);
    return *this;
}

ClassReader& ClassReader::Bool(std::string_view name, bool& out) {
    if (const Member* m = Take(name, MemberType::Boolean, "")) Get(*m, out, false);
    return *this;
}

ClassReader& ClassReader::String(std::string_view name, std::string& out) {
    if (const Member* m = Take(name, MemberType::String, "")) Get(*m, out, true);
    return *this;
}

ClassReader& ClassReader::IntArray(std::string_view name, std::vector<int32_t>& out) {
    if (const Member* m = Take(name, MemberType::Int32Array, "")) Get(*m, out, true);
    return *this;
}

ClassReader& ClassReader::Enum(std::string_view name, std::string_view enumClass, int32_t& out) {
    const Member* m = Take(name, MemberType::Class, enumClass);
    if (!m) return *this;
    const ObjectRef* boxed = std::get_if<ObjectRef>(&m->value);
    const Member* value = boxed && *boxed ? (*boxed)->Find("value__") : nullptr;
    if (!value || value->type.kind != MemberType::Int32 ||
        !std::holds_alternative<int32_t>(value->value)) {
        Fail(name, "not an enumeration value");
        return *this;
    }
    out = std::get<int32_t>(value->value);
    return *this;
}

ClassReader& ClassReader::Object(std::string_view name, std::string_view className,
                                 ObjectRef& out) {
    if (const Member* m = Take(name, MemberType::Class, className)) Get(*m, out, true);
    return *this;
}

ClassReader& ClassReader::ObjectArray(std::string_view name, std::string_view elementClass,
                                      std::vector<ObjectRef>& out) {
    if (const Member* m = Take(name, MemberType::ClassArray, elementClass)) Get(*m, out, true);
    return *this;
}

}  // namespace nrbf
