/*
 * Builds an AnimatorController from JSON, turning the names that join states, parameters and bones
 * into indexes. ReadController parses the text and runs a Reader, which loads the skeleton, then
 * the parameters, then each layer, because later parts look things up in earlier ones. ExpandSides
 * doubles the "@" entries before states and transitions are read, so the code after it sees plain
 * entries. A failure throws up to ReadController, which turns it into the error text.
 */
#include "engine/animation/controller_reader.h"

#include "engine/animation/data_reader.h"

namespace engine {
namespace {

using animation_data::Node;
using nlohmann::json;

// The order matters: ExpandSides marks the entry made from the second one as right, and ReadState
// then flips its mirroring.
constexpr const char* kSides[] = {"sol", "sag"};

// Works down through nested arrays and objects, changing string values but not member names. With
// "sag", "dive_@" becomes "dive_sag".
void ReplaceSide(json& value, std::string_view side) {
    if (value.is_string()) {
        std::string text = value.get<std::string>();
        for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at)) {
            text.replace(at, 1, side);
        }
        value = text;
    } else if (value.is_array() || value.is_object()) {
        for (auto& item : value) ReplaceSide(item, side);
    }
}

bool HasSide(const Node& node, const char* member) {
    auto found = node.Find(member);
    return found && found->value().is_string() &&
           found->value().get<std::string>().find('@') != std::string::npos;
}

// The entries of an array, each "@" entry doubled into its two sides (the right one marked).
struct Expanded {
    // A copy of its own, since the two sides of one entry need different text.
    json value;
    std::string key;
    bool right = false;
};
// The given member alone decides: an "@" elsewhere in the entry does not double it. An entry at
// states[2] with "@" becomes states[2](sol), then states[2](sag), and these keys go into error
// messages, so a message tells which side failed.
std::vector<Expanded> ExpandSides(const Node& array, const char* member) {
    std::vector<Expanded> out;
    for (size_t i = 0; i < array.size(); ++i) {
        const Node entry = array[i];
        if (!HasSide(entry, member)) {
            out.push_back({entry.value(), entry.key(), false});
            continue;
        }
        for (const char* side : kSides) {
            json copy = entry.value();
            ReplaceSide(copy, side);
            out.push_back({std::move(copy), entry.key() + "(" + side + ")", side == kSides[1]});
        }
    }
    return out;
}

class Reader {
  public:
    // Keeps references to both loaders, so they must outlive the reader.
    Reader(const SkeletonLoader& skeletons, const ClipLoader& clips)
        : _skeletons(skeletons), _clips(clips) {}

    // Good for one call, as the finished controller is moved out of the member at the end.
    AnimatorController Read(const Node& top) {
        const Node skeletonNode = top["skeleton"];
        std::string problem;
        _controller.skeleton = _skeletons(skeletonNode.String(), problem);
        if (!_controller.skeleton) skeletonNode.Fail(problem);
        if (auto parameters = top.Find("parameters")) ReadParameters(*parameters);
        const Node layers = top["layers"];
        if (layers.size() == 0) layers.Fail("needs at least one layer");
        for (size_t i = 0; i < layers.size(); ++i)
            _controller.layers.push_back(ReadLayer(layers[i]));
        return std::move(_controller);
    }

  private:
    // Conditions refer to a parameter by its position in this list, so the list must be complete
    // before the layers are read. Each defaultValue stays 0.
    void ReadParameters(const Node& parameters) {
        for (const auto& [name, value] : parameters.Object().items()) {
            const Node node(value, parameters.key() + "." + name);
            const std::string type = node.String();
            AnimatorParameter parameter{name};
            if (type == "bool") {
                parameter.type = ParameterType::Bool;
            } else if (type == "trigger") {
                parameter.type = ParameterType::Trigger;
            } else if (type == "float") {
                parameter.type = ParameterType::Float;
            } else {
                node.Fail("expected \"bool\", \"trigger\" or \"float\"");
            }
            _controller.parameters.push_back(std::move(parameter));
        }
    }

    AnimatorLayer ReadLayer(const Node& node) {
        AnimatorLayer layer;
        layer.name = node.StringOr("name", "layer");
        layer.weight = node.NumberOr("weight", 1);
        const Node states = node["states"];
        // Names first, so transitions can point forwards.
        const std::vector<Expanded> expanded = ExpandSides(states, "name");
        // Each entry adds exactly one state here, so expanded[i] and layer.states[i] stay in step
        // and the loop below can fill the states by index.
        for (const Expanded& entry : expanded) {
            const Node state(entry.value, entry.key);
            const Node name = state["name"];
            if (layer.FindState(name.String()) >= 0) name.Fail("a second state of this name");
            layer.states.push_back({name.String()});
        }
        if (layer.states.empty()) states.Fail("needs at least one state");
        for (size_t i = 0; i < expanded.size(); ++i) {
            ReadState(Node(expanded[i].value, expanded[i].key), expanded[i].right, layer,
                      layer.states[i]);
        }
        if (auto initial = node.Find("default")) {
            layer.defaultState = layer.FindState(initial->String());
            if (layer.defaultState < 0) initial->Fail("no such state");
        }
        if (auto any = node.Find("anyState")) layer.anyState = ReadTransitions(*any, layer);
        if (auto mask = node.Find("mask")) layer.mask = ReadMask(*mask);
        return layer;
    }

