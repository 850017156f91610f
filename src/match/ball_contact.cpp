/*
 * Looks up how a struck collider treats the ball by its exact name, then reshapes the body's
 * velocity in one read and one write.
 */
#include "match/ball_contact.h"

#include <array>

#include "engine/physics/rigidbody.h"

namespace {

struct NamedRule {
    std::string_view name;
    ContactRule rule;
};

constexpr ContactRule kFrame{10, true, false};
constexpr ContactRule kNet{7, false, true};

constexpr std::array kRules = {
    NamedRule{"collider001", {8, false, false}},
    NamedRule{"collider01", kFrame},
    NamedRule{"collider02", kFrame},
    NamedRule{"collider03", kFrame},
    NamedRule{"collider04", kNet},
    NamedRule{"collider05", kNet},
    NamedRule{"collider06", kNet},
    NamedRule{"collider07", kNet},
    NamedRule{"collider08", kFrame},
    NamedRule{"collider09", kFrame},
};

}  // namespace

ContactRule ContactRuleFor(std::string_view colliderName) {
    for (const NamedRule& r : kRules) {
        if (r.name == colliderName) return r.rule;
    }
    return {};
}

bool ApplyContactRule(const ContactRule& rule, engine::Rigidbody& body, float height) {
    glm::vec3 velocity = body.velocity();
    float speed = glm::length(velocity);
    // Judged on the speed at impact, before the lift and the cap change it.
    const bool pole = rule.poleSound && speed > kPoleSoundSpeed;
    if (rule.liftLowBall && height < kLiftHeight && speed > kLiftSpeed) {
        velocity.y += kLiftVelocity;
        // The lift adds speed, so the cap needs a fresh length: 6.9 along the ground becomes about
        // 7.01 and is now over the net's 7.
        speed = glm::length(velocity);
    }
    // Scaling the whole vector keeps its direction.
    if (speed > rule.speedCap) velocity *= rule.speedCap / speed;
    body.SetVelocity(velocity);
    return pole;
}
