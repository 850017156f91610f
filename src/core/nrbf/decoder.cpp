#include "core/nrbf/decoder.h"

#include <algorithm>
#include <deque>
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
        : _budget(kBaseBudget + inputSize * kBudgetPerInputByte) {
        _index.reserve(inputSize / 16);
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
    bool Int(size_t, int32_t value) override { return AddMember(value); }
    bool Bool(size_t, bool value) override { return AddMember(value); }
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
    enum class Kind : uint8_t { Class, InlineClass, String, IntArray, ObjectArray };

    struct Entity {
        Kind kind;
        uint32_t node = kNoNode;  // referenced containers: top-level classes and object arrays
        uint32_t references = 0;
        ObjectRef object;
        std::string text;
        std::vector<int32_t> ints;
        std::vector<ObjectRef> elements;
    };

    // The class or array whose members or elements the next values fill.
    struct Frame {
        ClassObject* object = nullptr;
        const ClassLayout* layout = nullptr;
        std::vector<ObjectRef>* elements = nullptr;
        uint32_t node = kNoNode;  // the top-level container the values belong to
    };

    struct Fixup {
        int32_t target;
        uint32_t owner;
        MemberType::Kind expected;  // Class for array elements
        Value* member;              // a member's value, or
        ObjectRef* element;         // an array element
        Entity* resolved = nullptr;
    };

    bool Charge(size_t bytes);
    Entity* Register(int32_t id, Kind kind);
    const MemberType& NextType() const;
    std::string NextMemberName() const;
    bool AddMember(Value value);

    bool Resolve(Fixup& fixup);
    bool CheckAcyclic();
    bool Link(const Fixup& fixup);

    size_t _budget;
    size_t _objectCount = 0;
    int32_t _rootId = 0;
    uint32_t _nodeCount = 0;
    std::deque<Entity> _entities;  // stable addresses as it grows
    std::unordered_map<int32_t, Entity*> _index;
    std::vector<Frame> _frames;
    std::vector<Fixup> _fixups;
};

bool GraphBuilder::Charge(size_t bytes) {
    if (bytes > _budget) return Fail("the message expands beyond the memory allowed for it");
    _budget -= bytes;
    return true;
}

GraphBuilder::Entity* GraphBuilder::Register(int32_t id, Kind kind) {
    if (id == 0) return Fail("object id 0"), nullptr;
    if (++_objectCount > kMaxObjects) return Fail("too many objects"), nullptr;
    if (!Charge(sizeof(Entity) + 32)) return nullptr;
    auto [it, isNew] = _index.try_emplace(id, nullptr);
    if (!isNew) return Fail("duplicate object id " + std::to_string(id)), nullptr;
    it->second = &_entities.emplace_back(Entity{kind});
    return it->second;
}

const MemberType& GraphBuilder::NextType() const {
    const Frame& f = _frames.back();
    return f.layout->memberTypes[f.object->members.size()];
}

std::string GraphBuilder::NextMemberName() const {
    const Frame& f = _frames.back();
    return f.layout->name + "." + f.layout->memberNames[f.object->members.size()];
}

bool GraphBuilder::AddMember(Value value) {
    const Frame& f = _frames.back();
    size_t i = f.object->members.size();
    f.object->members.push_back(
        Member{f.layout->memberNames[i], f.layout->memberTypes[i], std::move(value)});
    return true;
}

bool GraphBuilder::ClassBegin(size_t, int32_t id, int32_t, const ClassLayout& layout, bool,
                              bool isInline) {
    if (isInline && _frames.back().object && NextType().kind != MemberType::Class) {
        return Fail(NextMemberName() + " holds an inline " + layout.name + ", not its type");
    }
    size_t cost = sizeof(ClassObject) + 32 + layout.name.size();
    for (size_t i = 0; i < layout.memberNames.size(); ++i) {
        cost +=
            sizeof(Member) + layout.memberNames[i].size() + layout.memberTypes[i].className.size();
    }
    Entity* entity = Register(id, isInline ? Kind::InlineClass : Kind::Class);
    if (!entity || !Charge(cost)) return false;

    auto object = std::make_shared<ClassObject>();
    object->className = layout.name;
    object->isValueType = isInline;
    object->members.reserve(layout.memberNames.size());
    uint32_t node = kNoNode;
    if (isInline) {
        // Value types are owned by the member or element they stand in; nothing refers to them.
        node = _frames.back().node;
        if (_frames.back().object) {
            AddMember(object);
        } else {
            _frames.back().elements->push_back(object);
        }
    } else {
        node = entity->node = _nodeCount++;
        entity->object = object;
    }
    _frames.push_back(Frame{object.get(), &layout, nullptr, node});
    return true;
}

