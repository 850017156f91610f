// The procedural footballer: its mesh and materials, its bones and colliders, and dressing it
// in a kit.

#include <gtest/gtest.h>

#include <string>

#include "content/players/dress_player.h"
#include "content/players/footballer.h"
#include "content/players/footballer_mesh.h"
#include "content/textures/register.h"
#include "engine/animation/animation_library.h"
#include "engine/animation/animator.h"
#include "engine/physics/box_collider.h"

namespace {

using Players::Slot;

// Each test gets its own scene, because googletest builds a fresh fixture per test, so footballers
// made through Make() never meet those of another test. Tests dress a footballer with records from
// MakePlayer() and then read the result back through Mat().
class FootballerTest : public ::testing::Test {
  protected:
    // Runs once before the first test. The dressing tests need uniform and number textures that
    // load, so the generators must be in place before any footballer is dressed.
    static void SetUpTestSuite() { RegisterTextureGenerators(); }

    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. A null
    // footballer is therefore reported here but still handed back to the test.
    engine::Object* Make(Players::Role role = Players::Role::Field) {
        engine::Object* footballer = Players::CreateFootballer(scene, "player", role);
        EXPECT_NE(footballer, nullptr);
        return footballer;
    }
    // Finds the material by slot position in the body renderer's list, not by name. Neither the
    // renderer nor the material is checked for null, so the footballer must have a body. The
    // result refers to the renderer's own material and is good only while that material lives.
    static const engine::Material& Mat(engine::Object* footballer, Slot slot) {
        return *Players::BodyRenderer(footballer)->materials[size_t(Players::SlotIndex(slot))];
    }
    // Only the number varies. Skin and hair are set explicitly so that the colour getters have a
    // record to answer from.
    static std::shared_ptr<Player> MakePlayer(int number) {
        auto player = std::make_shared<Player>();
        player->data = std::make_shared<DataPlayer>();
        player->data->num = number;
        player->data->ten = SkinColor::dark;
        player->data->sac = HairColor::Brown;
        return player;
    }

