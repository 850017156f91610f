/*
 * Walks a binary object-graph message from its header to its end record and reports what it reads
 * to a RecordVisitor, building no object graph itself. Run loops over the top-level records; class
 * members and array elements go through ReadValueRecord, which calls ReadClass again for an object
 * written in place. Class layouts and library ids gathered on the way are looked up by later
 * records, so the message has to be read in order. The first failure, whether in the bytes or from
 * the visitor, ends the parse: each method returns false to its caller and the text stays in
 * _error.
 */
#include "core/nrbf/record_parser.h"

#include <array>
#include <deque>
#include <unordered_map>
#include <unordered_set>

#include "core/nrbf/byte_reader.h"

namespace nrbf {
namespace {

// Serves one message: the reading position, the known layouts and the error text all belong to a
// single call of Run.
class Parser {
  public:
    Parser(std::span<const uint8_t> bytes, RecordVisitor& visitor)
        : _in(bytes), _visitor(visitor) {}

    bool Run();
    const std::string& error() const { return _error; }

  private:
    // Returns false so that a caller can write "return Fail(...)". The offset in the text is _at,
    // the start of the record or value being read, not the exact byte where reading stopped.
    bool Fail(std::string why) {
        _error = "at byte " + std::to_string(_at) + ": " + why;
        return false;
    }
    bool Truncated() { return Fail("the message ends early"); }
    // Wraps every visitor call. The visitor's failure text is fetched only when it has refused
    // something, and gets the same byte offset as the parser's own errors.
    bool Visited(bool ok) { return ok || Fail(_visitor.failure()); }
    bool Unexpected(uint8_t type, const char* where);

    bool ReadI32(int32_t& out) { return _in.I32(out) || Truncated(); }
    bool ReadU8(uint8_t& out) { return _in.U8(out) || Truncated(); }
    bool ReadString(std::string_view& out);
    bool ReadCount(int32_t& out, size_t minBytesEach, const char* what);

    const ClassLayout* FindLayout(int32_t id);
    bool ReadLibrary();
    bool ReadClass(RecordType type, bool isInline, int depth);
    bool ReadMemberTypes(Schema& schema);
    bool ReadClassTypeInfo(std::string_view& name, int32_t& libraryId);
    bool ReadMember(const MemberType& type, int depth);
    // One value record in a member or array element; `used` is how many elements it fills.
    bool ReadValueRecord(int depth, bool inArray, int32_t slotsLeft, int32_t& used);
    bool ReadBinaryArray();
    bool ReadIntValues(RecordType record, size_t offset, int32_t id, int32_t length);

