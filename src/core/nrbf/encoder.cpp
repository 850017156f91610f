#include "core/nrbf/encoder.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

#include "core/nrbf/address_ids.h"
#include "core/nrbf/byte_writer.h"
#include "core/nrbf/wire.h"
#include "engine/log.h"

namespace nrbf {
namespace {

// Object ids follow the standard formatter's numbering, which we take to be: one counter from 1,
// shared by objects, strings and the library, advanced whenever one of them is first met. The
// root is met first (1), then the library as the root is written (2); then the root's members
// in order: a string or a referenced object or array takes the next id when its member is
// written, and a value type written inline takes the next number negated. Referenced objects
// are written after the current one, in the order they were met. An object met again reuses its
// first id and takes no new number.

class Encoder {
  public:
    explicit Encoder(std::string_view libraryName) : _out(4096), _libraryName(libraryName) {}

    std::vector<uint8_t> Run(const ClassObject& root);

  private:
    // A referenced object or array waiting to be written.
    struct Pending {
        int32_t id;
        const ClassObject* object;
        const std::vector<int32_t>* ints;
        const std::vector<ObjectRef>* elements;
        const std::string* elementClass;
    };

    int32_t NextId() { return _counter++; }
    // The id of the record that carries this object's layout, or 0 when it is the first.
    int32_t KnownLayout(const Schema& schema, int32_t id);
    // The record's type, id and layout (or the id of the record that carries it).
    void WriteClassHead(const Schema& schema, int32_t id);
    void WriteClass(const ClassObject& object, int32_t id);
    void WriteLayout(const Schema& schema);
    void WriteTypeInfo(const MemberType& type);
    void WriteMember(const ClassObject& owner, size_t index);
    void WriteObject(const ClassObject& object);
    void WriteEnum(const std::string& enumClass, int32_t value);
    void WriteNulls(int32_t count);
    void WriteIntArray(const std::vector<int32_t>& values, int32_t id);
    void WriteObjectArray(const std::vector<ObjectRef>& elements, const std::string& elementClass,
                          int32_t id);
    void Mismatch(const ClassObject& owner, size_t index);

