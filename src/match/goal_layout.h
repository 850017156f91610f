#pragma once
// Where the goal's colliders stand, read from "scenes/goal": boxes in the goal's own frame,
// each with the name the ball's contact rules look for (see ball_contact.h).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

enum class GoalPartKind {
    Frame,  // posts, crossbar and side ground bars: the ball rings off them
    Net,    // the net's rigid back, sides and roof, just behind the cloth
    Bar,    // the back ground bar, under the net
};

struct GoalCollider {
    std::string name;
    std::string part;  // what it is, for people
    GoalPartKind kind = GoalPartKind::Frame;
    glm::vec3 center{0};
    glm::vec3 size{0};
    glm::vec3 rotation{0};  // Euler angles, degrees
};

struct GoalLayout {
    // How far the net colliders stand behind the cloth's rest shape.
    float netGap = 0;
    std::vector<GoalCollider> colliders;

    // Null when no collider has the name.
    const GoalCollider* Find(std::string_view name) const;
};

// Nothing (with the reason in error) for text that is not a layout. A collider with a bad
// name, kind or box is left out and noted in error.
std::optional<GoalLayout> ParseGoalLayout(std::string_view text, std::string& error);
// "scenes/goal" from the content; nothing, with a warning, when it is missing or bad.
std::optional<GoalLayout> LoadGoalLayout();