bool GraphBuilder::String(size_t, int32_t id, std::string_view value) {
    if (!_frames.empty()) {
        if (!_frames.back().object) return Fail("an array of records holds a string");
        if (NextType().kind != MemberType::String) {
            return Fail(NextMemberName() + " holds a string, not its type");
        }
    }
    Entity* entity = Register(id, Kind::String);
    if (!entity || !Charge(value.size())) return false;
    entity->text = value;
    if (!_frames.empty()) {
        if (!Charge(value.size())) return false;
        AddMember(std::string(value));
    }
    return true;
}

bool GraphBuilder::Reference(size_t, int32_t id) {
    Frame& f = _frames.back();
    if (f.object) {
        MemberType::Kind expected = NextType().kind;
        AddMember(std::monostate{});
        _fixups.push_back(Fixup{id, f.node, expected, &f.object->members.back().value, nullptr});
    } else {
        f.elements->push_back(nullptr);
        _fixups.push_back(Fixup{id, f.node, MemberType::Class, nullptr, &f.elements->back()});
    }
    return Charge(sizeof(Fixup));
}

bool GraphBuilder::Null(size_t, RecordType, int32_t count) {
    Frame& f = _frames.back();
    if (f.object) return AddMember(std::monostate{});
    f.elements->resize(f.elements->size() + size_t(count));
    return true;
}

bool GraphBuilder::IntArray(size_t, RecordType, int32_t id, std::vector<int32_t> values) {
    Entity* entity = Register(id, Kind::IntArray);
    if (!entity || !Charge(values.size() * sizeof(int32_t))) return false;
    entity->ints = std::move(values);
    return true;
}

bool GraphBuilder::ObjectArrayBegin(size_t, int32_t id, std::string_view, int32_t, int32_t length) {
    Entity* entity = Register(id, Kind::ObjectArray);
    if (!entity || !Charge(size_t(length) * sizeof(ObjectRef))) return false;
    entity->node = _nodeCount++;
    entity->elements.reserve(size_t(length));
    _frames.push_back(Frame{nullptr, nullptr, &entity->elements, entity->node});
    return true;
}

bool GraphBuilder::Resolve(Fixup& fixup) {
    auto found = _index.find(fixup.target);
    if (found == _index.end()) {
        return Fail("reference to missing object " + std::to_string(fixup.target));
    }
    Entity* target = found->second;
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
    ++target->references;
    fixup.resolved = target;
    return true;
}

// The graph must be a DAG of bounded depth: cycles would never be freed, and deep chains would
// exhaust the stack of whoever walks them. Iterative, so hostile chains cannot do that here.
bool GraphBuilder::CheckAcyclic() {
    std::vector<uint32_t> edgeStart(_nodeCount + 1, 0);
    for (const Fixup& f : _fixups) {
        if (f.resolved->node != kNoNode) ++edgeStart[f.owner + 1];
    }
    for (uint32_t n = 0; n < _nodeCount; ++n) edgeStart[n + 1] += edgeStart[n];
    std::vector<uint32_t> edges(edgeStart[_nodeCount]);
    std::vector<uint32_t> fill(edgeStart.begin(), edgeStart.end() - 1);
    for (const Fixup& f : _fixups) {
        if (f.resolved->node != kNoNode) edges[fill[f.owner]++] = f.resolved->node;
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

// A referenced value is moved into its last reference and copied into the others. Value types
// never get here: Resolve() refuses references to them.
bool GraphBuilder::Link(const Fixup& fixup) {
    Entity& target = *fixup.resolved;
    if (target.kind == Kind::Class) {
        if (fixup.member) {
            *fixup.member = target.object;
        } else {
            *fixup.element = target.object;
        }
        return true;
    }
    bool last = --target.references == 0;
    if (!last) {
        size_t copy = target.text.size() + target.ints.size() * sizeof(int32_t) +
                      target.elements.size() * sizeof(ObjectRef);
        if (!Charge(copy)) return false;
    }
    switch (target.kind) {
        case Kind::String:
            *fixup.member = last ? std::move(target.text) : target.text;
            break;
        case Kind::IntArray:
            *fixup.member = last ? std::move(target.ints) : target.ints;
            break;
        default:
            *fixup.member = last ? std::move(target.elements) : target.elements;
            break;
    }
    return true;
}

ObjectRef GraphBuilder::Finish() {
    auto root = _index.find(_rootId);
    if (root == _index.end() || root->second->kind != Kind::Class) {
        return Fail("the root object " + std::to_string(_rootId) + " is missing"), nullptr;
    }
    for (Fixup& f : _fixups) {
        if (!Resolve(f)) return nullptr;
    }
    if (!CheckAcyclic()) return nullptr;
    // Arrays of records are copied by value, so their elements are linked first.
    for (const Fixup& f : _fixups) {
        if (f.resolved->kind != Kind::ObjectArray && !Link(f)) return nullptr;
    }
    for (const Fixup& f : _fixups) {
        if (f.resolved->kind == Kind::ObjectArray && !Link(f)) return nullptr;
    }
    return root->second->object;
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
