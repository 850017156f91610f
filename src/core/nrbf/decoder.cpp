#include "core/nrbf/decoder.h"

#include <algorithm>
#include <exception>
#include <unordered_map>

#include "core/nrbf/record_parser.h"

namespace nrbf {
namespace {

// Memory the decoded graph may take: a floor for small files plus a multiple of the input, so
// that a few bytes (a ClassWithId, a run of nulls, a shared string) cannot expand without end.
constexpr size_t kBaseBudget = size_t(1) << 20;
constexpr size_t kBudgetPerInputByte = 256;

constexpr uint32_t kNoNode = UINT32_MAX;

// Builds the graph while the records go by. References are collected as fixups and linked only
// after the whole message has been read and checked, since they may point forwards.
class GraphBuilder final : public RecordVisitor {
  public:
    explicit GraphBuilder(size_t inputSize)
        : _budget(kBaseBudget + inputSize * kBudgetPerInputByte),
          // Writers number objects densely from 1, and every numbered record takes 5 bytes or more.
          _denseLimit(inputSize / 5 + 8) {
        _fixups.reserve(inputSize / 32);
        _frames.reserve(kMaxInlineDepth + 2);
    }

    // Links the references and returns the root; null (with failure()) when they do not hold.
    ObjectRef Finish();

    bool Header(size_t, int32_t rootId, int32_t) override {
        _rootId = rootId;
        return true;
    }
    bool Library(size_t, int32_t, std::string_view) override { return true; }
    bool ClassBegin(size_t, int32_t id, int32_t, const ClassLayout& layout, bool,
                    bool isInline) override;
    bool ClassEnd() override {
        _frames.pop_back();
        return true;
    }
    bool Int(size_t, int32_t value) override {
        if (Value* e = _frames.back().enumeration) {
            e->emplace<EnumValue>(EnumValue{value});
        } else {
            NextMember().emplace<int32_t>(value);
        }
        return true;
    }
    bool Bool(size_t, bool value) override {
        NextMember().emplace<bool>(value);
        return true;
    }
    bool String(size_t, int32_t id, std::string_view value) override;
    bool Reference(size_t, int32_t id) override;
    bool Null(size_t, RecordType, int32_t count) override;
    bool IntArray(size_t, RecordType, int32_t id, std::vector<int32_t> values) override;
    bool ObjectArrayBegin(size_t, int32_t id, std::string_view, int32_t, int32_t length) override;
    bool ObjectArrayEnd() override {
        _frames.pop_back();
        return true;
    }
    bool End(size_t) override { return true; }

  private:
    // What an id names. Value types written inline get none: nothing may refer to them.
    enum class Kind : uint8_t { Class, String, IntArray, ObjectArray };

    struct Entity {
        Kind kind;
        uint32_t slot;            // index into the store of its kind
        uint32_t node = kNoNode;  // classes and object arrays, which hold references
        uint32_t references = 0;
    };

    // The class or array whose members or elements the next values fill.
    struct Frame {
        ClassObject* object = nullptr;
        const Schema* schema = nullptr;
        std::vector<ObjectRef>* elements = nullptr;
        uint32_t node = kNoNode;       // the top-level container the values belong to
        size_t next = 0;               // the member the next value fills
        Value* enumeration = nullptr;  // the owner's member an enumeration's value__ fills
    };

    struct Fixup {
        int32_t target;
        uint32_t owner;
        MemberType::Kind expected;  // Class for array elements
        Value* member;              // a member's value, or
        ObjectRef* element;         // an array element
        uint32_t entity = 0;        // set by Resolve()
    };

    bool Charge(size_t bytes);
    bool Count();
    bool Register(int32_t id, Kind kind, uint32_t slot, uint32_t node = kNoNode);
    const Entity* Find(int32_t id) const;
    const MemberType& NextType() const;
    std::string NextMemberName() const;
    Value& NextMember() {
        Frame& f = _frames.back();
        return f.object->values[f.next++];
    }

