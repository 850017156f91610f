/*
 * Gives checked access to parsed JSON. A Node pairs a value with its key path from the top, and
 * each step down through operator[] or Find extends that path. Accessors test the value's type
 * first and call Fail when it does not fit; the code after such a call relies on Fail not
 * returning. Parse supplies the value that the first Node wraps.
 */
#include "engine/animation/data_reader.h"

#include <cmath>

#include "engine/transform.h"

namespace engine::animation_data {

Node Node::operator[](std::string_view member) const {
    auto found = Find(member);
    if (!found) Fail("missing \"" + std::string(member) + "\"");
    return *found;
}

// An empty result means only that the member is absent; a value that is not an object fails. At
// the top the path is empty, so no dot is put in front: "layers", then "layers[0]", then
// "layers[0].name".
std::optional<Node> Node::Find(std::string_view member) const {
    const auto& object = Object();
    auto it = object.find(member);
    if (it == object.end()) return std::nullopt;
    return Node(*it, _key.empty() ? std::string(member) : _key + "." + std::string(member));
}

Node Node::operator[](size_t index) const {
    const auto& array = Array();
    if (index >= array.size()) Fail("index " + std::to_string(index) + " out of range");
    return Node(array[index], _key + "[" + std::to_string(index) + "]");
}

size_t Node::size() const {
    return Array().size();
}

const nlohmann::json& Node::Object() const {
    if (!_value.is_object()) Fail("expected an object");
    return _value;
}

const nlohmann::json& Node::Array() const {
    if (!_value.is_array()) Fail("expected an array");
    return _value;
}

std::string Node::String() const {
    if (!_value.is_string()) Fail("expected a string");
    return _value.get<std::string>();
}

float Node::Number() const {
    if (!_value.is_number()) Fail("expected a number");
    const double number = _value.get<double>();
    // Checked as a double, before narrowing to float. 1e6 itself still passes.
    if (!std::isfinite(number) || std::abs(number) > 1e6) Fail("number out of range");
    return static_cast<float>(number);
}

bool Node::Bool() const {
    if (!_value.is_boolean()) Fail("expected true or false");
    return _value.get<bool>();
}

// The fallback stands in for a missing member only; one of the wrong type, null included, still
// fails.
float Node::NumberOr(std::string_view member, float fallback) const {
    auto found = Find(member);
    return found ? found->Number() : fallback;
}

bool Node::BoolOr(std::string_view member, bool fallback) const {
    auto found = Find(member);
    return found ? found->Bool() : fallback;
}

std::string Node::StringOr(std::string_view member, std::string fallback) const {
    auto found = Find(member);
    return found ? found->String() : std::move(fallback);
}

glm::vec3 Node::Vec3() const {
    if (!_value.is_array() || _value.size() != 3) Fail("expected 3 numbers");
    return {(*this)[0].Number(), (*this)[1].Number(), (*this)[2].Number()};
}

glm::quat Node::Rotation() const {
    if (_value.is_array() && _value.size() == 3) return EulerToQuat(Vec3());
    if (_value.is_array() && _value.size() == 4) {
        glm::quat q((*this)[0].Number(), (*this)[1].Number(), (*this)[2].Number(),
                    (*this)[3].Number());
        // Normalising divides by the length, so a length near zero is refused. Other lengths are
        // accepted: 2, 0, 0, 0 becomes 1, 0, 0, 0.
        if (glm::length(q) < 1e-4f) Fail("zero quaternion");
        return glm::normalize(q);
    }
    Fail("expected 3 Euler degrees or a quaternion of 4 numbers");
}

nlohmann::json Parse(std::string_view text) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw DataError("(file)", std::string("not valid JSON: ") + e.what());
    }
}

}  // namespace engine::animation_data
