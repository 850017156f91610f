/*
 * Builds the player's body around the joints of a skeleton's rest pose as one skinned mesh. Simple
 * shapes are made in model space and appended to a shared SkinnedMeshData, along with the rule
 * that ties their vertices to bones. The leg, arm and head helpers add only the pieces of the slot
 * they are given, so the order of calls and marks in BuildFootballerMesh decides which sub-mesh a
 * piece lands in. One Rig serves all the lookups and remembers a failure until the end, when the
 * result is dropped for an empty mesh.
 */
#include "content/players/footballer_mesh.h"

#include <string>

#include "content/players/skinned_builder.h"
#include "engine/render/shader.h"

namespace Players {
namespace {

namespace b = body;

constexpr glm::vec4 kWhite{1};

// The humanoid's bones by name, with their rest positions in model space.
struct Rig {
    const engine::Skeleton& skeleton;
    // Cleared by a failed lookup and never set again, so one test after all the building covers
    // every bone asked for.
    bool complete = true;

    // A missing bone comes back negative. Joint, Rigid and Blend all accept that, so building can
    // run on and be judged once at the end.
    int Bone(const std::string& name) {
        const int bone = skeleton.FindBone(name);
        if (bone < 0) complete = false;
        return bone;
    }
    glm::vec3 Joint(int bone) const {
        if (bone < 0) return glm::vec3(0);
        // The inverse bind matrix takes model space to bone space, so the translation column of
        // its inverse is the bone's origin in model space.
        return glm::vec3(glm::inverse(skeleton.inverseBind()[static_cast<size_t>(bone)])[3]);
    }
};

// The section list moved to start at a height (for the sections given relative to a joint).
template <size_t N>
std::array<b::Section, N> Raised(const std::array<b::Section, N>& sections, float y) {
    std::array<b::Section, N> out = sections;
    for (b::Section& s : out) s.y += y;
    return out;
}

glm::vec2 KitUv(float x, float y) {
    return {x / b::kKitSize, y / b::kKitSize};
}

// Round the torso from the -x side: front 0..128 seen from the front, back 128..256 seen from
// behind, so the pattern runs on at the side seams.
glm::vec2 ShirtUv(float around, float down) {
    // The kit size cancels out across, so u is simply around. Down stops at kKitTorso, because the
    // sleeves use the texture from there on.
    return KitUv(around * b::kKitSize, down * b::kKitTorso);
}

void AddTorso(SkinnedMeshData& mesh, Rig& rig) {
    const int pelvis = rig.Bone("pelvis"), spine = rig.Bone("spine"), chest = rig.Bone("chest");
    const glm::vec3 waist = rig.Joint(spine), ribs = rig.Joint(chest);
    // The two blends hand over halfway between the joints. Both give the spine alone there as long
    // as kWaistBlend is at most half the height from waist to ribs; a wider blend would make the
    // weights jump at split.
    const float split = (waist.y + ribs.y) * 0.5f;
    const Weighting lower = Blend(pelvis, spine, waist, {0, 1, 0}, b::kWaistBlend);
    const Weighting upper = Blend(spine, chest, ribs, {0, 1, 0}, b::kWaistBlend);
    const Weighting torso = [=](const glm::vec3& p) { return p.y < split ? lower(p) : upper(p); };

    mesh.MarkSubMesh();  // number
    Meshes::MeshData number;
    // Just behind the shirt's fourth section, whose radius.y is its reach at the middle of the
    // back, so the flat decal does not lie in the cloth.
    const float back = -b::kShirt[3].radius.y - b::kNumberLift;
    const float h = b::kNumberSize * 0.5f;
    // Corners in AddQuad's order as seen from behind the player.
    number.AddQuad({glm::vec3(-h, b::kNumberY - h, back), glm::vec3(-h, b::kNumberY + h, back),
                    glm::vec3(h, b::kNumberY + h, back), glm::vec3(h, b::kNumberY - h, back)},
                   kWhite);
    mesh.Add(number, torso);
    mesh.MarkSubMesh();  // uniform
    mesh.Add(Column(b::kShirt, glm::vec3(0), b::kSegments, kWhite, ShirtUv, true, false), torso);
    for (const char* side : {".L", ".R"}) {
        const int arm = rig.Bone(std::string("UpperArm") + side);
        const glm::vec3 shoulder = rig.Joint(arm);
        // The player's right sleeve (at -x, facing +z) is the texture's left half.
        const float half = shoulder.x < 0 ? 0 : 128;
        const ColumnUv sleeveUv = [half](float around, float down) {
            // For the sleeve at +x, around 0.5 gives 128 + 64 = 192 across, and down runs from
            // kKitTorso to kKitSize.
            return KitUv(half + around * 128, b::kKitTorso + down * (b::kKitSize - b::kKitTorso));
        };
        mesh.Add(Column(Raised(b::kSleeve, shoulder.y), shoulder, b::kLimbSegments, kWhite,
                        sleeveUv, true, false),
                 Rigid(arm));
    }
}

void AddLegs(SkinnedMeshData& mesh, Rig& rig, Slot slot) {
    const int pelvis = rig.Bone("pelvis");
    for (const char* side : {".L", ".R"}) {
        const int thigh = rig.Bone(std::string("Thigh") + side);
        const int shin = rig.Bone(std::string("Shin") + side);
        const int foot = rig.Bone(std::string("Foot") + side);
        const int toe = rig.Bone(std::string("Toe") + side);
        const glm::vec3 hip = rig.Joint(thigh), knee = rig.Joint(shin), ankle = rig.Joint(foot);
        // The axis points down, so the thigh holds what is above the knee and the shin what is
        // below. Knee skin and socks share this rule and bend together.
        const Weighting bend = Blend(thigh, shin, knee, {0, -1, 0}, b::kJointBlend);
        switch (slot) {
            case Slot::Shorts:
                // The top of the leg stays with the pelvis, as the seat does, and the cloth below
                // the hip swings with the thigh.
                mesh.Add(Column(b::kShortsLeg, hip, b::kLimbSegments, kWhite),
                         Blend(pelvis, thigh, hip, {0, -1, 0}, b::kJointBlend));
                break;
            case Slot::Skin:
                mesh.Add(Column(b::kKnee, knee, b::kLimbSegments, kWhite), bend);
                break;
            case Slot::Socks:
                mesh.Add(Column(b::kSock, knee, b::kLimbSegments, kWhite), bend);
                break;
            case Slot::Boots: {
                Meshes::MeshData boot;
                const float x0 = ankle.x - b::kBootWidth, x1 = ankle.x + b::kBootWidth;
                const float heel = ankle.z + b::kBootHeel, tip = ankle.z + b::kBootToe;
                boot.AddHexahedron(
                    {glm::vec3(x0, b::kSole, heel), glm::vec3(x0, b::kSole, tip),
                     glm::vec3(x1, b::kSole, tip), glm::vec3(x1, b::kSole, heel),
                     glm::vec3(x0, b::kBootInstep, heel), glm::vec3(x0, b::kBootToeTop, tip),
                     glm::vec3(x1, b::kBootToeTop, tip), glm::vec3(x1, b::kBootInstep, heel)},
                    b::kBootColor);
                boot.AddBox({x0, 0, heel}, {x1, b::kSole, tip}, b::kSoleColor);
                mesh.Add(boot, Blend(foot, toe, rig.Joint(toe), {0, 0, 1}, b::kJointBlend));
                break;
            }
            default:
                break;
        }
    }
    if (slot == Slot::Shorts) {
        mesh.Add(Column(b::kShortsSeat, glm::vec3(0), b::kSegments, kWhite, nullptr, true, true),
                 Rigid(pelvis));
    }
}

void AddArms(SkinnedMeshData& mesh, Rig& rig, Slot slot) {
    for (const char* side : {".L", ".R"}) {
        const int upper = rig.Bone(std::string("UpperArm") + side);
        const int fore = rig.Bone(std::string("Forearm") + side);
        const int hand = rig.Bone(std::string("Hand") + side);
        const glm::vec3 shoulder = rig.Joint(upper);
        if (slot == Slot::Skin) {
            // Sections are heights relative to the shoulder and the tube runs straight down from
            // it, which fits a rest pose with hanging arms.
            mesh.Add(Column(Raised(b::kArm, shoulder.y), shoulder, b::kLimbSegments, kWhite),
                     Blend(upper, fore, rig.Joint(fore), {0, -1, 0}, b::kJointBlend));
        } else {
            mesh.Add(Column(Raised(b::kHand, shoulder.y), shoulder, b::kLimbSegments, kWhite,
                            nullptr, false, true),
                     Rigid(hand));
        }
    }
}

void AddHead(SkinnedMeshData& mesh, Rig& rig, Slot slot) {
    const int head = rig.Bone("head");
    const glm::vec3 joint = rig.Joint(head);
    const glm::vec3 centre = joint + b::kHeadCentre;
    if (slot == Slot::Head) {
        Meshes::MeshData face = Egg(centre, b::kHeadRadius, b::kSegments, 8, b::kFaceTone);
        for (float x : {-b::kEye.x, b::kEye.x}) {
            face.AddSphere(joint + glm::vec3(x, b::kEye.y, b::kEye.z), b::kEyeRadius, 6, 4,
                           b::kEyeColor);
        }
        face.AddSphere(joint + b::kNose, b::kNoseRadius, 6, 4, b::kFaceTone);
        for (float x : {-b::kHeadRadius.x, b::kHeadRadius.x}) {
            face.AddSphere(centre + glm::vec3(x, 0, -0.01f), 0.02f, 6, 4, b::kFaceTone);
        }
        mesh.Add(face, Rigid(head));
    } else {
        // Low over the brow, down to the nape behind: 0.25 round is the face, 0.75 the back.
        const auto depth = [](float around) {
            // The cosine is 1 at the face, -1 at the back and 0 at the sides, giving shares of 1,
            // 0 and 0.5, so the hairline slides smoothly between the two depths.
            const float toFront = 0.5f + 0.5f * std::cos((around - 0.25f) * 6.2831853f);
            return b::kHairBackDepth + (b::kHairFrontDepth - b::kHairBackDepth) * toFront;
        };
        mesh.Add(Egg(centre, b::kHeadRadius * b::kHairLift, b::kSegments, 6, b::kHairTone, depth),
                 Rigid(head));
    }
}

}  // namespace

engine::MeshRef BuildFootballerMesh(const engine::Skeleton& skeleton) {
    Rig rig{skeleton};
    SkinnedMeshData mesh;
    const int neck = rig.Bone("neck"), head = rig.Bone("head");

    // Sub-mesh k lies between marks k - 1 and k: the head needs none.
    AddHead(mesh, rig, Slot::Head);
    mesh.MarkSubMesh();  // skin
    AddArms(mesh, rig, Slot::Skin);
    AddLegs(mesh, rig, Slot::Skin);
    mesh.Add(Column(b::kNeck, glm::vec3(0), b::kLimbSegments, kWhite),
             Blend(neck, head, rig.Joint(head), {0, 1, 0}, b::kJointBlend));
    mesh.MarkSubMesh();  // hand
    AddArms(mesh, rig, Slot::Hand);
    // AddTorso sets a mark before each of its two slots. One more mark here would shift all later
    // sub-meshes away from their material names.
    AddTorso(mesh, rig);  // number, then uniform
    mesh.MarkSubMesh();   // hair
    AddHead(mesh, rig, Slot::Hair);
    for (Slot slot : {Slot::Shorts, Slot::Socks, Slot::Boots}) {
        mesh.MarkSubMesh();
        AddLegs(mesh, rig, slot);
    }
    // Tested last because the helpers look up their bones as they build. A skeleton with too many
    // bones is refused too, whether or not the body uses them.
    if (!rig.complete || skeleton.boneCount() > engine::kMaxSkinBones) {
        return Meshes::EmptyMesh("footballer");
    }
    return mesh.ToMesh("footballer");
}

}  // namespace Players