    ByteReader _in;
    RecordVisitor& _visitor;
    size_t _at = 0;  // start of the record or value being read
    std::string _error;
    std::deque<ClassLayout> _layouts;  // a deque keeps references stable as it grows
    // Keyed by the id of the object whose record spelled the class out.
    std::unordered_map<int32_t, const ClassLayout*> _layoutById;
    // Messages name a few layouts over and over; a small cache spares most map lookups.
    std::array<std::pair<int32_t, const ClassLayout*>, 16> _recentLayouts{};
    // Ids of the library records read so far; a class that spells out its layout must name one of
    // them.
    std::unordered_set<int32_t> _libraries;
};

bool Parser::Run() {
    uint8_t type = 0;
    int32_t rootId = 0, headerId = 0, major = 0, minor = 0;
    // _at is still 0 here, so errors in the header are reported at byte 0.
    if (!ReadU8(type)) return false;
    if (type != uint8_t(RecordType::SerializedStreamHeader)) {
        return Fail("not a binary object-graph message (no header record)");
    }
    if (!ReadI32(rootId) || !ReadI32(headerId) || !ReadI32(major) || !ReadI32(minor)) return false;
    if (major != kMajorVersion || minor != kMinorVersion) {
        return Fail("unsupported format version " + std::to_string(major) + "." +
                    std::to_string(minor));
    }
    if (!Visited(_visitor.Header(0, rootId, headerId))) return false;

    for (;;) {
        _at = _in.offset();
        if (!ReadU8(type)) return false;
        // Only whole objects, strings, arrays and libraries may stand at this level. Nulls and
        // references make sense only as the value of a member or element, so here they end in
        // Unexpected.
        switch (RecordType(type)) {
            case RecordType::BinaryLibrary:
                if (!ReadLibrary()) return false;
                break;
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::ClassWithId:
                if (!ReadClass(RecordType(type), false, 0)) return false;
                break;
            case RecordType::BinaryObjectString: {
                size_t offset = _at;
                int32_t id = 0;
                std::string_view text;
                if (!ReadI32(id) || !ReadString(text)) return false;
                if (!Visited(_visitor.String(offset, id, text))) return false;
                break;
            }
            case RecordType::BinaryArray:
                if (!ReadBinaryArray()) return false;
                break;
            case RecordType::ArraySinglePrimitive: {
                size_t offset = _at;
                int32_t id = 0, length = 0;
                uint8_t primitive = 0;
                if (!ReadI32(id) || !ReadI32(length) || !ReadU8(primitive)) return false;
                // Int32 is the only primitive that arrays may hold, here and in ReadBinaryArray
                // alike.
                if (primitive != uint8_t(PrimitiveType::Int32)) {
                    return Fail("unsupported primitive array type " + std::to_string(primitive));
                }
                if (!ReadIntValues(RecordType::ArraySinglePrimitive, offset, id, length)) {
                    return false;
                }
                break;
            }
            case RecordType::MessageEnd:
                // The one successful way out of the loop. Bytes after the end record are not
                // looked at, and a message that stops without one fails as truncated.
                return Visited(_visitor.End(_at));
            default:
                return Unexpected(type, "between objects");
        }
    }
}

// Sorts a record that cannot be read into three messages: a type number with no name, a known kind
// that this parser handles nowhere, and a handled kind in the wrong place, such as a
// MemberReference between objects.
bool Parser::Unexpected(uint8_t type, const char* where) {
    const char* name = RecordName(type);
    if (!name) return Fail("unknown record type " + std::to_string(type));
    switch (RecordType(type)) {
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::MemberPrimitiveTyped:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
        case RecordType::MethodCall:
        case RecordType::MethodReturn:
            return Fail(std::string("unsupported record ") + name);
        default:
            return Fail(std::string("record ") + name + " is not expected " + where);
    }
}

bool Parser::ReadString(std::string_view& out) {
    uint32_t length = 0;
    if (!_in.LengthPrefix(length)) {
        // With no bytes left the prefix was cut off; with bytes left it was malformed.
        return _in.remaining() == 0 ? Truncated() : Fail("bad string length prefix");
    }
    if (!_in.Bytes(length, out)) {
        return Fail("string of " + std::to_string(length) + " bytes exceeds the " +
                    std::to_string(_in.remaining()) + " bytes left");
    }
    return true;
}

// A count read from the message may promise no more items than the bytes left can hold.
bool Parser::ReadCount(int32_t& out, size_t minBytesEach, const char* what) {
    if (!ReadI32(out)) return false;
    // Dividing the bytes left, rather than multiplying the count, cannot overflow. With 7 bytes
    // left and 2 bytes each, 3 items pass and 4 fail. The check comes before the caller sizes
    // anything by the count.
    if (out < 0 || size_t(out) > _in.remaining() / minBytesEach) {
        return Fail(std::string(what) + " " + std::to_string(out) + " does not fit the " +
                    std::to_string(_in.remaining()) + " bytes left");
    }
    return true;
}

const ClassLayout* Parser::FindLayout(int32_t id) {
    // The cast to unsigned keeps a negative id within the array: -1 becomes 4294967295 and lands
    // in slot 15. Ids 16 apart, such as 3 and 19, share a slot and push each other out.
    auto& recent = _recentLayouts[uint32_t(id) % _recentLayouts.size()];
    // An unused slot holds id 0 with a null layout, so the pointer has to be tested as well or id
    // 0 would match it. Entries cannot go stale, because _layoutById never replaces a layout once
    // it is stored.
    if (recent.second && recent.first == id) return recent.second;
    auto found = _layoutById.find(id);
    if (found == _layoutById.end()) return nullptr;
    recent = {id, found->second};
    return found->second;
}

// The caller has already read the type byte and set _at to it. This is called from the top level
// and from ReadValueRecord, since a library may come in either place.
bool Parser::ReadLibrary() {
    size_t offset = _at;
    int32_t id = 0;
    std::string_view name;
    if (!ReadI32(id) || !ReadString(name)) return false;
    _libraries.insert(id);
    return Visited(_visitor.Library(offset, id, name));
}

// Reads one object after its type byte: first its layout, spelled out or named by id, then its
// member values in layout order. `isInline` is only passed on to the visitor; `depth` counts the
// objects written in place around this one.
bool Parser::ReadClass(RecordType type, bool isInline, int depth) {
    size_t offset = _at;
    int32_t id = 0;
    if (!ReadI32(id)) return false;
    const ClassLayout* layout = nullptr;
    int32_t layoutId = id;
    bool withTypes = type == RecordType::ClassWithMembersAndTypes;
    // The record gives the class name, all member names, all member types and then the library id,
    // so the schema is filled in that order.
    if (withTypes) {
        ClassLayout& fresh = _layouts.emplace_back();
        fresh.schema = std::make_shared<Schema>();
        Schema& schema = *fresh.schema;
        std::string_view name;
        int32_t count = 0;
        // Each member takes at least a name length byte and a type byte.
        if (!ReadString(name) || !ReadCount(count, 2, "member count")) return false;
        schema.className = name;
        schema.members.resize(size_t(count));
        for (MemberInfo& member : schema.members) {
            std::string_view text;
            if (!ReadString(text)) return false;
            member.name = text;
        }
        if (!ReadMemberTypes(schema) || !ReadI32(fresh.libraryId)) return false;
        // The library record has to come before the class that names it.
        if (!_libraries.count(fresh.libraryId)) {
            return Fail("class " + schema.className + " names unknown library " +
                        std::to_string(fresh.libraryId));
        }
        layout = &fresh;
        // Later records of the class name this one by its id.
        _layoutById.try_emplace(id, layout);
    } else {
        // The first id is the object's own, the second names the earlier object that spelled out
        // the class. If object 5 carried the layout, object 9 of the same class gives 9 and then
        // 5. Object 9 is not registered itself, so a later record must name 5, not 9.
        if (!ReadI32(layoutId)) return false;
        layout = FindLayout(layoutId);
        if (!layout) return Fail("class record " + std::to_string(layoutId) + " is unknown");
    }

    if (!Visited(_visitor.ClassBegin(offset, id, layoutId, *layout, withTypes, isInline))) {
        return false;
    }
    // An inline member can bring a new class and so add to _layouts while this loop runs; the
    // layout in use must not move. As it is registered before its members are read, they can
    // already name it.
    for (const MemberInfo& member : layout->schema->members) {
        if (!ReadMember(member.type, depth)) return false;
    }
    return Visited(_visitor.ClassEnd());
}

// The type codes of all members come first, one byte each, followed by the extra details of those
// members that need them, in member order. Hence the codes are taken in one go and the loop then
// reads only the details.
bool Parser::ReadMemberTypes(Schema& schema) {
    std::string_view binaryTypes;
    if (!_in.Bytes(schema.members.size(), binaryTypes)) return Truncated();
    for (size_t i = 0; i < binaryTypes.size(); ++i) {
        MemberType& type = schema.members[i].type;
        const std::string& member = schema.members[i].name;
        uint8_t code = uint8_t(binaryTypes[i]);
        switch (BinaryType(code)) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: {
                uint8_t primitive = 0;
                if (!ReadU8(primitive)) return false;
                bool array = BinaryType(code) == BinaryType::PrimitiveArray;
                if (primitive == uint8_t(PrimitiveType::Int32)) {
                    type.kind = array ? MemberType::Int32Array : MemberType::Int32;
                } else if (primitive == uint8_t(PrimitiveType::Boolean) && !array) {
                    // Boolean is accepted as a single member but not as an array, so an array of
                    // them falls through to the failure below.
                    type.kind = MemberType::Boolean;
                } else {
                    return Fail("member " + member + " has unsupported primitive type " +
                                std::to_string(primitive));
                }
                break;
            }
            case BinaryType::String:
                type.kind = MemberType::String;
                break;
            case BinaryType::Class: {
                std::string_view name;
                int32_t libraryId = 0;
                // The library id is read to get past it and then dropped; only the name goes into
                // the schema.
                if (!ReadClassTypeInfo(name, libraryId)) return false;
                // Arrays of records are class members whose type name ends in "[]".
                bool array = name.size() >= 2 && name.substr(name.size() - 2) == "[]";
                type.kind = array ? MemberType::ClassArray : MemberType::Class;
                // "DataMatch[]" has 11 characters, so the first 9 are kept and the member becomes
                // a ClassArray of DataMatch.
                type.className = array ? name.substr(0, name.size() - 2) : name;
                break;
            }
            default:
                return Fail("member " + member + " has unsupported type " + std::to_string(code));
        }
    }
    return true;
}

bool Parser::ReadClassTypeInfo(std::string_view& name, int32_t& libraryId) {
    return ReadString(name) && ReadI32(libraryId);
}

// Int32 and Boolean values stand bare in the message, with no record type byte before them. Every
// other kind starts with a record, whose own type byte decides how it is read. The declared type
// is not passed on, so a visitor that needs the two to agree must compare them itself.
bool Parser::ReadMember(const MemberType& type, int depth) {
    _at = _in.offset();
    if (type.kind == MemberType::Int32) {
        int32_t value = 0;
        return ReadI32(value) && Visited(_visitor.Int(_at, value));
    }
    if (type.kind == MemberType::Boolean) {
        uint8_t value = 0;
        // Any nonzero byte counts as true.
        return ReadU8(value) && Visited(_visitor.Bool(_at, value != 0));
    }
    int32_t used = 0;
    // A member is a single slot, so `used` is of no interest here.
    return ReadValueRecord(depth, false, 1, used);
}

bool Parser::ReadValueRecord(int depth, bool inArray, int32_t slotsLeft, int32_t& used) {
    uint8_t type = 0;
    for (;;) {
        _at = _in.offset();
        if (!ReadU8(type)) return false;
        // A writer puts a library record just before the first class record that needs it.
        if (RecordType(type) != RecordType::BinaryLibrary) break;
        if (!ReadLibrary()) return false;
    }
    size_t offset = _at;
    // Every record fills one slot except a run of nulls, which sets its own count below.
    used = 1;
    switch (RecordType(type)) {
        case RecordType::BinaryObjectString: {
            int32_t id = 0;
            std::string_view text;
            return ReadI32(id) && ReadString(text) && Visited(_visitor.String(offset, id, text));
        }
        case RecordType::MemberReference: {
            int32_t id = 0;
            return ReadI32(id) && Visited(_visitor.Reference(offset, id));
        }
        case RecordType::ObjectNull:
            return Visited(_visitor.Null(offset, RecordType::ObjectNull, 1));
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple: {
            // A run covers several array elements; a null member has to be a plain ObjectNull.
            if (!inArray) return Unexpected(type, "in a member value");
            int32_t count = 0;
            if (RecordType(type) == RecordType::ObjectNullMultiple256) {
                uint8_t small = 0;
                if (!ReadU8(small)) return false;
                // The short form keeps its count in one byte, the long form in an Int32.
                count = small;
            } else if (!ReadI32(count)) {
                return false;
            }
            // Keeps ReadBinaryArray from stepping past its length: with 4 elements left, a run of
            // 4 passes and one of 5 fails.
            if (count < 0 || count > slotsLeft) {
                return Fail("run of " + std::to_string(count) + " nulls exceeds the " +
                            std::to_string(slotsLeft) + " elements left");
            }
            used = count;
            return Visited(_visitor.Null(offset, RecordType(type), count));
        }
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::ClassWithId:
            // Each object in place adds a round of ReadClass, ReadMember and ReadValueRecord to
            // the call stack, so the nesting a message may ask for is capped.
            if (depth >= kMaxInlineDepth) return Fail("value types nested too deep");
            return ReadClass(RecordType(type), true, depth + 1);
        default:
            // Arrays end up here too: they are read only at the top level, and a member points to
            // one with a MemberReference.
            return Unexpected(type, inArray ? "as an array element" : "in a member value");
    }
}

// Reads a one-dimensional array of Int32 or of class elements. Int32 values go the same way as in
// ArraySinglePrimitive; class elements are reported one record at a time between ObjectArrayBegin
// and ObjectArrayEnd.
bool Parser::ReadBinaryArray() {
    size_t offset = _at;
    int32_t id = 0, rank = 0, length = 0;
    uint8_t shape = 0, elementType = 0;
    if (!ReadI32(id) || !ReadU8(shape) || !ReadI32(rank)) return false;
    if (shape != uint8_t(BinaryArrayType::Single) || rank != 1) {
        return Fail("unsupported array shape " + std::to_string(shape) + " of rank " +
                    std::to_string(rank));
    }
    if (!ReadI32(length) || !ReadU8(elementType)) return false;
    // Only the sign is checked for now. Int32 arrays are measured against the bytes left in
    // ReadIntValues, but class arrays cannot be, as a run of nulls fills many elements from a few
    // bytes.
    if (length < 0) return Fail("negative array length");
    if (BinaryType(elementType) == BinaryType::Primitive) {
        uint8_t primitive = 0;
        if (!ReadU8(primitive)) return false;
        if (primitive != uint8_t(PrimitiveType::Int32)) {
            return Fail("unsupported array element type " + std::to_string(primitive));
        }
        return ReadIntValues(RecordType::BinaryArray, offset, id, length);
    }
    if (BinaryType(elementType) != BinaryType::Class) {
        return Fail("unsupported array element type " + std::to_string(elementType));
    }
    std::string_view elementClass;
    int32_t libraryId = 0;
    if (!ReadClassTypeInfo(elementClass, libraryId)) return false;
    if (!Visited(_visitor.ObjectArrayBegin(offset, id, elementClass, libraryId, length))) {
        return false;
    }
    // The index moves by elements filled, not by records read. For length 5, a reference, a run of
    // 3 nulls and another reference take i to 1, 4 and 5. A run of 0 fills nothing, but its bytes
    // are used up, so the loop still moves through the message.
    for (int32_t i = 0; i < length;) {
        int32_t used = 0;
        // Depth starts at 0 again, because arrays are read only at the top level.
        if (!ReadValueRecord(0, true, length - i, used)) return false;
        i += used;
    }
    return Visited(_visitor.ObjectArrayEnd());
}

// `record` tells the visitor which of the two array records held the values, since both end here.
bool Parser::ReadIntValues(RecordType record, size_t offset, int32_t id, int32_t length) {
    // Checked before the vector is allocated, at 4 bytes a value: 10 bytes left allow a length of
    // 2 but not 3. It also means the reads below cannot run out, so their results are not tested.
    if (length < 0 || size_t(length) > _in.remaining() / 4) {
        return Fail("array of " + std::to_string(length) + " Int32 does not fit the " +
                    std::to_string(_in.remaining()) + " bytes left");
    }
    std::vector<int32_t> values(static_cast<size_t>(length));
    for (int32_t& v : values) _in.I32(v);
    return Visited(_visitor.IntArray(offset, record, id, std::move(values)));
}

}  // namespace

