#pragma once
// Reading animation data: every failure names the file and the key, so a damaged clip or
// controller can be fixed from the log line alone.

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::animation_data {

// Thrown only inside the readers and caught at their boundary; never leaves them.
class DataError : public std::runtime_error {
  public:
    DataError(const std::string& key, const std::string& problem)
        : std::runtime_error(key.empty() ? problem : key + ": " + problem) {}
};

// A JSON value together with the key path that reached it ("frames[2].Thigh.L").
class Node {
  public:
    Node(const nlohmann::json& value, std::string key) : _value(value), _key(std::move(key)) {}

    const nlohmann::json& value() const { return _value; }
    const std::string& key() const { return _key; }

    Node operator[](std::string_view member) const;  // required member
    std::optional<Node> Find(std::string_view member) const;
    Node operator[](size_t index) const;
    size_t size() const;  // of an array

    [[noreturn]] void Fail(const std::string& problem) const { throw DataError(_key, problem); }

    const nlohmann::json& Object() const;
    const nlohmann::json& Array() const;
    std::string String() const;
    float Number() const;  // finite
    bool Bool() const;

    float NumberOr(std::string_view member, float fallback) const;
    bool BoolOr(std::string_view member, bool fallback) const;
    std::string StringOr(std::string_view member, std::string fallback) const;
    glm::vec3 Vec3() const;
    // Three Euler degrees (z, then x, then y, as transforms use them) or a quaternion w, x, y, z.
    glm::quat Rotation() const;

  private:
    const nlohmann::json& _value;
    std::string _key;
};

// Parses text; a syntax error becomes a DataError at the top key.
nlohmann::json Parse(std::string_view text);

}  // namespace engine::animation_data