    void ReadState(const Node& node, bool right, const AnimatorLayer& layer, AnimatorState& state) {
        const Node clipNode = node["clip"];
        // The right side flips whatever the entry asks for: "mirror" false gives a plain clip on
        // the left and a mirrored one on the right, and true gives the reverse.
        const bool mirror = node.BoolOr("mirror", false) != right;
        std::string problem;
        state.clip = _clips(clipNode.String(), mirror, _controller.skeleton, problem);
        if (!state.clip) clipNode.Fail(problem);
        state.speed = node.NumberOr("speed", 1);
        state.holdAnyState = node.BoolOr("holdAnyState", false);
        if (auto loop = node.Find("loop"); loop && loop->Bool() != state.clip->loop) {
            // The flag is changed on a copy, because the clip may be shared and other users of it
            // must keep their own flag.
            auto looped = std::make_shared<AnimationClip>(*state.clip);
            looped->loop = loop->Bool();
            state.clip = std::move(looped);
        }
        if (auto transitions = node.Find("transitions")) {
            state.transitions = ReadTransitions(*transitions, layer);
        }
    }

    // Inside a doubled state the "@" of a target has already been replaced, so each side leads to
    // its own side: "dive_@" to "land_@" gives dive_sag to land_sag. From a plain state, a target
    // with "@" yields two transitions, left before right.
    std::vector<StateTransition> ReadTransitions(const Node& array, const AnimatorLayer& layer) {
        std::vector<StateTransition> out;
        for (const Expanded& entry : ExpandSides(array, "to")) {
            const Node node(entry.value, entry.key);
            StateTransition t;
            const Node to = node["to"];
            t.to = layer.FindState(to.String());
            if (t.to < 0) to.Fail("no such state");
            if (auto when = node.Find("when")) {
                for (size_t i = 0; i < when->size(); ++i)
                    t.conditions.push_back(ReadCondition((*when)[i]));
            }
            if (auto exit = node.Find("exitTime")) t.exitTime = exit->Number();
            t.duration = node.NumberOr("duration", t.duration);
            if (t.duration < 0) node["duration"].Fail("must not be negative");
            t.offset = node.NumberOr("offset", 0);
            t.canTransitionToSelf = node.BoolOr("canTransitionToSelf", false);
            // With neither, nothing would say when to take the transition.
            if (t.conditions.empty() && !t.exitTime) node.Fail("needs \"when\" or \"exitTime\"");
            out.push_back(std::move(t));
        }
        return out;
    }

    TransitionCondition ReadCondition(const Node& node) {
        TransitionCondition c;
        if (node.value().is_string()) {
            std::string name = node.String();
            if (name.starts_with('!')) {
                c.mode = ConditionMode::IfNot;
                name.erase(0, 1);
            }
            c.parameter = Parameter(node, name);
            // A bare name only asks whether a flag is set, which gives no threshold to compare a
            // float with.
            if (_controller.parameters[c.parameter].type == ParameterType::Float)
                node.Fail("a float needs \"greater\" or \"less\"");
            return c;
        }
        c.parameter = Parameter(node, node["param"].String());
        if (auto greater = node.Find("greater")) {
            c.mode = ConditionMode::Greater;
            c.threshold = greater->Number();
        } else {
            // Without "greater" the "less" member is required, as operator[] fails when it is
            // missing.
            c.mode = ConditionMode::Less;
            c.threshold = node["less"].Number();
        }
        return c;
    }

    int Parameter(const Node& node, const std::string& name) const {
        const int index = _controller.FindParameter(name);
        if (index < 0) node.Fail("no parameter \"" + name + "\"");
        return index;
    }

    // An empty array gives one zero per bone, so the layer applies to no bone, whereas a layer
    // without "mask" keeps an empty vector, which means every bone.
    std::vector<uint8_t> ReadMask(const Node& array) const {
        const Skeleton& skeleton = *_controller.skeleton;
        std::vector<uint8_t> mask(skeleton.boneCount(), 0);
        for (size_t i = 0; i < array.size(); ++i) {
            const Node entry = array[i];
            const int bone = skeleton.FindBone(entry.String());
            if (bone < 0) entry.Fail("no such bone");
            mask[bone] = 1;
        }
        // Parents come first, so one pass carries a bone's flag down its subtree.
        for (int i = 0; i < skeleton.boneCount(); ++i) {
            const int parent = skeleton.bones()[i].parent;
            if (parent >= 0 && mask[parent]) mask[i] = 1;
        }
        return mask;
    }

    const SkeletonLoader& _skeletons;
    const ClipLoader& _clips;
    AnimatorController _controller;
};

}  // namespace

std::optional<AnimatorController> ReadController(std::string_view text, const std::string& source,
                                                 const SkeletonLoader& skeletons,
                                                 const ClipLoader& clips, std::string& error) {
    try {
        const json parsed = animation_data::Parse(text);
        AnimatorController controller = Reader(skeletons, clips).Read(Node(parsed, ""));
        controller.name = source;
        return controller;
    } catch (const std::exception& e) {
        error = source + ": " + e.what();
        return std::nullopt;
    }
}

}  // namespace engine
