// The stadium scene: its sections filled as the data says, the cheering crowd, the tournament's
// board, and the confetti of the user's goals.
#include "stadium/stadium_scene.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "competition/league.h"
#include "core/settings.h"
#include "data/data_manager.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/object_template.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render_hook.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "match/ball.h"
#include "match/player_controller.h"
#include "math/cosmetic_random.h"
#include "stadium/audience_controller.h"
#include "stadium/crowd.h"
#include "stadium/crowd_batch.h"
#include "stadium/crowd_figure.h"
#include "stadium/live_objects.h"
#include "stadium/stadium_data.h"
#include "stadium_fixture.h"

namespace stadium_test {
namespace {

using Colour = std::tuple<float, float, float>;

// Alpha is dropped, so colours are compared by red, green and blue alone. The tuple also brings an
// ordering, which the sets of colours below need. The floats must match exactly, which holds as
// long as a figure carries its material's colour unchanged.
Colour ColourOf(const glm::vec4& c) {
    return {c.r, c.g, c.b};
}

// Where a section's row lies: its spectators stand on the box's bottom, on its middle line.
struct Row {
    // Points into the section list it was built from, so the loaded stadium data must outlive the
    // row.
    const StadiumSection* section;
    // Indices into a glm::vec3, 0 for x and 2 for z, which lets one formula serve rows running
    // either way.
    int along, across;  // world axes
    float start, direction, length, bottom;

    explicit Row(const StadiumSection& s)
        : section(&s),
          along(s.direction == CrowdDirection::x ? 0 : 2),
          across(s.direction == CrowdDirection::x ? 2 : 0),
          direction(float(s.startDirection)),
          length(glm::length(glm::vec2(s.size.x, s.size.z))),
          bottom(s.position.y - s.size.y / 2) {
        // The box's position is its centre, so the start lies half a length back against the fill
        // direction. With position 10, direction -1 and length 4 the start is 12, and offsets grow
        // towards 8. It is set in the body because it needs the other members first.
        start = s.position[along] - direction * length / 2;
    }

