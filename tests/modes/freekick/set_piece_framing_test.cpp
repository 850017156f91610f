// The free kick's camera as the match places it, from each of the shipped free-kick spots: on
// every frame of its glide the goal mouth, the ball with its ring and the wall stay whole on
// landscape, squarer, portrait and narrow screens.
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/camera.h"
#include "match/ball.h"
#include "match/camera_controller.h"
#include "match/geom.h"
#include "match/goal.h"
#include "match/player_controller.h"
#include "modes/freekick/menu_oyun.h"
#include "stadium/stadium_fixture.h"

namespace stadium_test {
namespace {

constexpr glm::ivec2 kScreens[] = {{1280, 720}, {960, 720}, {720, 1280}, {405, 720}};
constexpr float kHeadHeight = 1.8f;

using Marks = std::vector<std::pair<std::string, glm::vec3>>;

Marks GoalAndBall(const Goal& goal, const glm::vec3& ball) {
    Marks marks = {{"ball", ball + glm::vec3(0, 0.13f, 0)}};
    // The ring round the ball lies 0.3 out on the ground.
    for (const glm::vec3 out : {glm::vec3(0.3f, 0, 0), {-0.3f, 0, 0}, {0, 0, 0.3f}, {0, 0, -0.3f}})
        marks.push_back({"ring", glm::vec3(ball.x, 0, ball.z) + out});
    for (const glm::vec2 post : {goal.left, goal.right}) {
        for (const float height : {0.0f, 2.5f})
            marks.push_back({"goal corner", {post.x, height, post.y}});
    }
    return marks;
}

// The marks outside each screen, as text; empty when all are on all.
std::string OffScreen(const engine::Camera& camera, const Marks& marks) {
    std::ostringstream off;
    for (const glm::ivec2 screen : kScreens) {
        engine::Camera::SetScreenSize(screen);
        for (const auto& [what, mark] : marks) {
            const glm::vec3 at = camera.WorldToScreenPoint(mark);
            if (at.z > 0 && at.x >= 0 && at.x <= screen.x && at.y >= 0 && at.y <= screen.y)
                continue;
            off << " " << screen.x << "x" << screen.y << ": " << what << " at " << at.x << ", "
                << at.y << ";";
        }
    }
    engine::Camera::SetScreenSize({1280, 720});
    return off.str();
}

class SetPieceFraming : public StadiumTest {};

TEST_F(SetPieceFraming, FreeKickGlidesKeepTheGoalMouthTheBallAndTheWallOnScreen) {
    StartMatch(GameMode::freeKick);
    // The user's turn waits as long as it takes.
    Menu_Oyun::current->StopTimer();
    engine::Object* spots = engine::Scenes::Find("shot points");
    ASSERT_NE(spots, nullptr);
    ASSERT_FALSE(spots->children().empty());
    CameraController* camera = CameraController::current;
    for (engine::Object* spot : spots->children()) {
        SCOPED_TRACE(spot->name());
        Ball::current->ResetState(Geom::V2(spot->transform().position()));
        game->PrepareDefencePosition();
        game->PrepareCameraPosition();
        Marks marks = GoalAndBall(*Goal::current, Ball::current->position());
        ASSERT_EQ(game->defencePlayers.size(), 3u);
        for (const PlayerController* wall : game->defencePlayers) {
            marks.push_back({"wall's feet", wall->position()});
            marks.push_back({"wall's head", wall->position() + glm::vec3(0, kHeadHeight, 0)});
        }
        for (int frame = 0; frame < 500; ++frame) {
            const std::string off = OffScreen(*camera->cam, marks);
            EXPECT_EQ(off, "") << "frame " << frame;
            if (!off.empty() || !camera->isMoving()) break;
            loop->RunFrame();
        }
        EXPECT_FALSE(camera->isMoving());
    }
}

}  // namespace
}  // namespace stadium_test