// On failure the visitor has already been given everything before the bad record, so its caller
// must be ready to discard partial results. `error` may be null, and is left untouched on success.
bool ParseRecords(std::span<const uint8_t> bytes, RecordVisitor& visitor, std::string* error) {
    Parser parser(bytes, visitor);
    if (parser.Run()) return true;
    if (error) *error = parser.error();
    return false;
}

const char* RecordName(uint8_t type) {
    switch (RecordType(type)) {
        case RecordType::SerializedStreamHeader:
            return "SerializationHeader";
        case RecordType::ClassWithId:
            return "ClassWithId";
        case RecordType::SystemClassWithMembers:
            return "SystemClassWithMembers";
        case RecordType::ClassWithMembers:
            return "ClassWithMembers";
        case RecordType::SystemClassWithMembersAndTypes:
            return "SystemClassWithMembersAndTypes";
        case RecordType::ClassWithMembersAndTypes:
            return "ClassWithMembersAndTypes";
        case RecordType::BinaryObjectString:
            return "BinaryObjectString";
        case RecordType::BinaryArray:
            return "BinaryArray";
        case RecordType::MemberPrimitiveTyped:
            return "MemberPrimitiveTyped";
        case RecordType::MemberReference:
            return "MemberReference";
        case RecordType::ObjectNull:
            return "ObjectNull";
        case RecordType::MessageEnd:
            return "MessageEnd";
        case RecordType::BinaryLibrary:
            return "BinaryLibrary";
        case RecordType::ObjectNullMultiple256:
            return "ObjectNullMultiple256";
        case RecordType::ObjectNullMultiple:
            return "ObjectNullMultiple";
        case RecordType::ArraySinglePrimitive:
            return "ArraySinglePrimitive";
        case RecordType::ArraySingleObject:
            return "ArraySingleObject";
        case RecordType::ArraySingleString:
            return "ArraySingleString";
        case RecordType::MethodCall:
            return "MethodCall";
        case RecordType::MethodReturn:
            return "MethodReturn";
    }
    // Reached for numbers that are no known record type. Unexpected relies on this null to tell an
    // unknown type from an unsupported one, so a new record type needs its name added above.
    return nullptr;
}

}  // namespace nrbf
