#pragma once
// What a ball's contact with a named collider of the goal does to it. The goal's layout
// (goal_layout.h) gives the names: "collider01"-"collider03", "collider08" and "collider09"
// are the frame, which rings and caps the speed at 10; "collider04"-"collider07" the net's
// back, sides and roof, which soak a shot to 7 and lift a ball low along the ground;
// "collider001" the back ground bar under the net, capped at 8. Any other name caps at 15.

#include <string_view>

namespace engine {
class Rigidbody;
}

struct ContactRule {
    float speedCap = 15;
    bool poleSound = false;    // when faster than kPoleSoundSpeed
    bool liftLowBall = false;  // a ball below kLiftHeight, faster than kLiftSpeed
};

constexpr float kPoleSoundSpeed = 6;
constexpr float kLiftHeight = 0.5f;
constexpr float kLiftSpeed = 1;
constexpr float kLiftVelocity = 1.25f;

ContactRule ContactRuleFor(std::string_view colliderName);

// Lifts, then caps, the body's velocity as the rule says, for a ball at the given height.
// True when the pole sound is due.
bool ApplyContactRule(const ContactRule& rule, engine::Rigidbody& body, float height);