    // How far along the row the point is; negative when it is not on this row.
    float Offset(const glm::vec3& p) const {
        if (std::abs(p[across] - section->position[across]) > 1e-3f) return -1;
        if (std::abs(p.y - bottom) > 1e-3f) return -1;
        const float t = (p[along] - start) * direction;
        // The last spectator's centre may lie beyond the box's end, hence the slack of 2. Within
        // that slack a point can also belong to the block that follows, so the caller has to
        // compare the result with the length.
        return t > -1e-3f && t < length + 2 ? t : -1;
    }
};

TEST_F(StadiumTest, EverySectionOfTheDataIsOneFullRowOfItsFiguresInItsColours) {
    // Set before the load because the mode decides whether a section is filled at all: the target
    // challenge case further down expects an empty row.
    Game::mode = GameMode::penalty;
    LoadStadium();
    const std::optional<StadiumData> data = LoadStadiumData();
    ASSERT_TRUE(data.has_value());
    ASSERT_FALSE(data->sections.empty());
    int sections = 0;
    // Sections are looked for among the scene's roots only, and each comparison adds 0 or 1 to the
    // count.
    for (engine::Object* root : engine::Scenes::Get(kStadiumSceneName)->roots())
        sections += root->GetComponent<Crowd>() != nullptr;
    EXPECT_EQ(size_t(sections), data->sections.size()) << "one box per section and repeat";

    std::vector<Row> rows;
    for (const StadiumSection& s : data->sections) rows.emplace_back(s);
    // One list per row, in the order of the data's sections. Each entry keeps the offset beside
    // the spectator so that the list can be sorted into seating order later.
    std::vector<std::vector<std::pair<float, engine::Object*>>> onRow(rows.size());
    for (engine::Object* spectator : Crowd::spectators()) {
        // Blocks lie end to end: a spectator past one block's end may stand at the next one's
        // start, where he belongs.
        const glm::vec3 at = spectator->transform().position();
        // A spectator may match two rows, once within a block and once in the slack after the
        // block before it. With two blocks of length 10 end to end, offset 10.2 on the first is
        // 0.2 on the second, and the second wins.
        int inside = -1, past = -1;
        for (size_t i = 0; i < rows.size(); ++i) {
            const float t = rows[i].Offset(at);
            if (t < 0) continue;
            int& slot = t < rows[i].length ? inside : past;
            // Two rows claiming the same spectator in the same way would make his place ambiguous,
            // so the test stops there.
            ASSERT_EQ(slot, -1) << spectator->name() << " at " << at.x << ", " << at.z;
            slot = int(i);
        }
        const int row = inside >= 0 ? inside : past;
        // Whoever fits no row stands at the wrong height, off the middle line or too far past an
        // end. The check also protects the conversion to an index below.
        ASSERT_GE(row, 0) << spectator->name() << " at " << at.x << ", " << at.z;
        onRow[size_t(row)].push_back({rows[size_t(row)].Offset(at), spectator});
    }

    // The colours each palette was seen in, and the colours it has.
    std::map<std::vector<std::string>, std::set<Colour>> seen, palette;
    for (size_t i = 0; i < rows.size(); ++i) {
        const StadiumSection& s = *rows[i].section;
        SCOPED_TRACE(s.name);
        // Keyed by the whole list of material names, so sections that share a list pool their
        // spectators. A small section need not show every colour by itself.
        for (const std::string& m : s.mats) palette[s.mats].insert(ColourOf(data->materials.at(m)));
        auto& row = onRow[i];
        ASSERT_FALSE(row.empty());
        // The list of spectators need not follow the row, and the running sum below only works
        // from the start outwards.
        std::sort(row.begin(), row.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        // Side by side from the row's start, each as wide as its figure, until the box is full.
        float used = 0, last = 0;
        for (const auto& [offset, spectator] : row) {
            EXPECT_NE(std::find(s.objects.begin(), s.objects.end(), spectator->name()),
                      s.objects.end())
                << spectator->name();
            const auto* figure = spectator->GetComponent<CrowdFigure>();
            ASSERT_NE(figure, nullptr);
            const glm::vec3 size = figure->mesh->bounds().max - figure->mesh->bounds().min;
            // The width is the horizontal diagonal of the mesh's bounds times the section's scale,
            // the same measure as the row's length.
            last = glm::length(glm::vec2(size.x, size.z)) * s.scale;
            // A figure's centre is half its own width past the end of the one before. For figures
            // 0.8 wide the centres fall at 0.4, 1.2, 2.0 and so on.
            EXPECT_NEAR(offset, used + last / 2, 1e-3f);
            used += last;
            ASSERT_EQ(figure->materials.size(), 1u);
            const Colour colour = ColourOf(figure->materials[0]->color);
            EXPECT_TRUE(palette[s.mats].contains(colour));
            seen[s.mats].insert(colour);
        }
        // Together the two checks fix where filling stops: the row reaches the box's end with its
        // last figure and would not reach it without him.
        EXPECT_GE(used, rows[i].length) << "the row is full";
        EXPECT_LT(used - last, rows[i].length) << "the last one starts inside the box";
    }
    // Drawn at random: with thousands of spectators every colour of a palette turns up.
    EXPECT_EQ(seen, palette);

    // The police are found by name instead of through the spectators' list, and each wears the one
    // material the data gives him.
    for (const StadiumPolice& police : data->police) {
        engine::Object* found = engine::Scenes::Find(police.name);
        ASSERT_NE(found, nullptr) << police.name;
        const auto* figure = found->GetComponent<CrowdFigure>();
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(ColourOf(figure->materials.at(0)->color),
                  ColourOf(data->materials.at(police.mat)));
    }
}

// A section box of the given length along z and spectators of one width, in a scene of their own.
class CrowdSection : public ::testing::Test {
  protected:
    // Registered once for the suite; each case then finds its templates by name. Both sides build
    // the name through the same function, so the text made from a width matches.
    static void SetUpTestSuite() {
        for (float width : {0.8f, 3.5f}) {
            engine::Templates::Register(Fan(width), [width](engine::Object& root) {
                // The footprint's diagonal is the width.
                root.transform().SetLocalScale({width * 0.6f, 1.8f, width * 0.8f});
                static const engine::MeshRef box = engine::meshes::Box();
                root.AddComponent<engine::MeshRenderer>(
                    box, std::vector{std::make_shared<engine::Material>("fan")});
            });
        }
        // A template without a renderer has no mesh to measure, and the second case below expects
        // it to leave the row as if it were not listed.
        engine::Templates::Register("test/bare", [](engine::Object&) {});
    }
    // The mode is static and would otherwise carry over into whichever test runs next.
    ~CrowdSection() override { Game::mode = GameMode::none; }

    static std::string Fan(float width) { return "test/fan " + std::to_string(width); }

    // The row's spectators, once the section has started.
    std::vector<engine::Object*> Fill(float length, std::vector<std::string> templates,
                                      GameMode mode = GameMode::penalty) {
        Game::mode = mode;
        // The builder captures its arguments by value and so does not depend on the caller's
        // variables. Every call registers the scene again under the same name, with the new length
        // and templates.
        engine::Scenes::Register("crowd test", [length, templates](engine::Scene& scene) {
            static const engine::MeshRef box = engine::meshes::Box();
            engine::Object* section = scene.CreateObject("section");
            section->transform().SetPosition({60, 1, 0});
            // With no extent along x, the horizontal diagonal equals the length. The box is 0.1
            // high around y = 1, which puts its bottom at 0.95, and it runs from -length / 2 to
            // length / 2 along z.
            section->transform().SetLocalScale({0, 0.1f, length});
            section->AddComponent<engine::MeshRenderer>(
                box, std::vector{std::make_shared<engine::Material>("box")});
            auto* crowd = section->AddComponent<Crowd>();
            crowd->direction = CrowdDirection::z;
            crowd->lookAngle = -90;
            for (const std::string& name : templates)
                crowd->objects.push_back(engine::Templates::Find(name));
            // Named differently from the template's own "fan" material, so the test can tell that
            // the section's material replaced it.
            crowd->mats = {std::make_shared<engine::Material>("shirt", glm::vec4(1, 0, 0, 1))};
        });
        engine::Scenes::Load("crowd test");
        // A scene loaded again starts on the frame after its load.
        for (int i = 0; i < 2; ++i) loop.RunFrame();
        return Crowd::spectators();
    }

    // On the clock, a frame can end before its tick is due and run none; fixed frames always
    // run one.
    engine::AppLoop loop{FixedFrames()};

  private:
    // Static because it initialises a member while the fixture is still being constructed.
    static engine::LoopSettings FixedFrames() {
        engine::LoopSettings settings;
        // A frame as long as one fixed step makes frames and ticks run one to one.
        settings.fixedFrameDelta = engine::Time::fixedDeltaTime();
        return settings;
    }
};

TEST_F(CrowdSection, ARowEndsWithTheFirstSpectatorPastTheEndUnlessHeOvershootsByTwo) {
    struct Case {
        const char* what;
        float length;
        std::vector<std::string> templates;
        float width;
        GameMode mode;
        size_t count;
        float end;  // where the last one ends, from the section's start
    };
    // Twelve figures of 0.8 reach 9.6, short of 10, so a thirteenth is added and ends at 10.4, an
    // overshoot of 0.4. On a box 1 long, a figure 3.5 wide would overshoot by 2.5, more than the
    // allowed 2, so nobody is placed.
    const Case cases[] = {
        {"10 long, 0.8 wide", 10, {Fan(0.8f)}, 0.8f, GameMode::penalty, 13, 10.4f},
        {"a figure without a renderer",
         10,
         {"test/bare", Fan(0.8f)},
         0.8f,
         GameMode::freeKick,
         13,
         10.4f},
        {"1 long, 3.5 wide", 1, {Fan(3.5f)}, 3.5f, GameMode::penalty, 0, 0},
        {"the target challenge", 10, {Fan(0.8f)}, 0.8f, GameMode::shootout, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<engine::Object*> row = Fill(c.length, c.templates, c.mode);
        ASSERT_EQ(row.size(), c.count);
        // The empty cases are settled by the count; there is no last spectator to measure.
        if (row.empty()) continue;
        float farthest = 0;
        for (engine::Object* fan : row) {
            const glm::vec3 at = fan->transform().position();
            EXPECT_NEAR(at.x, 60, 1e-4f);
            EXPECT_NEAR(at.y, 0.95f, 1e-4f) << "on the box's bottom";
            // Positions are relative to the box's centre, so half the length is added to measure
            // from the row's start. The thirteenth fan stands at z = 5.0, which gives 5.0 + 0.4 +
            // 5 = 10.4.
            farthest = std::max(farthest, at.z + c.width / 2 + c.length / 2);
            EXPECT_EQ(fan->GetComponent<engine::MeshRenderer>()->materials.at(0)->name, "shirt");
        }
        EXPECT_NEAR(farthest, c.end, 1e-3f);
    }
}

// Frames are drawn, somewhere nobody looks.
struct UnseenFrames : engine::RenderHook {
    // Draws nothing. What matters is that the loop has a renderer set: the test after the next one
    // runs without it and expects a crowd that stands still.
    void Render() override {}
};

TEST_F(StadiumTest, TheCrowdCheersWithItsClipsUnlessTheGraphicsAreLow) {
    // The test swaps in settings of its own, so the shared ones are kept and put back at the end.
    const std::shared_ptr<Settings> saved = Settings::current;
    Game::mode = GameMode::penalty;
    // Static, so that the pointer handed to the loop stays valid even when a failed assertion
    // leaves the test early.
    static UnseenFrames drawn;
    loop->SetRenderer(&drawn);
    for (const GraphicLevel level : {GraphicLevel::high, GraphicLevel::low}) {
        SCOPED_TRACE(level == GraphicLevel::low ? "low" : "high");
        // Fresh settings with the level chosen go in before the load, so the crowd is built under
        // them.
        Settings::current = std::make_shared<Settings>();
        Settings::current->graphicLevel = level;
        LoadStadium();
        const std::optional<StadiumData> data = LoadStadiumData();
        ASSERT_TRUE(data.has_value());
        const int clipCount = int(data->clips.size());
        // With a single clip nobody could change to another, and the last check of this test would
        // have no meaning.
        ASSERT_GT(clipCount, 1);

        // The clip each cheering spectator plays now.
        auto playing = [&] {
            // Gives one number per cheering spectator in the order of the spectators' list, so two
            // snapshots can be compared index by index. Clips count from 1, and 0 means that none
            // is playing. Every call also checks that figure and player agree.
            std::vector<int> clips;
            for (engine::Object* spectator : Crowd::spectators()) {
                const auto* player = spectator->GetComponent<engine::Animation>();
                if (!player) continue;
                EXPECT_NE(spectator->GetComponent<AudienceController>(), nullptr);
                EXPECT_EQ(player->clipCount(), clipCount);
                int n = 0;
                for (int i = 1; i <= clipCount; ++i) {
                    if (player->IsPlaying("anim_" + std::to_string(i))) n = i;
                }
                const auto* figure = spectator->GetComponent<CrowdFigure>();
                // The player's names count from 1 and the figure's clips from 0: "anim_3" is clip
                // 2, and a spectator with nothing playing has clip -1.
                EXPECT_EQ(figure->clip(), n - 1) << "the figure moves as its player says";
                EXPECT_EQ(figure->visible(), n > 0);
                clips.push_back(n);
            }
            return clips;
        };
        const std::vector<int> first = playing();
        ASSERT_GT(first.size(), 100u);
        const CrowdBatch* batch = CrowdBatch::Find(*engine::Scenes::Get(kStadiumSceneName));
        ASSERT_NE(batch, nullptr);
        // The crowd's draws: the spectators who never cheer, the police, and the cheering ones
        // unless the graphics are low.
        const std::vector<engine::Object*> spectators = Crowd::spectators();
        // The lack of an animation player is what marks a spectator who never cheers.
        const auto still = std::count_if(
            spectators.begin(), spectators.end(),
            [](engine::Object* s) { return s->GetComponent<engine::Animation>() == nullptr; });
        const int drawnAlways = int(still) + int(data->police.size());
        if (level == GraphicLevel::low) {
            EXPECT_EQ(std::count(first.begin(), first.end(), 0), std::ptrdiff_t(first.size()))
                << "hidden, and none cheers";
            EXPECT_EQ(batch->figureCount(), drawnAlways) << "no cheering one is drawn";
            for (const StadiumPolice& police : data->police)
                EXPECT_NE(engine::Scenes::Find(police.name), nullptr);
            // The remaining checks need playing clips, which low graphics do not have.
            continue;
        }
        EXPECT_EQ(std::count(first.begin(), first.end(), 0), 0) << "every one cheers";
        EXPECT_EQ(batch->figureCount(), drawnAlways + int(first.size())) << "and is drawn";
        // With zero already ruled out, as many distinct numbers as there are clips means that
        // every clip from the first to the last is in use.
        EXPECT_EQ(std::set<int>(first.begin(), first.end()).size(), size_t(clipCount))
            << "each clip is somebody's";
        // Each picks a new clip within 6 s; most of them pick another one.
        RunFor(6);
        const std::vector<int> later = playing();
        ASSERT_EQ(later.size(), first.size());
        size_t changed = 0;
        for (size_t i = 0; i < first.size(); ++i) changed += first[i] != later[i];
        // A random pick may land on the same clip again, so only more than half are required to
        // differ.
        EXPECT_GT(changed, first.size() / 2);
    }
    Settings::current = saved;
    loop->SetRenderer(nullptr);
}

TEST_F(StadiumTest, AnUndrawnCrowdStandsStillAndTakesNoCosmeticNumbers) {
    const std::shared_ptr<Settings> saved = Settings::current;
    Settings::current = std::make_shared<Settings>();
    Settings::current->graphicLevel = GraphicLevel::high;
    Game::mode = GameMode::penalty;
    LoadStadium();
    // Without a crowd the loop below would check nothing and the test would pass for no reason.
    ASSERT_GT(Crowd::spectators().size(), 100u);
    // A copy of the generator's state; drawing a number here instead would itself move the stream
    // on.
    const Geom::Random before = Cosmetic::Stream();
    RunFor(6);
    for (engine::Object* spectator : Crowd::spectators()) {
        const auto* figure = spectator->GetComponent<CrowdFigure>();
        // No renderer was set on the loop, so no clip starts even at high graphics. Low graphics
        // also give clip -1, but there the figure is hidden as well.
        EXPECT_EQ(figure->clip(), -1);
        EXPECT_TRUE(figure->visible()) << "standing, not hidden";
    }
    // The stream goes on where it was: nobody in the stands took a number meanwhile.
    Geom::Random expected = before;
    // Both generators draw one number, and they agree if the shared stream has not moved. The
    // range is wide enough that a chance match is about one in a billion.
    EXPECT_EQ(Cosmetic::Stream().Range(0, 1 << 30), expected.Range(0, 1 << 30));
    Settings::current = saved;
}

TEST_F(StadiumTest, DestroyObjectsClearsTheCrowdAndThePolice) {
    Game::mode = GameMode::penalty;
    LoadStadium();
    // Copied, because the shared list is emptied below while the old pointers are still needed for
    // the check that the objects are gone.
    const std::vector<engine::Object*> spectators = Crowd::spectators();
    ASSERT_GT(spectators.size(), 2u);
    // One has gone some other way already.
    engine::Destroy(spectators[1]);
    loop->RunFrame();
    Crowd::DestroyObjects();
    // The list is empty at once, whereas the objects are checked only after another frame.
    EXPECT_TRUE(Crowd::spectators().empty());
    loop->RunFrame();
    for (engine::Object* spectator : spectators) EXPECT_FALSE(IsLive(spectator));
    for (const char* police : {"police001", "police002", "police003", "police004", "police005"})
        EXPECT_EQ(engine::Scenes::Find(police), nullptr) << police;
    // Again, with nothing left, it is harmless.
    Crowd::DestroyObjects();
    loop->RunFrame();
    // The clearing takes the people away but leaves the stadium's controller in place.
    EXPECT_NE(StadiumController::current, nullptr);
}

engine::TextureRef PanelTexture(int panel) {
    // Boards are children of the stadium's object, named with a single digit after "panel0". A
    // board that is not found gives a null texture.
    engine::Object* board =
        StadiumController::current->object().FindChild("panel0" + std::to_string(panel));
    return board ? board->GetComponent<engine::MeshRenderer>()->materials.at(0)->mainTexture
                 : nullptr;
}

TEST_F(StadiumTest, ThePlaySceneDressesThePitchAndTheFourthBoardOnlyInTournaments) {
    struct Case {
        MatchMode matchMode;
        const char* org;
        const char* board4;
    };
    // The friendly keeps the same organisation as the tournament, which shows that the match mode
    // decides about the fourth board and not the organisation alone.
    for (const Case& c : {Case{MatchMode::tournament, "CL", "textures/adv_cl"},
                          Case{MatchMode::friendly, "CL", "textures/adv_4"},
                          Case{MatchMode::league, "EPL", "textures/adv_4"}}) {
        SCOPED_TRACE(c.board4);
        ASSERT_TRUE(SetupFriendly(kHomeId, kAwayId, true));
        // Assigned after the friendly's setup and before the scene loads, so the scene is dressed
        // for this case's mode.
        Game::matchMode = c.matchMode;
        League::org = DataManager::CreateOrg(c.org);
        ASSERT_NE(League::org, nullptr);
        LoadStadium(kGame1SceneName);
        ASSERT_NE(dynamic_cast<Game1*>(Game::current), nullptr) << "the play scene came on top";
        EXPECT_EQ(PanelTexture(4), engine::resources::LoadTexture(c.board4));
        for (int other : {1, 2, 3, 5, 6}) {
            EXPECT_EQ(PanelTexture(other),
                      engine::resources::LoadTexture("textures/adv_" +
                                                     std::to_string((other - 1) % 4 + 1)))
                << other;
        }
        // Both grass layers get one of their three textures, and the crowd starts its loop.
        const engine::MeshRenderer* pitch = StadiumController::current->terrain;
        ASSERT_NE(pitch, nullptr);
        ASSERT_GE(pitch->materials.size(), 2u);
        for (int layer = 1; layer <= 2; ++layer) {
            // Layers count from 1 in the texture names and from 0 among the materials: layer 2
            // with skin 3 is "textures/grass_2_3" on material 1. Any of the three skins is
            // accepted.
            const engine::TextureRef grass = pitch->materials[size_t(layer - 1)]->mainTexture;
            bool known = false;
            for (int skin = 1; skin <= 3; ++skin) {
                known |= grass ==
                         engine::resources::LoadTexture("textures/grass_" + std::to_string(layer) +
                                                        "_" + std::to_string(skin));
            }
            EXPECT_TRUE(known) << "layer " << layer;
        }
        const auto* crowd = StadiumController::current->GetComponent<engine::AudioSource>();
        ASSERT_NE(crowd, nullptr);
        EXPECT_TRUE(crowd->isPlaying());
        EXPECT_EQ(crowd->playingClip(), StadiumController::current->clipBackground);
    }
    // The organisation is static, so it is cleared for the tests that follow.
    League::org = nullptr;
}

TEST_F(StadiumTest, ConfettiFollowsTheUsersGoalsAndGoesWithTheNextTurnOrByItself) {
    StartMatch(GameMode::penalty);
    StadiumController* stadium = StadiumController::current;
    ASSERT_NE(stadium, nullptr);
    ASSERT_NE(stadium->confettiObj, nullptr);
    EXPECT_EQ(stadium->confetti1(), nullptr);

    // The ball of the user's shot ends in the net.
    auto score = [this] {
        // The goal is staged without a shot: the state says one is under way, the ball is put
        // behind the line, and the area check is called directly. The state has to come first,
        // since the check is meant to end a running shot.
        game->state = ShotState::shooting;
        Ball::current->SetPosition({56, 0.5f, 0});
        game->AreaLoop();
        ASSERT_EQ(game->state, ShotState::goal);
    };
    ASSERT_EQ(game->shooter, Shooter::human);
    score();
    ASSERT_NE(stadium->confetti1(), nullptr);
    ASSERT_NE(stadium->confetti2(), nullptr);
    EXPECT_EQ(stadium->confetti1()->transform().position(), StadiumController::kConfettiPoints[0]);
    EXPECT_EQ(stadium->confetti2()->transform().position(), StadiumController::kConfettiPoints[1]);
    // Kept because the stadium drops its own pointer, and the test must still ask whether this
    // object was removed.
    engine::Object* burst = stadium->confetti1();

    // The next turn, the rival's, sweeps it away; his goal brings none.
    game->DoResetStates();
    // The reset takes effect after a delay, so time has to pass before the turn has changed to the
    // rival and the burst is gone.
    RunFor(1.1f);
    EXPECT_FALSE(IsLive(burst));
    EXPECT_EQ(stadium->confetti1(), nullptr);
    ASSERT_EQ(game->shooter, Shooter::pc);
    score();
    EXPECT_EQ(stadium->confetti1(), nullptr);

    // Left alone, a burst removes itself, and clearing it later is harmless.
    stadium->StartConfetti();
    burst = stadium->confetti1();
    RunFor(7.5f);
    EXPECT_FALSE(IsLive(burst));
    stadium->DestroyConfetti();
    EXPECT_EQ(stadium->confetti1(), nullptr);

    // The user's win brings it at the end of the match, over the crowd's end sound.
    Game::myTeam->score = 2;
    Game::rivalTeam->score = 1;
    game->DoGameEnd();
    EXPECT_NE(stadium->confetti1(), nullptr);
    const auto* crowd = stadium->GetComponent<engine::AudioSource>();
    EXPECT_EQ(crowd->playingClip(), stadium->clipEnd);
}

}  // namespace
}  // namespace stadium_test
