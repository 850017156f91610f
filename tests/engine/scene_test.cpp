/*
 * Loads named scenes through a running loop, searches and reparents an object tree, and builds
 * objects from named templates. A scene request is only noted when made and carried out at the end
 * of a frame, so the loading tests run a frame before they look at the result. Their scenes write
 * component callbacks into one shared journal, whose order shows what was torn down and built
 * when. The tree tests need no loop: they build a scene directly and compare the object pointers
 * that lookups return. Refused operations are checked through captured log lines.
 */
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/object_template.h"
#include "engine_fixture.h"

namespace engine::test {
namespace {

// Registers three scene builders, each making one root with a Recorder that journals under the
// scene's name. The builders hold this fixture's address, so every fixture registers them anew and
// a scene must not be built from them after the fixture is gone.
class SceneLoading : public LoopTest {
  protected:
    SceneLoading() {
        for (const char* name : {"pitch", "stand", "menu"}) {
            Scenes::Register(name, [this, name](Scene& s) {
                s.CreateObject(std::string(name) + "-root")->AddComponent<Recorder>(journal, name);
            });
        }
    }

    // Keeps the order of Scenes::loaded(), so comparisons check load order as well as membership.
    static std::vector<std::string> LoadedNames() {
        std::vector<std::string> names;
        for (Scene* scene : Scenes::loaded()) names.push_back(scene->name());
        return names;
    }
};

TEST_F(SceneLoading, AdditiveKeepsOthersSingleReplacesAll) {
    Scenes::Load("pitch");
    // Both requests wait for the same frame end and are carried out in the order made; the other
    // way round, the plain load would replace the stand.
    Scenes::Load("stand", LoadMode::Additive);
    RunFrames(1);
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"pitch", "stand"}));
    // Across scenes in load order.
    ASSERT_NE(Scenes::Find("stand-root"), nullptr);
    EXPECT_EQ(&Scenes::Find("stand-root")->scene(), Scenes::Get("stand"));
    EXPECT_EQ(Scenes::Get("menu"), nullptr);

    // Drops the entries from building and running the first two scenes, leaving those of the
    // switch to the menu.
    journal.clear();
    Scenes::Load("menu");
    RunFrames(1);
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"menu"}));
    EXPECT_EQ(Matching("OnDestroy"), (Journal{"pitch OnDestroy", "stand OnDestroy"}));
    EXPECT_EQ(Scenes::Find("pitch-root"), nullptr);
}

TEST_F(SceneLoading, RequestDuringTheFrameIsCarriedOutAtItsEnd) {
    Scenes::Load("pitch");
    RunFrames(1);
    journal.clear();
    auto* pitch = Scenes::Find("pitch-root")->GetComponent<Recorder>();
    // Asks for the switch in mid-frame. The pitch must still be found right after the call, as its
    // own Update is running. The menu's entry in the journal below also proves that this callback
    // ran.
    pitch->onUpdate = [] {
        Scenes::Load("menu");
        EXPECT_NE(Scenes::Get("pitch"), nullptr);
    };
    RunFrames(1);
    // The pitch finished its frame; the menu was built after it.
    EXPECT_EQ(journal, (Journal{"pitch FixedUpdate", "pitch Update", "pitch LateUpdate",
                                "pitch OnDestroy", "menu Awake"}));
}

TEST_F(SceneLoading, UnknownNameLogsAnErrorAndChangesNothing) {
    Scenes::Load("pitch");
    RunFrames(1);
    // Opened after the good load, so the single line counted below comes from the unknown name.
    log::Capture capture;
    Scenes::Load("nowhere");
    RunFrames(1);
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].level, log::Level::Exception);
    EXPECT_EQ(capture.Count("nowhere"), 1);
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"pitch"}));
}

// A small tree:  team ─┬─ keeper ── gloves
//                      ├─ striker ── boots
//                      └─ keeper (a second, later one)
//                bench ── striker
class Finding : public ::testing::Test {
  protected:
    // Creation order is sibling order, which the lookups below depend on: under team, keeper is
    // child 0, striker 1 and the second keeper 2.
    Finding() {
        team = scene.CreateObject("team");
        keeper = scene.CreateObject("keeper", team);
        gloves = scene.CreateObject("gloves", keeper);
        striker = scene.CreateObject("striker", team);
        boots = scene.CreateObject("boots", striker);
        secondKeeper = scene.CreateObject("keeper", team);
        bench = scene.CreateObject("bench");
        benchStriker = scene.CreateObject("striker", bench);
    }