    ByteWriter _out;
    std::string_view _libraryName;
    int32_t _counter = 1;
    int32_t _libraryId = 0;
    std::vector<Pending> _queue;
    AddressIds _ids;  // of the objects met, by their address
    // Objects share a layout (and so one ClassWithMembersAndTypes record) when their schemas
    // agree; objects built alike share the schema itself, so most are matched by address.
    struct Layout {
        const Schema* schema;
        int32_t id;  // of the record that carries it
    };
    AddressIds _layoutBySchema;
    std::unordered_map<std::string_view, std::vector<Layout>> _layoutsByName;
    // The schema of each enumeration class met in an EnumValue, by the address of the class
    // name in the declaring member (equal ones from elsewhere share a layout by content).
    std::deque<Schema> _enumSchemas;
    AddressIds _enumSchemaByName;
};

std::vector<uint8_t> Encoder::Run(const ClassObject& root) {
    int32_t rootId = NextId();
    _ids.FindOrAdd(&root, rootId);
    _out.U8(uint8_t(RecordType::SerializedStreamHeader));
    _out.I32(rootId);
    _out.I32(kHeaderId);
    _out.I32(kMajorVersion);
    _out.I32(kMinorVersion);
    _libraryId = NextId();
    _out.U8(uint8_t(RecordType::BinaryLibrary));
    _out.I32(_libraryId);
    _out.String(_libraryName);

    _queue.push_back(Pending{rootId, &root, nullptr, nullptr, nullptr});
    for (size_t next = 0; next < _queue.size(); ++next) {
        Pending p = _queue[next];
        if (p.object) {
            WriteClass(*p.object, p.id);
        } else if (p.ints) {
            WriteIntArray(*p.ints, p.id);
        } else {
            WriteObjectArray(*p.elements, *p.elementClass, p.id);
        }
    }
    _out.U8(uint8_t(RecordType::MessageEnd));
    return _out.Take();
}

int32_t Encoder::KnownLayout(const Schema& schema, int32_t id) {
    auto [layoutId, isNew] = _layoutBySchema.FindOrAdd(&schema, id);
    if (!isNew) return *layoutId;
    std::vector<Layout>& sameName = _layoutsByName[schema.className];
    auto equal = std::find_if(sameName.begin(), sameName.end(),
                              [&](const Layout& l) { return *l.schema == schema; });
    if (equal == sameName.end()) {
        sameName.push_back(Layout{&schema, id});
        return 0;
    }
    // Another schema of the same content: its record carries the layout.
    *layoutId = equal->id;
    return equal->id;
}

void Encoder::WriteClassHead(const Schema& schema, int32_t id) {
    if (int32_t known = KnownLayout(schema, id)) {
        _out.U8(uint8_t(RecordType::ClassWithId));
        _out.I32(id);
        _out.I32(known);
    } else {
        _out.U8(uint8_t(RecordType::ClassWithMembersAndTypes));
        _out.I32(id);
        WriteLayout(schema);
    }
}

void Encoder::WriteClass(const ClassObject& object, int32_t id) {
    WriteClassHead(*object.schema, id);
    for (size_t i = 0; i < object.schema->members.size(); ++i) WriteMember(object, i);
}

void Encoder::WriteLayout(const Schema& schema) {
    _out.String(schema.className);
    _out.I32(int32_t(schema.members.size()));
    for (const MemberInfo& m : schema.members) _out.String(m.name);
    for (const MemberInfo& m : schema.members) {
        BinaryType type = BinaryType::Class;
        switch (m.type.kind) {
            case MemberType::Int32:
            case MemberType::Boolean:
                type = BinaryType::Primitive;
                break;
            case MemberType::String:
                type = BinaryType::String;
                break;
            case MemberType::Int32Array:
                type = BinaryType::PrimitiveArray;
                break;
            case MemberType::Class:
            case MemberType::ClassArray:
                break;
        }
        _out.U8(uint8_t(type));
    }
    for (const MemberInfo& m : schema.members) WriteTypeInfo(m.type);
    _out.I32(_libraryId);
}

void Encoder::WriteTypeInfo(const MemberType& type) {
    switch (type.kind) {
        case MemberType::Int32:
        case MemberType::Int32Array:
            _out.U8(uint8_t(PrimitiveType::Int32));
            break;
        case MemberType::Boolean:
            _out.U8(uint8_t(PrimitiveType::Boolean));
            break;
        case MemberType::String:
            break;
        case MemberType::Class:
            _out.String(type.className);
            _out.I32(_libraryId);
            break;
        case MemberType::ClassArray:
            _out.String(type.className + "[]");
            _out.I32(_libraryId);
            break;
    }
}

void Encoder::WriteMember(const ClassObject& owner, size_t index) {
    static const Value kMissing;
    const Value& v = index < owner.values.size() ? owner.values[index] : kMissing;
    const MemberType& type = owner.schema->members[index].type;
    bool isNull = std::holds_alternative<std::monostate>(v);
    switch (type.kind) {
        case MemberType::Int32: {
            const int32_t* i = std::get_if<int32_t>(&v);
            if (!i) Mismatch(owner, index);
            _out.I32(i ? *i : 0);
            return;
        }
        case MemberType::Boolean: {
            const bool* b = std::get_if<bool>(&v);
            if (!b) Mismatch(owner, index);
            _out.U8(b && *b ? 1 : 0);
            return;
        }
        case MemberType::String:
            if (const std::string* s = std::get_if<std::string>(&v)) {
                _out.U8(uint8_t(RecordType::BinaryObjectString));
                _out.I32(NextId());
                _out.String(*s);
                return;
            }
            break;
        case MemberType::Int32Array:
            if (const auto* ints = std::get_if<std::vector<int32_t>>(&v)) {
                int32_t id = NextId();
                _out.U8(uint8_t(RecordType::MemberReference));
                _out.I32(id);
                _queue.push_back(Pending{id, nullptr, ints, nullptr, nullptr});
                return;
            }
            break;
        case MemberType::Class:
            if (const EnumValue* e = std::get_if<EnumValue>(&v)) {
                WriteEnum(type.className, e->value);
                return;
            }
            if (const ObjectRef* ref = std::get_if<ObjectRef>(&v)) {
                if (*ref) {
                    WriteObject(**ref);
                    return;
                }
                isNull = true;
            }
            break;
        case MemberType::ClassArray:
            if (const auto* elements = std::get_if<std::vector<ObjectRef>>(&v)) {
                int32_t id = NextId();
                _out.U8(uint8_t(RecordType::MemberReference));
                _out.I32(id);
                _queue.push_back(Pending{id, nullptr, nullptr, elements, &type.className});
                return;
            }
            break;
    }
    if (!isNull) Mismatch(owner, index);
    _out.U8(uint8_t(RecordType::ObjectNull));
}

// A class object in a member or array element: inline when a value type, else a reference to
// its record, scheduled when first met.
void Encoder::WriteObject(const ClassObject& object) {
    if (object.isValueType) {
        WriteClass(object, -NextId());
        return;
    }
    // The next id is taken only when the object is new.
    auto [id, isNew] = _ids.FindOrAdd(&object, _counter);
    if (isNew) {
        NextId();
        _queue.push_back(Pending{*id, &object, nullptr, nullptr, nullptr});
    }
    _out.U8(uint8_t(RecordType::MemberReference));
    _out.I32(*id);
}

// As a value type object of the class holding it would be written.
void Encoder::WriteEnum(const std::string& enumClass, int32_t value) {
    auto [index, isNew] = _enumSchemaByName.FindOrAdd(&enumClass, int32_t(_enumSchemas.size()));
    if (isNew) {
        _enumSchemas.push_back(Schema{enumClass, {MemberInfo{"value__", {MemberType::Int32, ""}}}});
    }
    WriteClassHead(_enumSchemas[size_t(*index)], -NextId());
    _out.I32(value);
}

void Encoder::WriteNulls(int32_t count) {
    if (count == 1) {
        _out.U8(uint8_t(RecordType::ObjectNull));
    } else if (count < 256) {
        _out.U8(uint8_t(RecordType::ObjectNullMultiple256));
        _out.U8(uint8_t(count));
    } else {
        _out.U8(uint8_t(RecordType::ObjectNullMultiple));
        _out.I32(count);
    }
}

void Encoder::WriteIntArray(const std::vector<int32_t>& values, int32_t id) {
    _out.U8(uint8_t(RecordType::ArraySinglePrimitive));
    _out.I32(id);
    _out.I32(int32_t(values.size()));
    _out.U8(uint8_t(PrimitiveType::Int32));
    for (int32_t v : values) _out.I32(v);
}

void Encoder::WriteObjectArray(const std::vector<ObjectRef>& elements,
                               const std::string& elementClass, int32_t id) {
    _out.U8(uint8_t(RecordType::BinaryArray));
    _out.I32(id);
    _out.U8(uint8_t(BinaryArrayType::Single));
    _out.I32(1);  // rank
    _out.I32(int32_t(elements.size()));
    _out.U8(uint8_t(BinaryType::Class));
    _out.String(elementClass);
    _out.I32(_libraryId);
    int32_t nulls = 0;
    for (const ObjectRef& e : elements) {
        if (!e) {
            ++nulls;
            continue;
        }
        if (nulls) WriteNulls(nulls);
        nulls = 0;
        WriteObject(*e);
    }
    if (nulls) WriteNulls(nulls);
}

void Encoder::Mismatch(const ClassObject& owner, size_t index) {
    const MemberInfo& member = owner.schema->members[index];
    engine::log::Exception("nrbf: " + owner.className() + "." + member.name +
                           " holds a value that is not a " + TypeName(member.type));
}

}  // namespace

std::vector<uint8_t> Encode(const ClassObject& root, std::string_view libraryName) {
    return Encoder(libraryName).Run(root);
}

}  // namespace nrbf
