// The stadium's cable camera as the game builds it: hung where its data says on cables that
// stay taut, started by the match intro, sent down by a shot, its eye on the ball.
#include "stadium/robot_cam_rig.h"

#include <vector>

#include "engine/render/line_renderer.h"
#include "match/ball.h"
#include "match/robot_cam.h"
#include "match/scene_points.h"
#include "modes/freekick/menu_oyun_modu.h"
#include "stadium_fixture.h"

namespace stadium_test {
namespace {

// Reads the expected placement from the rig's own data and compares the live rig with it, so the
// tests hold no coordinates of their own for the rest position or the anchors.
class RigInStadium : public StadiumTest {
  protected:
    // Where the data hangs the rig and fixes its cables.
    static std::pair<glm::vec3, std::vector<glm::vec3>> Placement() {
        // A separate local scene keeps the points read here apart from the loaded stadium. The
        // positions are copied out, so nothing returned refers to the scene after it is gone.
        engine::Scene data("robot cam data");
        glm::vec3 rest(0);
        std::vector<glm::vec3> anchors;
        for (engine::Object* root : LoadScenePoints(data, kRobotCamPath)) {
            // Objects are found by name. If one is missing, rest stays at the origin or the
            // anchors stay empty.
            if (root->name() == "robot cam") rest = root->transform().position();
            if (root->name() == "robot cam cables") {
                for (engine::Object* anchor : root->children())
                    anchors.push_back(anchor->transform().position());
            }
        }
        return {rest, anchors};
    }

    static std::vector<engine::LineRenderer*> Cables() {
        engine::Object* cables = engine::Scenes::Find("robot cam cables");
        // A missing cable object gives an empty list, which the caller's size check then reports.
        return cables ? cables->GetComponentsInChildren<engine::LineRenderer>()
                      : std::vector<engine::LineRenderer*>{};
    }

    // How far, in degrees, the eye looks from the point.
    static float EyeOff(const glm::vec3& point) {
        // Needs a current rig with an eye, and a point that is not the eye's own position, since a
        // zero vector cannot be normalised.
        const engine::Transform& eye = *RobotCam::current->eye;
        const glm::vec3 towards = glm::normalize(point - eye.position());
        // The dot product of two unit vectors is the cosine of their angle. Rounding can take it
        // just past 1, where acos gives NaN, hence the clamp. Looking straight at the point gives
        // 0, at right angles to it 90.
        return glm::degrees(std::acos(std::clamp(glm::dot(eye.forward(), towards), -1.0f, 1.0f)));
    }
};

TEST_F(RigInStadium, HangsWhereItsDataSaysOnCablesThatFollowIt) {
    ASSERT_TRUE(SetupFriendly(kHomeId, kAwayId, true));
    LoadStadium(kGame1SceneName);
    RobotCam* rig = RobotCam::current;
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->scene().name(), kStadiumSceneName);
    ASSERT_NE(rig->eye, nullptr);
    EXPECT_EQ(rig->eyeTarget, &Ball::current->transform()) << "the match's ball";
    const auto [rest, anchors] = Placement();
    EXPECT_EQ(rig->position(), rest);
    ASSERT_EQ(anchors.size(), 4u);

    // The fixed end of each cable must equal its anchor, in the same order as in the data, while
    // the other end only has to be within 1 of the rig's position.
    const auto cablesHoldTheRig = [&] {
        const std::vector<engine::LineRenderer*> cables = Cables();
        ASSERT_EQ(cables.size(), anchors.size());
        for (size_t i = 0; i < cables.size(); ++i) {
            ASSERT_EQ(cables[i]->points.size(), 2u);
            EXPECT_EQ(cables[i]->points[0], anchors[i]);
            EXPECT_LT(glm::distance(cables[i]->points[1], rig->position()), 1) << "cable " << i;
        }
    };
    cablesHoldTheRig();
    rig->Play("down2", 1);
    RunFor(2.1f);
    EXPECT_LT(rig->height(), rest.y - 1) << "down2 lowers it";
    // Checked again after the move, as cables laid out only once at the start would pass the first
    // time.
    cablesHoldTheRig();
    for (const char* clip : {"start", "down1", "down2", "up"}) {
        rig->Play(clip, 1);
        EXPECT_TRUE(rig->IsPlaying(clip)) << clip;
    }
}

TEST_F(RigInStadium, TheIntroStartsItAtRestLookingAtTheSpot) {
    ASSERT_TRUE(SetupFriendly(kHomeId, kAwayId, true));
    LoadStadium(kGame1SceneName);
    // The mode screen being hidden means the intro is still on, the only time the expectations
    // below apply.
    ASSERT_FALSE(Menu_OyunModu::current && Menu_OyunModu::current->isVisible()) << "the intro";
    RobotCam* rig = RobotCam::current;
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->lastAnim, "start");
    EXPECT_TRUE(rig->IsPlaying("start"));
    EXPECT_EQ(rig->position(), Placement().first);
    EXPECT_LT(EyeOff({44, 0, 0}), 0.01f);
}

TEST_F(RigInStadium, TheEyeFollowsTheBallInsideTheCameraZone) {
    StartMatch(GameMode::penalty);
    Ball* ball = Ball::current;
    ball->SetPosition({50, 2, 3});
    // Gives the eye 150 frames of 0.02 s to turn before its direction is measured.
    RunFor(3);
    EXPECT_LT(EyeOff({50, 2, 3}), 0.5f);
    // Looked at no higher than 3 m.
    ball->SetPosition({52, 8, -2});
    RunFor(3);
    EXPECT_LT(EyeOff({52, 3, -2}), 0.5f);
    // Out of the zone the eye stays on the last place the ball was seen.
    ball->SetPosition({5, 1, 0});
    RunFor(1);
    // The remembered point is the one with the limited height, (52, 3, -2), and not the ball's
    // real height of 8.
    EXPECT_LT(EyeOff({52, 3, -2}), 0.5f);
}

TEST_F(RigInStadium, TheComputersShotSendsItDownAndTheNextTurnBringsItBack) {
    // The user is the away side here, so the first turn is the computer's.
    StartMatch(GameMode::penalty, false);
    RobotCam* rig = RobotCam::current;
    const glm::vec3 rest = Placement().first;
    // Waits at most 300 frames, 6 s; the limit turns a shot that never comes into a failure below
    // instead of an endless loop.
    for (int i = 0; i < 300 && game->state != ShotState::shooting; ++i) loop->RunFrame();
    ASSERT_EQ(game->state, ShotState::shooting);
    EXPECT_TRUE(rig->lastAnim == "down1" || rig->lastAnim == "down2") << rig->lastAnim;
    RunFor(1);
    EXPECT_LT(rig->height(), rest.y - 0.5f);
    EXPECT_GT(rig->position().x, rest.x) << "towards the goal";
    // Stops on the frame where the start clip begins, so the rig must be back at rest exactly by
    // then, with no time allowed to drift there.
    for (int i = 0; i < 400 && rig->lastAnim != "start"; ++i) loop->RunFrame();
    EXPECT_EQ(rig->lastAnim, "start");
    EXPECT_EQ(rig->position(), rest);
}

}  // namespace
}  // namespace stadium_test
