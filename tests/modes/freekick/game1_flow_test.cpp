// Whole matches through the match controller, headless in the stadium, with a user who never
// touches the screen: the sides' turns, the forfeits of the turn timer, the end after five each,
// and a seeded match that the decoration's draws leave alone.
#include "modes/freekick/game1.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/settings.h"
#include "engine/audio/audio_source.h"
#include "engine/render/line_renderer.h"
#include "match/ball.h"
#include "match/cosmetic_random.h"
#include "match/geom_random.h"
#include "match/player_controller.h"
#include "modes/freekick/menu_mac_sonu.h"
#include "modes/freekick/menu_oyun.h"
#include "modes/freekick/menu_oyun_modu.h"
#include "stadium/crowd.h"
#include "stadium/stadium_fixture.h"

namespace stadium_test {
namespace {

struct Turn {
    const Team* side;
    int shooter;  // index in the side
};

class MatchFlow : public StadiumTest {
  protected:
    // Plays until the match ends (or time runs out), noting each turn as it is set up; calls
    // eachTenth, when given, every tenth of a second.
    std::vector<Turn> PlayOut(float seconds, const std::function<void()>& eachTenth = {}) {
        std::vector<Turn> turns;
        const PlayerController* last = nullptr;
        for (float t = 0; t < seconds && !game->isGameEnd; t += 0.1f) {
            if (eachTenth) eachTenth();
            const PlayerController* now = PlayerController::current;
            if (now && now != last) {
                const auto& players = now->team->players;
                turns.push_back({now->team, int(std::find(players.begin(), players.end(), now) -
                                                players.begin())});
            }
            last = now;
            RunFor(0.1f);
        }
        return turns;
    }
};

TEST_F(MatchFlow, TheSidesTakeFiveTurnsEachInTurnAndAFriendlyEndsThere) {
    for (const bool userIsHome : {true, false}) {
        SCOPED_TRACE(userIsHome ? "user at home" : "user away");
        StartMatch(GameMode::penalty, userIsHome);
        const Team* home = Game::homeTeam.get();
        const Team* away = Game::awayTeam.get();
        EXPECT_EQ(game->shooter, userIsHome ? Shooter::human : Shooter::pc)
            << "the home side shoots first";

        const std::vector<Turn> turns = PlayOut(200);
        ASSERT_TRUE(game->isGameEnd) << "after " << turns.size() << " turns";
        ASSERT_EQ(turns.size(), 10u);
        for (size_t i = 0; i < turns.size(); ++i) {
            EXPECT_EQ(turns[i].side, i % 2 == 0 ? home : away) << "turn " << i;
            EXPECT_EQ(turns[i].shooter, int(i / 2)) << "turn " << i;
        }
        EXPECT_EQ(home->shotCount, 5);
        EXPECT_EQ(away->shotCount, 5);
        // The user never shot: his side's five turns ran out and count as shots, none scored.
        EXPECT_EQ(Game::myTeam->score, 0);
        for (const PlayerController* shooter : Game::myTeam->players) {
            EXPECT_EQ(shooter->shot, 1);
            EXPECT_EQ(shooter->score, 0);
        }
        ASSERT_NE(Menu_MacSonu::current, nullptr);
        EXPECT_TRUE(Menu_MacSonu::current->isVisible());
        EXPECT_FALSE(Menu_Oyun::current->isVisible());
        EXPECT_FALSE(Menu_Oyun::current->timerIsActive());
        // No win for the user, no confetti; the crowd's end sound.
        EXPECT_EQ(StadiumController::current->confetti1(), nullptr);
        EXPECT_EQ(StadiumController::current->GetComponent<engine::AudioSource>()->playingClip(),
                  StadiumController::current->clipEnd);

        // Nothing more happens once it is over.
        RunFor(10);
        EXPECT_EQ(home->shotCount, 5);
        EXPECT_EQ(away->shotCount, 5);
    }
}

TEST_F(MatchFlow, AUserTurnRunsOutAtItsTimeAndCountsAsAShot) {
    struct Case {
        GameMode mode;
        float turnTime;
    };
    for (const Case& c :
         {Case{GameMode::penalty, 8}, Case{GameMode::freeKick, 8}, Case{GameMode::dribbling, 10}}) {
        SCOPED_TRACE(int(c.mode));
        StartMatch(c.mode);
        PlayerController* shooter = PlayerController::current;
        ASSERT_EQ(shooter->team, Game::myTeam.get());
        RunFor(c.turnTime - 0.2f);
        EXPECT_EQ(Game::myTeam->shotCount, 0);
        EXPECT_TRUE(Menu_Oyun::current->timerIsActive());
        RunFor(0.4f);
        EXPECT_EQ(Game::myTeam->shotCount, 1);
        EXPECT_EQ(shooter->shot, 1);
        EXPECT_EQ(game->state, ShotState::none);
        EXPECT_FALSE(Menu_Oyun::current->timerIsActive());
        EXPECT_EQ(PlayerController::current, shooter) << "until the screen is covered";
        RunFor(1.1f);
        ASSERT_NE(PlayerController::current, nullptr);
        EXPECT_EQ(PlayerController::current->team, Game::rivalTeam.get());
        EXPECT_EQ(Game::myTeam->shotCount, 1) << "counted once";
    }
}

bool AreaIsRed(const Game1& game) {
    const auto lines = game.dribblingArea->owner().GetComponentsInChildren<engine::LineRenderer>();
    EXPECT_FALSE(lines.empty());
    return !lines.empty() && lines.front()->color == glm::vec4(1, 0, 0, 1);
}

TEST_F(MatchFlow, ADribbleLeavingTheAreaForfeitsTheTurnOnlyOnceTheBallWasTouched) {
    StartMatch(GameMode::dribbling);
    ASSERT_EQ(game->shooter, Shooter::human);
    ASSERT_EQ(game->state, ShotState::begin);
    ASSERT_NE(game->dribblingArea, nullptr);
    EXPECT_FALSE(AreaIsRed(*game));
    const glm::vec3 outside{20, Ball::current->position().y, 0};
    ASSERT_FALSE(game->dribblingAreaPolygon().In(outside));

    Ball::current->SetPosition(outside);
    RunFor(0.2f);
    EXPECT_EQ(Game::myTeam->shotCount, 0) << "not touched yet";
    EXPECT_EQ(game->state, ShotState::begin);

    game->OnTouchStart(BallTouchAction::touch);
    loop->RunFrame();
    EXPECT_EQ(Game::myTeam->shotCount, 1);
    EXPECT_EQ(game->state, ShotState::none);
    EXPECT_TRUE(AreaIsRed(*game));
    RunFor(1.1f);
    EXPECT_EQ(PlayerController::current->team, Game::rivalTeam.get());
    EXPECT_EQ(Game::myTeam->shotCount, 1) << "counted once";
    EXPECT_FALSE(AreaIsRed(*game)) << "the next turn's area";
}

TEST_F(MatchFlow, ReplayPlaysTheSameMatchAgainFromItsStart) {
    StartMatch(GameMode::penalty);
    const DataMatchPtr match = Game::match;
    RunFor(9.2f);
    ASSERT_EQ(Game::homeTeam->shotCount, 1);
    game->DoGameEnd();
    ASSERT_TRUE(Menu_MacSonu::current->isVisible());

    Menu_MacSonu::current->Again_Click();
    for (int i = 0; i < 500 && !(Menu_OyunModu::current && Menu_OyunModu::current->isVisible());
         ++i) {
        loop->RunFrame();
    }
    ASSERT_TRUE(Menu_OyunModu::current && Menu_OyunModu::current->isVisible())
        << "the stadium, the intro and the mode choice again";
    game = dynamic_cast<Game1*>(Game::current);
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(game->isGameEnd);
    EXPECT_EQ(Game::match, match);
    EXPECT_EQ(match->durum, 0) << "nothing recorded";
    Menu_OyunModu::current->SetGameModeAndStart(GameMode::freeKick);
    RunFor(1.1f);
    EXPECT_EQ(Game::homeTeam->shotCount, 0);
    EXPECT_EQ(Game::awayTeam->shotCount, 0);
    ASSERT_NE(PlayerController::current, nullptr);
    EXPECT_EQ(PlayerController::current, Game::homeTeam->players.front());
    EXPECT_EQ(game->shooter, Shooter::human);
    EXPECT_EQ(Game::mode, GameMode::freeKick);
}

// What a seeded match leaves behind: the ball every tenth of a second, the score, and where the
// logic stream has got to.
struct SeededOutcome {
    std::vector<std::array<float, 3>> ball;
    int homeGoals = 0, awayGoals = 0;
    int nextLogicDraw = 0;
};

TEST_F(MatchFlow, ASeededMatchIsTheSameWhateverTheDecorationDraws) {
    struct Case {
        const char* name;
        GraphicLevel graphics;  // low: the crowd stands still and draws nothing
        uint32_t cosmeticSeed;  // another crowd: other figures, another count of them
        bool halfTheSections;   // a smaller crowd
        int drawsEachTenth;     // from the cosmetic stream, as more decoration would
    };
    const std::shared_ptr<Settings> saved = Settings::current;
    std::optional<SeededOutcome> first;
    size_t shippedCrowd = 0;
    for (const Case& c : {Case{"as shipped", GraphicLevel::high, 1, false, 0},
                          Case{"low graphics", GraphicLevel::low, 1, false, 0},
                          Case{"another crowd", GraphicLevel::high, 2, false, 0},
                          Case{"a smaller crowd", GraphicLevel::high, 1, true, 0},
                          Case{"more decoration", GraphicLevel::high, 1, false, 5}}) {
        SCOPED_TRACE(c.name);
        Settings::current = std::make_shared<Settings>();
        Settings::current->graphicLevel = c.graphics;
        engine::Scenes::Register(kStadiumSceneName, [&c](engine::Scene& scene) {
            BuildStadiumScene(scene);
            if (!c.halfTheSections) return;
            // Before they fill, on the first frame.
            bool drop = false;
            for (engine::Object* root : scene.roots()) {
                if (root->GetComponent<Crowd>() && (drop = !drop)) engine::Destroy(root);
            }
        });
        Geom::Seed(2024);
        Cosmetic::Seed(c.cosmeticSeed);
        StartMatch(GameMode::freeKick);
        if (!first) shippedCrowd = Crowd::spectators().size();
        if (c.halfTheSections) {
            EXPECT_LT(Crowd::spectators().size(), shippedCrowd * 3 / 4);
        }
        SeededOutcome outcome;
        PlayOut(200, [&] {
            for (int i = 0; i < c.drawsEachTenth; ++i) Cosmetic::Randomize(0, 1000);
            const glm::vec3 p = Ball::current ? Ball::current->position() : glm::vec3(0);
            outcome.ball.push_back({p.x, p.y, p.z});
        });
        ASSERT_TRUE(game->isGameEnd);
        outcome.homeGoals = Game::homeTeam->score;
        outcome.awayGoals = Game::awayTeam->score;
        outcome.nextLogicDraw = Geom::Randomize(0, 1 << 30);
        if (!first) {
            first = outcome;
            continue;
        }
        ASSERT_EQ(outcome.ball.size(), first->ball.size()) << "the match took as long";
        const auto differs =
            std::mismatch(outcome.ball.begin(), outcome.ball.end(), first->ball.begin()).first;
        EXPECT_TRUE(differs == outcome.ball.end())
            << "the ball went elsewhere after " << (differs - outcome.ball.begin()) * 0.1f << " s";
        EXPECT_EQ(outcome.homeGoals, first->homeGoals);
        EXPECT_EQ(outcome.awayGoals, first->awayGoals);
        EXPECT_EQ(outcome.nextLogicDraw, first->nextLogicDraw) << "as many logic draws";
    }
    Settings::current = saved;
}

}  // namespace
}  // namespace stadium_test