    bool Resolve(Fixup& fixup);
    bool CheckAcyclic();
    bool Link(const Fixup& fixup);
    template <typename Array>
    bool Place(Array& array, bool last, Value& member) {
        if (last) {
            member = std::move(array);
            return true;
        }
        if (!Charge(array.size() * sizeof(typename Array::value_type))) return false;
        member = array;
        return true;
    }

    size_t _budget;
    size_t _objectCount = 0;
    int32_t _rootId = 0;
    uint32_t _nodeCount = 0;
    std::vector<Entity> _entities;
    std::vector<uint32_t> _dense;  // id -> entity index + 1, for ids in [1, _denseLimit)
    size_t _denseLimit;
    std::unordered_map<int32_t, uint32_t> _sparse;  // the other ids
    std::vector<ObjectRef> _objects;
    std::vector<std::string_view> _texts;  // into the message, which outlives the decode
    std::vector<std::vector<int32_t>> _intArrays;
    std::vector<std::vector<ObjectRef>> _objectArrays;
    std::vector<Frame> _frames;
    std::vector<Fixup> _fixups;
};

bool GraphBuilder::Charge(size_t bytes) {
    if (bytes > _budget) return Fail("the message expands beyond the memory allowed for it");
    _budget -= bytes;
    return true;
}

bool GraphBuilder::Count() {
    return ++_objectCount <= kMaxObjects || Fail("too many objects");
}

bool GraphBuilder::Register(int32_t id, Kind kind, uint32_t slot, uint32_t node) {
    if (id == 0) return Fail("object id 0");
    if (!Count() || !Charge(sizeof(Entity) + 16)) return false;
    bool dense = id > 0 && size_t(id) < _denseLimit;
    if (dense && size_t(id) >= _dense.size()) {
        _dense.resize(std::min(_denseLimit, std::max(_dense.size() * 2, size_t(id) + 64)), 0);
    }
    uint32_t& entry = dense ? _dense[size_t(id)] : _sparse[id];
    if (entry) return Fail("duplicate object id " + std::to_string(id));
    _entities.push_back(Entity{kind, slot, node});
    entry = uint32_t(_entities.size());
    return true;
}

const GraphBuilder::Entity* GraphBuilder::Find(int32_t id) const {
    uint32_t entry = 0;
    if (id > 0 && size_t(id) < _dense.size()) {
        entry = _dense[size_t(id)];
    } else if (auto it = _sparse.find(id); it != _sparse.end()) {
        entry = it->second;
    }
    return entry ? &_entities[entry - 1] : nullptr;
}

const MemberType& GraphBuilder::NextType() const {
    const Frame& f = _frames.back();
    return f.schema->members[f.next].type;
}

std::string GraphBuilder::NextMemberName() const {
    const Frame& f = _frames.back();
    return f.schema->className + "." + f.schema->members[f.next].name;
}

bool GraphBuilder::ClassBegin(size_t, int32_t id, int32_t, const ClassLayout& layout, bool,
                              bool isInline) {
    const Schema& schema = *layout.schema;
    if (isInline && _frames.back().object) {
        const MemberType& type = NextType();
        if (type.kind != MemberType::Class) {
            return Fail(NextMemberName() + " holds an inline " + schema.className +
                        ", not its type");
        }
        if (IsEnumSchema(schema, type.className)) {
            if (!Count()) return false;
            Frame enumeration{nullptr, &schema, nullptr, _frames.back().node};
            enumeration.enumeration = &NextMember();
            _frames.push_back(enumeration);
            return true;
        }
    }
    // The schema is shared; each object takes its values, beyond those kept in place.
    size_t apart = schema.members.size() > kInlineValues ? schema.members.size() : 0;
    if (!Charge(sizeof(ClassObject) + 32 + apart * sizeof(Value))) return false;

    auto object = std::make_shared<ClassObject>();
    object->schema = layout.schema;
    object->isValueType = isInline;
    object->values.resize(schema.members.size());
    ClassObject* filling = object.get();
    uint32_t node = kNoNode;
    if (isInline) {
        // Value types are owned by the member or element they stand in.
        if (!Count()) return false;
        node = _frames.back().node;
        if (_frames.back().object) {
            NextMember() = std::move(object);
        } else {
            _frames.back().elements->push_back(std::move(object));
        }
    } else {
        node = _nodeCount++;
        if (!Register(id, Kind::Class, uint32_t(_objects.size()), node)) return false;
        _objects.push_back(std::move(object));
    }
    _frames.push_back(Frame{filling, &schema, nullptr, node});
    return true;
}

bool GraphBuilder::String(size_t, int32_t id, std::string_view value) {
    if (!_frames.empty()) {
        if (!_frames.back().object) return Fail("an array of records holds a string");
        if (NextType().kind != MemberType::String) {
            return Fail(NextMemberName() + " holds a string, not its type");
        }
    }
    if (!Register(id, Kind::String, uint32_t(_texts.size()))) return false;
    _texts.push_back(value);
    if (!_frames.empty()) {
        if (!Charge(value.size())) return false;
        NextMember().emplace<std::string>(value);
    }
    return true;
}

bool GraphBuilder::Reference(size_t, int32_t id) {
    Frame& f = _frames.back();
    if (f.object) {
        MemberType::Kind expected = NextType().kind;
        _fixups.push_back(Fixup{id, f.node, expected, &NextMember(), nullptr});
    } else {
        f.elements->push_back(nullptr);
        _fixups.push_back(Fixup{id, f.node, MemberType::Class, nullptr, &f.elements->back()});
    }
    return Charge(sizeof(Fixup));
}

bool GraphBuilder::Null(size_t, RecordType, int32_t count) {
    Frame& f = _frames.back();
    if (f.object) {
        ++f.next;  // members start null
        return true;
    }
    f.elements->resize(f.elements->size() + size_t(count));
    return true;
}

bool GraphBuilder::IntArray(size_t, RecordType, int32_t id, std::vector<int32_t> values) {
    if (!Register(id, Kind::IntArray, uint32_t(_intArrays.size())) ||
        !Charge(values.size() * sizeof(int32_t))) {
        return false;
    }
    _intArrays.push_back(std::move(values));
    return true;
}

bool GraphBuilder::ObjectArrayBegin(size_t, int32_t id, std::string_view, int32_t, int32_t length) {
    uint32_t node = _nodeCount++;
    if (!Register(id, Kind::ObjectArray, uint32_t(_objectArrays.size()), node) ||
        !Charge(size_t(length) * sizeof(ObjectRef))) {
        return false;
    }
    // Arrays do not nest, so this one stays in place until its last element.
    std::vector<ObjectRef>& elements = _objectArrays.emplace_back();
    elements.reserve(size_t(length));
    _frames.push_back(Frame{nullptr, nullptr, &elements, node});
    return true;
}

bool GraphBuilder::Resolve(Fixup& fixup) {
    const Entity* target = Find(fixup.target);
    if (!target) return Fail("reference to missing object " + std::to_string(fixup.target));
    Kind wanted = Kind::Class;
    switch (fixup.expected) {
        case MemberType::String:
            wanted = Kind::String;
            break;
        case MemberType::Int32Array:
            wanted = Kind::IntArray;
            break;
        case MemberType::ClassArray:
            wanted = Kind::ObjectArray;
            break;
        default:
            break;
    }
    if (target->kind != wanted) {
        return Fail("reference to object " + std::to_string(fixup.target) +
                    " of another type than its member or element");
    }
    fixup.entity = uint32_t(target - _entities.data());
    ++_entities[fixup.entity].references;
    return true;
}

// The graph must be a DAG of bounded depth: cycles would never be freed, and deep chains would
// exhaust the stack of whoever walks them. Iterative, so hostile chains cannot do that here.
bool GraphBuilder::CheckAcyclic() {
    std::vector<uint32_t> edgeStart(_nodeCount + 1, 0);
    for (const Fixup& f : _fixups) {
        if (_entities[f.entity].node != kNoNode) ++edgeStart[f.owner + 1];
    }
    for (uint32_t n = 0; n < _nodeCount; ++n) edgeStart[n + 1] += edgeStart[n];
    std::vector<uint32_t> edges(edgeStart[_nodeCount]);
    std::vector<uint32_t> fill(edgeStart.begin(), edgeStart.end() - 1);
    for (const Fixup& f : _fixups) {
        uint32_t target = _entities[f.entity].node;
        if (target != kNoNode) edges[fill[f.owner]++] = target;
    }

    enum : uint8_t { kUnseen, kOnPath, kDone };
    std::vector<uint8_t> state(_nodeCount, kUnseen);
    std::vector<int> height(_nodeCount, 1);
    struct Step {
        uint32_t node;
        uint32_t nextEdge;
    };
    std::vector<Step> path;
    for (uint32_t start = 0; start < _nodeCount; ++start) {
        if (state[start] != kUnseen) continue;
        state[start] = kOnPath;
        path.push_back({start, edgeStart[start]});
        while (!path.empty()) {
            Step& step = path.back();
            if (step.nextEdge == edgeStart[step.node + 1]) {
                state[step.node] = kDone;
                uint32_t done = step.node;
                path.pop_back();
                if (!path.empty()) {
                    int& parent = height[path.back().node];
                    parent = std::max(parent, height[done] + 1);
                    if (parent > kMaxReferenceDepth) return Fail("objects nested too deep");
                }
                continue;
            }
            uint32_t next = edges[step.nextEdge++];
            if (state[next] == kOnPath) return Fail("references form a cycle");
            if (state[next] == kDone) {
                height[step.node] = std::max(height[step.node], height[next] + 1);
                if (height[step.node] > kMaxReferenceDepth) return Fail("objects nested too deep");
                continue;
            }
            if (path.size() >= size_t(kMaxReferenceDepth)) return Fail("objects nested too deep");
            state[next] = kOnPath;
            path.push_back({next, edgeStart[next]});
        }
    }
    return true;
}

// A referenced value is moved into its last reference and copied into the others; strings are
// copied out of the message.
bool GraphBuilder::Link(const Fixup& fixup) {
    Entity& target = _entities[fixup.entity];
    bool last = --target.references == 0;
    switch (target.kind) {
        case Kind::Class: {
            ObjectRef& object = _objects[target.slot];
            ObjectRef& slot = fixup.member ? fixup.member->emplace<ObjectRef>() : *fixup.element;
            slot = last ? std::move(object) : object;
            return true;
        }
        case Kind::String: {
            std::string_view text = _texts[target.slot];
            if (!Charge(text.size())) return false;
            fixup.member->emplace<std::string>(text);
            return true;
        }
        case Kind::IntArray:
            return Place(_intArrays[target.slot], last, *fixup.member);
        case Kind::ObjectArray:
            return Place(_objectArrays[target.slot], last, *fixup.member);
    }
    return true;
}

ObjectRef GraphBuilder::Finish() {
    const Entity* root = Find(_rootId);
    if (!root || root->kind != Kind::Class) {
        Fail("the root object " + std::to_string(_rootId) + " is missing or not a class");
        return nullptr;
    }
    ObjectRef result = _objects[root->slot];
    for (Fixup& f : _fixups) {
        if (!Resolve(f)) return nullptr;
    }
    if (!CheckAcyclic()) return nullptr;
    // Arrays of records are copied by value, so their elements are linked first.
    for (const Fixup& f : _fixups) {
        if (_entities[f.entity].kind != Kind::ObjectArray && !Link(f)) return nullptr;
    }
    for (const Fixup& f : _fixups) {
        if (_entities[f.entity].kind == Kind::ObjectArray && !Link(f)) return nullptr;
    }
    return result;
}

}  // namespace

ObjectRef Decode(std::span<const uint8_t> bytes, std::string* error) {
    std::string why;
    try {
        GraphBuilder builder(bytes.size());
        if (ParseRecords(bytes, builder, &why)) {
            if (ObjectRef root = builder.Finish()) return root;
            why = builder.failure();
        }
    } catch (const std::exception& e) {
        why = std::string("cannot decode: ") + e.what();
    }
    if (error) *error = why;
    return nullptr;
}

}  // namespace nrbf
