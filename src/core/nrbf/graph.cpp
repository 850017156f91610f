/*
 * Compares object graphs by content and answers small questions about their schemas. Equivalent
 * checks two objects' shapes, then hands each pair of members to EquivalentValues, which comes
 * back to Equivalent through EquivalentRefs for nested objects, so a whole graph is walked depth
 * first. Nulls and enumerations each have two forms in a Value, and the helpers bring both to one
 * before comparing.
 */
#include "core/nrbf/graph.h"

#include <optional>

namespace nrbf {
namespace {

// Null is either the monostate or an ObjectRef that points at nothing. A null string is still not
// equal to an empty one, which holds a std::string.
bool IsNull(const Value& v) {
    if (std::holds_alternative<std::monostate>(v)) return true;
    const ObjectRef* ref = std::get_if<ObjectRef>(&v);
    return ref && !*ref;
}

bool EquivalentRefs(const ObjectRef& a, const ObjectRef& b) {
    if (!a || !b) return !a && !b;
    // Two references to the same object match without a walk through its members.
    return a == b || Equivalent(*a, *b);
}

// The enumeration a member of this declared type holds, whether kept as an EnumValue or as a
// value type object built by hand.
std::optional<int32_t> AsEnum(const Value& v, const MemberType& declared) {
    if (const EnumValue* e = std::get_if<EnumValue>(&v)) return e->value;
    const ObjectRef* ref = std::get_if<ObjectRef>(&v);
    if (!ref || !*ref || !(*ref)->isValueType ||
        !IsEnumSchema(*(*ref)->schema, declared.className)) {
        return std::nullopt;
    }
    const int32_t* i = std::get_if<int32_t>(&(*ref)->values[0]);
    return i ? std::optional<int32_t>(*i) : std::nullopt;
}

bool EquivalentValues(const Value& a, const Value& b, const MemberType& declared) {
    if (IsNull(a) || IsNull(b)) return IsNull(a) && IsNull(b);
    // An EnumValue of 3 equals a value type object whose only member, value__, holds 3.
    if (std::holds_alternative<EnumValue>(a) || std::holds_alternative<EnumValue>(b)) {
        std::optional<int32_t> ea = AsEnum(a, declared);
        return ea && ea == AsEnum(b, declared);
    }
    if (a.index() != b.index()) return false;
    if (const ObjectRef* ra = std::get_if<ObjectRef>(&a)) {
        return EquivalentRefs(*ra, std::get<ObjectRef>(b));
    }
    // The variant's own == would compare these pointers by identity, so arrays of objects are
    // followed element by element.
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

bool IsEnumSchema(const Schema& schema, std::string_view declared) {
    return schema.className == declared && schema.members.size() == 1 &&
           schema.members[0].name == "value__" && schema.members[0].type.kind == MemberType::Int32;
}

size_t Schema::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < members.size(); ++i) {
        if (members[i].name == name) return i;
    }
    return npos;
}

const Value* ClassObject::Find(std::string_view name) const {
    size_t i = schema->IndexOf(name);
    // npos is SIZE_MAX, so an unknown name fails this bound too and gives null.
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
    // Equal counts keep the indexing below in range for both objects. A shared schema passes on
    // its pointer alone; only separate ones are compared by content.
    if (a.isValueType != b.isValueType || a.values.size() != b.values.size() ||
        a.values.size() != a.schema->members.size() ||
        (a.schema != b.schema && !(*a.schema == *b.schema))) {
        return false;
    }
    for (size_t i = 0; i < a.values.size(); ++i) {
        if (!EquivalentValues(a.values[i], b.values[i], a.schema->members[i].type)) return false;
    }
    return true;
}

}  // namespace nrbf
