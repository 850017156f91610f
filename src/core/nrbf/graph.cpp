#include "core/nrbf/graph.h"

namespace nrbf {
namespace {

bool IsNull(const Value& v) {
    if (std::holds_alternative<std::monostate>(v)) return true;
    const ObjectRef* ref = std::get_if<ObjectRef>(&v);
    return ref && !*ref;
}

bool EquivalentRefs(const ObjectRef& a, const ObjectRef& b) {
    if (!a || !b) return !a && !b;
    return a == b || Equivalent(*a, *b);
}

bool EquivalentValues(const Value& a, const Value& b) {
    if (IsNull(a) || IsNull(b)) return IsNull(a) && IsNull(b);
    if (a.index() != b.index()) return false;
    if (const ObjectRef* ra = std::get_if<ObjectRef>(&a)) {
        return EquivalentRefs(*ra, std::get<ObjectRef>(b));
    }
    if (const auto* va = std::get_if<std::vector<ObjectRef>>(&a)) {
        const auto& vb = std::get<std::vector<ObjectRef>>(b);
        if (va->size() != vb.size()) return false;
        for (size_t i = 0; i < va->size(); ++i) {
            if (!EquivalentRefs((*va)[i], vb[i])) return false;
        }
        return true;
    }
    return a == b;
}

}  // namespace

size_t Schema::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < members.size(); ++i) {
        if (members[i].name == name) return i;
    }
    return npos;
}

const Value* ClassObject::Find(std::string_view name) const {
    size_t i = schema->IndexOf(name);
    return i < values.size() ? &values[i] : nullptr;
}

std::string TypeName(const MemberType& type) {
    switch (type.kind) {
        case MemberType::Int32:
            return "Int32";
        case MemberType::Boolean:
            return "Boolean";
        case MemberType::String:
            return "String";
        case MemberType::Int32Array:
            return "Int32[]";
        case MemberType::Class:
            return type.className;
        case MemberType::ClassArray:
            return type.className + "[]";
    }
    return "?";
}

bool Equivalent(const ClassObject& a, const ClassObject& b) {
    if (a.isValueType != b.isValueType || a.values.size() != b.values.size() ||
        (a.schema != b.schema && !(*a.schema == *b.schema))) {
        return false;
    }
    for (size_t i = 0; i < a.values.size(); ++i) {
        if (!EquivalentValues(a.values[i], b.values[i])) return false;
    }
    return true;
}

}  // namespace nrbf