    Scene scene{"finding"};
    Object *team, *keeper, *gloves, *striker, *boots, *secondKeeper, *bench, *benchStriker;
};

TEST_F(Finding, FirstInOrderDirectAndRecursive) {
    // Two objects share this name; team was created before bench, so its striker is found first.
    EXPECT_EQ(scene.Find("striker"), striker);
    EXPECT_EQ(scene.Find("boots"), boots);
    EXPECT_EQ(scene.Find("nobody"), nullptr);
    EXPECT_EQ(team->FindChild("keeper"), keeper);
    EXPECT_EQ(team->FindChild("gloves"), nullptr);  // a grandchild
    EXPECT_EQ(team->FindDescendant("gloves"), gloves);
    EXPECT_EQ(bench->FindDescendant("striker"), benchStriker);
    EXPECT_EQ(team->GetChild(2), secondKeeper);
    EXPECT_EQ(team->GetChild(3), nullptr);
    EXPECT_EQ(team->GetChild(-1), nullptr);

    // Takes effect for lookups at once, with no frame in between: the gloves go with their parent,
    // and the striker moves up from index 1 to 0.
    Destroy(keeper);
    EXPECT_EQ(scene.Find("keeper"), secondKeeper);
    EXPECT_EQ(scene.Find("gloves"), nullptr);
    EXPECT_EQ(team->GetChild(0), striker);
}

TEST_F(Finding, ParentingRefusesLoopsAndOtherScenes) {
    Scene other("other");
    Object* stranger = other.CreateObject("stranger");
    log::Capture capture;
    // Three refusals, each logging one line and changing nothing: under its own grandchild, under
    // itself, and under an object of another scene.
    team->SetParent(gloves);
    team->SetParent(team);
    stranger->SetParent(team);
    EXPECT_EQ(capture.lines().size(), 3u);
    EXPECT_EQ(team->parent(), nullptr);
    EXPECT_EQ(stranger->parent(), nullptr);

    // A moved object leaves its old parent's list and joins the end of the new one, after the
    // bench's striker. A null parent puts it at the end of the roots in the same way.
    boots->SetParent(bench);
    EXPECT_EQ(striker->childCount(), 0);
    EXPECT_EQ(bench->GetChild(1), boots);
    boots->SetParent(nullptr);
    EXPECT_EQ(scene.roots().back(), boots);
}

TEST_F(Finding, ComponentsInChildrenSelfFirstThenDepthFirst) {
    struct Tag : Component {};
    // Tagged before the gloves on purpose of order: the results below follow the tree, where the
    // keeper's branch comes first, and not the order of adding.
    auto* onBoots = boots->AddComponent<Tag>();
    auto* onGloves = gloves->AddComponent<Tag>();
    EXPECT_EQ(team->GetComponentInChildren<Tag>(), onGloves);
    EXPECT_EQ(team->GetComponentsInChildren<Tag>(), (std::vector<Tag*>{onGloves, onBoots}));
    auto* onTeam = team->AddComponent<Tag>();
    EXPECT_EQ(team->GetComponentInChildren<Tag>(), onTeam);
    EXPECT_EQ(team->GetComponent<Recorder>(), nullptr);
}

TEST(Templates, RegisteredByNameAndInstantiatedAtAPose) {
    Templates::Register("cone", [](Object& root) { root.scene().CreateObject("tip", &root); });
    ASSERT_NE(Templates::Find("cone"), nullptr);
    EXPECT_EQ(Templates::Find("no-such-template"), nullptr);

    Scene scene("templates");
    // A quarter turn about y carries forward from +z to +x, which the check on forward() below
    // expects.
    const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    Object* cone = scene.Instantiate(*Templates::Find("cone"), {44, 0, 0}, turned);
    EXPECT_EQ(cone->name(), "cone");
    ASSERT_NE(cone->FindChild("tip"), nullptr);
    EXPECT_NEAR(glm::length(cone->transform().forward() - glm::vec3(1, 0, 0)), 0, 1e-5f);
    // With no pose given the object stands at the origin.
    EXPECT_EQ(scene.Instantiate(*Templates::Find("cone"))->transform().position(), glm::vec3(0));
}

}  // namespace
}  // namespace engine::test