    engine::Scene scene{"footballer-test"};
};

TEST_F(FootballerTest, BodyMaterialsAreNamedForTheirParts) {
    engine::Object* footballer = Make();
    engine::Object* body = footballer->FindChild("body");
    ASSERT_NE(body, nullptr);
    auto* renderer = body->GetComponent<engine::SkinnedMeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    for (const char* part : {"head", "skin", "hand", "number", "uniform", "hair", "boots"}) {
        EXPECT_NE(renderer->FindMaterial(part), nullptr) << part;
    }
    // Submesh i, material i and kSlotNames[i] must describe the same part, since Mat() relies on
    // that order. The count is asserted first because the loop uses i to index all three lists.
    ASSERT_EQ(renderer->mesh->subMeshCount(), int(Players::kSlotNames.size()));
    for (int i = 0; i < renderer->mesh->subMeshCount(); ++i) {
        EXPECT_GT(renderer->mesh->subMesh(i).indexCount, 0u) << Players::kSlotNames[size_t(i)];
        EXPECT_EQ(renderer->materials[size_t(i)]->name, Players::kSlotNames[size_t(i)]);
    }
}

TEST_F(FootballerTest, EveryVertexHasWeightsOnRealBones) {
    const engine::SkeletonRef skeleton = engine::animations::LoadSkeleton(Players::kSkeletonPath);
    ASSERT_NE(skeleton, nullptr);
    const engine::MeshRef mesh = Players::BuildFootballerMesh(*skeleton);
    ASSERT_TRUE(mesh->skinned());
    for (const engine::SkinWeight& w : mesh->skinWeights()) {
        // The four weights are whole numbers that must add up to exactly 255, the full share, as
        // 200 + 55 + 0 + 0 does. A rounding loss of even one fails.
        EXPECT_EQ(w.weights.x + w.weights.y + w.weights.z + w.weights.w, 255);
        for (int k = 0; k < 4; ++k) {
            // A bone index matters only where its weight is above zero, so unused entries are not
            // checked.
            if (w.weights[k] > 0) {
                EXPECT_LT(w.bones[k], skeleton->boneCount());
            }
        }
    }
    // About a player's height, standing on the ground.
    EXPECT_NEAR(mesh->bounds().min.y, 0, 0.01f);
    // Accepts a top between 1.76 and 1.88.
    EXPECT_NEAR(mesh->bounds().max.y, 1.82f, 0.06f);
}

// A skeleton without the bones the builder needs must still give a mesh object, only with no
// vertices, so callers can use the result without a null check. Here "hips" hangs from bone 0, and
// no bone carries a name such as "pelvis" or "head".
TEST_F(FootballerTest, AnotherSkeletonGivesAnEmptyBody) {
    engine::Skeleton other({{"root"}, {"hips", 0, {0, 1, 0}}});
    EXPECT_EQ(Players::BuildFootballerMesh(other)->vertices().size(), 0u);
}

TEST_F(FootballerTest, TheRigHasTheBonesGameCodeLooksFor) {
    engine::Object* footballer = Make();
    auto* animator = footballer->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    for (const char* bone : {"head", "pelvis", "Hand.L", "Hand.R", "Foot.L", "Foot.R"}) {
        // FindBone gives an index, and 0 is a valid one, so the test is for not negative rather
        // than for non-zero.
        EXPECT_GE(animator->skeleton()->FindBone(bone), 0) << bone;
    }
    for (const char* word : {"UpperArm", "Forearm", "Hand"}) {
        int found = 0;
        for (const engine::Bone& bone : animator->skeleton()->bones()) {
            // Matches the word anywhere in the name and minds case, so "Hand" finds Hand.L and
            // Hand.R. An extra bone with one of these words in its name would raise the count to
            // three and fail.
            if (bone.name.find(word) != std::string::npos) ++found;
        }
        EXPECT_EQ(found, 2) << word;
    }
}

TEST_F(FootballerTest, MainBodyPartsCarryTriggerBoxes) {
    engine::Object* footballer = Make();
    const auto colliders = footballer->GetComponentsInChildren<engine::BoxCollider>();
    // Pins the total, so adding or dropping a box means changing this number. The list below names
    // eleven of the fifteen, taking only one side for thighs, shins, upper arms and forearms.
    EXPECT_EQ(colliders.size(), 15u);
    for (const char* part : {"head", "chest", "pelvis", "Hand.L", "Hand.R", "Foot.L", "Foot.R",
                             "Thigh.L", "Shin.R", "UpperArm.L", "Forearm.R"}) {
        engine::Object* bone = footballer->FindDescendant(part);
        ASSERT_NE(bone, nullptr) << part;
        auto* box = bone->GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr) << part;
        EXPECT_TRUE(box->isTrigger);
    }
}

// A kit as the team record spells it, with the texture and tint that the uniform material should
// end up with.
struct KitCase {
    const char* kit;
    const char* texture;
    glm::vec4 tint;
};

TEST_F(FootballerTest, FieldPlayersWearTheTeamsActiveKit) {
    // A hex kit shares one plain texture and gets its colour from the tint: #FF8000 is 255, 128,
    // 0, so the tint is 1, 128/255, 0. A patterned kit has its colours in its own texture, so its
    // tint stays white.
    const KitCase cases[] = {
        {"#FF8000", "uniforms/duz_1", {1, 128 / 255.0f, 0, 1}},
        {"#0000FF", "uniforms/duz_1", {0, 0, 1, 1}},
        {"stripes_green_yellow", "uniforms/stripes_green_yellow", glm::vec4(1)},
    };
    for (const KitCase& c : cases) {
        for (int active : {1, 2}) {
            engine::Object* footballer = Make();
            // The kit under test goes into the active field and #123456 into the other, so reading
            // the wrong field shows up as a wrong tint.
            DataTeam team;
            (active == 1 ? team.forma1 : team.forma2) = c.kit;
            (active == 1 ? team.forma2 : team.forma1) = "#123456";
            team.activeUniform = active;
            ASSERT_TRUE(Players::DressPlayer(footballer, &team, MakePlayer(9).get(), {}));
            const engine::Material& uniform = Mat(footballer, Slot::Uniform);
            ASSERT_NE(uniform.mainTexture, nullptr) << c.kit;
            EXPECT_EQ(uniform.mainTexture->path, c.texture) << c.kit;
            EXPECT_EQ(uniform.color, c.tint) << c.kit << " kit " << active;
        }
    }
}

