#include "core/nrbf/shape.h"

#include <algorithm>

namespace nrbf {
namespace {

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

ClassBuilder::ClassBuilder(std::string_view className)
    : _known(Schemas().Latest(className)), _object(std::make_shared<ClassObject>()) {
    if (_known) {
        _object->values.reserve(_known->members.size());
    } else {
        _fresh = std::make_unique<Schema>(Schema{std::string(className), {}});
    }
}

void ClassBuilder::Depart() {
    auto agreed = _known->members.begin() + long(_object->values.size());
    _fresh = std::make_unique<Schema>(
        Schema{_known->className, std::vector<MemberInfo>(_known->members.begin(), agreed)});
    _known = nullptr;
}

void ClassBuilder::Declare(std::string_view name, MemberType::Kind kind,
                           std::string_view typeClass) {
    if (!_fresh) Depart();
    _fresh->members.push_back(MemberInfo{std::string(name), {kind, std::string(typeClass)}});
}

ObjectRef ClassBuilder::Build() {
    if (_known && _object->values.size() < _known->members.size()) Depart();
    _object->schema = _fresh ? Schemas().Intern(std::move(*_fresh)) : std::move(_known);
    return std::move(_object);
}

ClassReader::ClassReader(ObjectRef object, std::string_view className)
    : _object(std::move(object)) {
    if (!_object) {
        _error = std::string(className) + ": no object";
    } else if (_object->className() != className) {
        _error = std::string(className) + ": found class " + _object->className();
    } else {
        _count = std::min(_object->values.size(), _object->schema->members.size());
    }
}

// Only called while ok(), so the object is there and of the class asked for.
void ClassReader::Fail(std::string_view member, std::string why) {
    if (ok()) _error = _object->className() + "." + std::string(member) + ": " + why;
}

bool ClassReader::Has(std::string_view name) const {
    return _object && _object->schema->IndexOf(name) < _count;
}

const Value* ClassReader::Search(std::string_view name, MemberType::Kind kind,
                                 std::string_view className) {
    if (!ok()) return nullptr;
    const Schema& schema = *_object->schema;
    size_t at = _next < _count && schema.members[_next].name == name ? _next : schema.IndexOf(name);
    if (at >= _count) {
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

void ClassReader::GetBoxedEnum(std::string_view name, const Value& value, int32_t& out) {
    const ObjectRef* boxed = std::get_if<ObjectRef>(&value);
    const ClassObject* box = boxed ? boxed->get() : nullptr;
    size_t at = box ? box->schema->IndexOf("value__") : Schema::npos;
    const int32_t* v =
        box && at < box->values.size() && box->schema->members[at].type.kind == MemberType::Int32
            ? std::get_if<int32_t>(&box->values[at])
            : nullptr;
    if (v) {
        out = *v;
    } else {
        Fail(name, "not an enumeration value");
    }
}

}  // namespace nrbf
