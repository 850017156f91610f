#pragma once
// The footballer's shape, in metres around the humanoid skeleton's rest pose (standing, arms
// hanging, facing +z). Heights are above the ground unless said otherwise; radii are half
// widths across (x) and deep (z). One place to tune the silhouette.

#include <array>

#include <glm/glm.hpp>

namespace Players::body {

// A horizontal section of a column: its height and its half width and depth.
struct Section {
    float y;
    glm::vec2 radius;
};

constexpr int kSegments = 12;     // around the torso, the head and the shorts
constexpr int kLimbSegments = 8;  // around arms, legs and the neck

// The shirt, collar to hem; the shoulders are the widest.
constexpr std::array<Section, 7> kShirt{{{1.47f, {0.075f, 0.065f}},
                                         {1.44f, {0.17f, 0.10f}},
                                         {1.39f, {0.205f, 0.115f}},
                                         {1.28f, {0.185f, 0.12f}},
                                         {1.14f, {0.16f, 0.11f}},
                                         {1.02f, {0.155f, 0.105f}},
                                         {0.90f, {0.165f, 0.11f}}}};
// Shorts: the seat around the pelvis, then a leg around each thigh.
constexpr std::array<Section, 3> kShortsSeat{
    {{0.99f, {0.16f, 0.105f}}, {0.90f, {0.175f, 0.115f}}, {0.80f, {0.17f, 0.11f}}}};
constexpr std::array<Section, 3> kShortsLeg{
    {{0.90f, {0.09f, 0.095f}}, {0.76f, {0.088f, 0.09f}}, {0.64f, {0.082f, 0.084f}}}};
// Bare leg between the shorts and the socks, the knee at the joint.
constexpr std::array<Section, 3> kKnee{
    {{0.66f, {0.068f, 0.07f}}, {0.48f, {0.055f, 0.058f}}, {0.42f, {0.054f, 0.056f}}}};
// Socks from below the knee to the boot top, with the calf.
constexpr std::array<Section, 4> kSock{{{0.44f, {0.058f, 0.06f}},
                                        {0.33f, {0.062f, 0.066f}},
                                        {0.18f, {0.044f, 0.046f}},
                                        {0.08f, {0.040f, 0.044f}}}};
// Sleeve, bare arm (elbow at the joint) and hand, as heights relative to the shoulder joint.
constexpr std::array<Section, 3> kSleeve{
    {{0.05f, {0.07f, 0.068f}}, {-0.06f, {0.066f, 0.062f}}, {-0.17f, {0.06f, 0.057f}}}};
constexpr std::array<Section, 5> kArm{{{-0.15f, {0.05f, 0.048f}},
                                       {-0.28f, {0.041f, 0.040f}},
                                       {-0.40f, {0.040f, 0.038f}},
                                       {-0.52f, {0.031f, 0.027f}},
                                       {-0.545f, {0.028f, 0.025f}}}};
constexpr std::array<Section, 4> kHand{{{-0.53f, {0.026f, 0.036f}},
                                        {-0.58f, {0.024f, 0.045f}},
                                        {-0.64f, {0.020f, 0.040f}},
                                        {-0.66f, {0.012f, 0.024f}}}};
// Neck from inside the collar to under the chin.
constexpr std::array<Section, 2> kNeck{{{1.45f, {0.052f, 0.05f}}, {1.62f, {0.048f, 0.047f}}}};

// Head: an egg around a centre above the head joint; hair a cap over it.
constexpr glm::vec3 kHeadCentre{0, 0.10f, 0.01f};  // from the head joint
constexpr glm::vec3 kHeadRadius{0.088f, 0.115f, 0.10f};
constexpr float kHairLift = 1.07f;               // cap radius over the head's
constexpr float kHairFrontDepth = 0.40f;         // of the way down from the crown, over the brow
constexpr float kHairBackDepth = 0.62f;          // at the nape
constexpr glm::vec3 kEye{0.032f, 0.11f, 0.09f};  // from the head joint, x either side
constexpr float kEyeRadius = 0.012f;
constexpr glm::vec3 kNose{0, 0.08f, 0.105f};
constexpr float kNoseRadius = 0.015f;

// Boots around the foot joint: heel to toe cap, sole to instep.
constexpr float kBootHeel = -0.06f;   // z behind the ankle
constexpr float kBootToe = 0.20f;     // z in front of the ankle
constexpr float kBootWidth = 0.05f;   // half
constexpr float kBootInstep = 0.10f;  // height at the ankle
constexpr float kBootToeTop = 0.055f;
constexpr float kSole = 0.012f;

// The back number, centred on the spine at this height, this wide and this far off the shirt.
constexpr float kNumberY = 1.24f;
constexpr float kNumberSize = 0.21f;
constexpr float kNumberLift = 0.006f;

// Half widths of the bends at elbows, knees and the waist.
constexpr float kJointBlend = 0.05f;
constexpr float kWaistBlend = 0.07f;

// Shirt texture layout, in pixels of the 256 square.
constexpr float kKitSize = 256;
constexpr float kKitTorso = 192;

// Base skin tone in the head's vertex colours: the head material's colour scales it.
constexpr glm::vec4 kFaceTone{200 / 255.0f, 140 / 255.0f, 115 / 255.0f, 1};
// Hair is darker than its record's colour, which reads as a highlight.
constexpr glm::vec4 kHairTone{0.55f, 0.55f, 0.55f, 1};
constexpr glm::vec4 kEyeColor{0.08f, 0.06f, 0.05f, 1};
constexpr glm::vec4 kBootColor{0.09f, 0.09f, 0.10f, 1};
constexpr glm::vec4 kSoleColor{0.85f, 0.85f, 0.85f, 1};

}  // namespace Players::body

namespace Players::body {

// A box collider on a bone, in the bone's frame (rest rotations are upright).
struct PartCollider {
    const char* bone;
    glm::vec3 center;
    glm::vec3 size;
};

constexpr std::array<PartCollider, 15> kColliders{{
    {"head", {0, 0.10f, 0.01f}, {0.19f, 0.24f, 0.21f}},
    {"chest", {0, 0.09f, 0}, {0.40f, 0.28f, 0.23f}},
    {"pelvis", {0, 0.02f, 0}, {0.34f, 0.22f, 0.23f}},
    {"UpperArm.L", {0, -0.14f, 0}, {0.12f, 0.30f, 0.12f}},
    {"UpperArm.R", {0, -0.14f, 0}, {0.12f, 0.30f, 0.12f}},
    {"Forearm.L", {0, -0.13f, 0}, {0.09f, 0.28f, 0.09f}},
    {"Forearm.R", {0, -0.13f, 0}, {0.09f, 0.28f, 0.09f}},
    {"Hand.L", {0, -0.06f, 0}, {0.06f, 0.14f, 0.10f}},
    {"Hand.R", {0, -0.06f, 0}, {0.06f, 0.14f, 0.10f}},
    {"Thigh.L", {0, -0.21f, 0}, {0.17f, 0.45f, 0.17f}},
    {"Thigh.R", {0, -0.21f, 0}, {0.17f, 0.45f, 0.17f}},
    {"Shin.L", {0, -0.20f, 0}, {0.12f, 0.42f, 0.13f}},
    {"Shin.R", {0, -0.20f, 0}, {0.12f, 0.42f, 0.13f}},
    {"Foot.L", {0, -0.02f, 0.06f}, {0.10f, 0.10f, 0.27f}},
    {"Foot.R", {0, -0.02f, 0.06f}, {0.10f, 0.10f, 0.27f}},
}};

}  // namespace Players::body