TEST_F(FootballerTest, ThePlayersOwnColoursAndNumber) {
    for (int number : {1, 7, 23}) {
        engine::Object* footballer = Make();
        DataTeam team;
        team.forma1 = "#FFFFFF";
        const auto player = MakePlayer(number);
        ASSERT_TRUE(Players::DressPlayer(footballer, &team, player.get(), {}));
        const engine::Material& decal = Mat(footballer, Slot::Number);
        ASSERT_NE(decal.mainTexture, nullptr);
        // The number is written without padding, so 7 must give nums/num7.
        EXPECT_EQ(decal.mainTexture->path, "nums/num" + std::to_string(number));
        EXPECT_EQ(Mat(footballer, Slot::Skin).color, player->GetSkinColor());
        EXPECT_EQ(Mat(footballer, Slot::Head).color, player->GetHeadColor());
        EXPECT_EQ(Mat(footballer, Slot::Hair).color, player->GetHairColor());
        // A field player's hands take the skin colour; the keeper test below expects gloves in the
        // same slot.
        EXPECT_EQ(Mat(footballer, Slot::Hand).color, player->GetSkinColor());
    }
}

TEST_F(FootballerTest, KeepersWearThePlainKitInTheirJerseyColourWithGloves) {
    engine::Object* keeper = Make(Players::Role::Keeper);
    DataTeam team;
    // A striped team kit, so that the plain texture checked below cannot have come from the team's
    // own kit.
    team.forma1 = "stripes_green_yellow";
    const glm::vec4 jersey = Players::KeeperJerseyColor(false, true);
    ASSERT_TRUE(Players::DressPlayer(keeper, &team, MakePlayer(1).get(), {true, jersey}));
    EXPECT_EQ(Mat(keeper, Slot::Uniform).mainTexture->path, Players::kPlainKitTexture);
    EXPECT_EQ(Mat(keeper, Slot::Uniform).color, jersey);
    EXPECT_EQ(Mat(keeper, Slot::Hand).color, Players::kGloveColor);
    // Changing only the first argument must change the jersey colour.
    EXPECT_NE(Players::KeeperJerseyColor(true, true), Players::KeeperJerseyColor(false, true));
}

TEST_F(FootballerTest, MissingRecordsGiveANeutralKit) {
    engine::Object* footballer = Make();
    DataTeam team;
    team.forma1 = "#FF0000";
    auto empty = std::make_shared<Player>();  // no record behind it
    const Player* players[] = {nullptr, empty.get()};
    DataTeam* teams[] = {nullptr, &team};
    // All four pairings of missing and present records go onto the same footballer. Each must
    // succeed, and the number is hidden by an alpha of 0 rather than by removing its material.
    for (const Player* player : players) {
        for (DataTeam* t : teams) {
            ASSERT_TRUE(Players::DressPlayer(footballer, t, player, {}));
            EXPECT_EQ(Mat(footballer, Slot::Number).color.a, 0);
        }
    }
    // The loop's last pass dressed this footballer with a red team, so this also shows that
    // dressing without records puts the neutral colour back.
    Players::DressPlayer(footballer, nullptr, nullptr, {});
    EXPECT_EQ(Mat(footballer, Slot::Uniform).color, Players::kNeutralKitColor);
    // Dressing reports failure only for want of something to dress: a null object here, and an
    // object with no body below.
    EXPECT_FALSE(Players::DressPlayer(nullptr, &team, nullptr, {}));
    EXPECT_FALSE(Players::DressPlayer(scene.CreateObject("no body"), &team, nullptr, {}));
}

}  // namespace
