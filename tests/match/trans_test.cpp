/*
 * Checks the Trans helpers for child search, coordinates, colours, sorting and plane rays, plus
 * the nearest-object pick in Geom. The tests that need objects each build their own Tree, so moves
 * in one don't reach another.
 */
#include "match/trans.h"

#include <gtest/gtest.h>

#include "engine/scene.h"
#include "match/geom.h"

namespace {

struct Tree {
    // root -> a -> a1, root -> b (inactive) -> b1, root -> c
    engine::Scene scene{"trans"};
    engine::Object* root = scene.CreateObject("root");
    engine::Object* a = scene.CreateObject("a", root);
    engine::Object* a1 = scene.CreateObject("a1", a);
    engine::Object* b = scene.CreateObject("b", root);
    engine::Object* b1 = scene.CreateObject("b1", b);
    engine::Object* c = scene.CreateObject("c", root);
    Tree() { b->SetActive(false); }
};

}  // namespace

TEST(Trans, ChildrenInSearchOrderSkipInactiveBranches) {
    Tree t;
    // Depth first with the root at index 0: b is inactive, so b1 is skipped with it, c moves up to
    // index 3 and index 4 is past the end.
    engine::Object* expected[] = {t.root, t.a, t.a1, t.c, nullptr};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Trans::GetChild(*t.root, i), expected[i]) << i;
    EXPECT_EQ(Trans::GetChild(*t.root, -1), nullptr);
    EXPECT_EQ(Trans::GetChild(*t.root, "a1"), t.a1);
    EXPECT_EQ(Trans::GetChild(*t.root, "b1"), nullptr);
    EXPECT_EQ(Trans::GetChild(*t.root, "root"), t.root);
}

TEST(Trans, CoordinatesAndAnglesReplaceOrAppend) {
    Tree t;
    t.root->transform().SetPosition({1, 2, 3});
    Trans::setX(*t.a, 5);
    Trans::setY(*t.a, 1, true);
    // World values: x is replaced by 5, y is the 2 inherited from root plus 1, and z stays at
    // root's 3.
    EXPECT_EQ(t.a->transform().position(), glm::vec3(5, 3, 3));
    Trans::yaw(*t.c, 30);
    Trans::yaw(*t.c, 15, true);
    EXPECT_NEAR(t.c->transform().eulerAngles().y, 45.0f, 1e-3);
}

TEST(Trans, ByteColoursClampEachChannel) {
    EXPECT_EQ(Trans::MakeColor(300, -5, 128, 255), glm::vec4(1, 0, 128 / 255.0f, 1));
    // The packed bytes run alpha, red, green, blue: 0x80 is alpha 128 and 0x10 is blue 16.
    EXPECT_EQ(Trans::MakeColor(0x80FF0010u), glm::vec4(1, 0, 16 / 255.0f, 128 / 255.0f));
    EXPECT_EQ(Trans::MakeColorOne(51, 255), glm::vec4(0.2f, 0.2f, 0.2f, 1));
}

TEST(Trans, SortByDistanceIsStableAndNearestIsEarliest) {
    Tree t;
    t.a->transform().SetPosition({3, 0, 0});
    t.c->transform().SetPosition({0, 9, -3});  // far in 3D, level with a on the ground
    // Placed after its parent a, because moving a later would carry a1 along.
    t.a1->transform().SetPosition({1, 0, 0});
    std::vector<engine::Object*> objects{t.a, t.c, t.a1};
    Trans::Sort(objects, glm::vec3(0.0f));
    EXPECT_EQ(objects, (std::vector<engine::Object*>{t.a1, t.a, t.c}));
    // On the ground a and c are both 3 away, so the stable sort keeps a before c.
    Trans::Sort(objects, glm::vec2(0.0f));
    EXPECT_EQ(objects, (std::vector<engine::Object*>{t.a1, t.a, t.c}));

    t.c->transform().SetPosition({-1, 0, 0});
    std::vector<engine::Object*> tied{t.c, t.a1};
    // Both are 1 away; c wins because it is listed first.
    EXPECT_EQ(Geom::GetNearObj(glm::vec3(0.0f), tied), t.c);
    EXPECT_EQ(Geom::GetNearObj(glm::vec3(0.0f), {}), nullptr);
}

TEST(Trans, RaycastPlaneWithinReach) {
    glm::vec3 point;
    engine::Ray down{{0, 10, 0}, {0, -1, 0}};
    // The ray meets the plane at the origin, 1 from the centre (1, 0, 0) and so within the reach
    // of 2; the centre at x = 5 below is too far.
    EXPECT_TRUE(Trans::RaycastPlane(down, {1, 0, 0}, {0, 1, 0}, 2.0f, point));
    EXPECT_EQ(point, glm::vec3(0, 0, 0));
    EXPECT_FALSE(Trans::RaycastPlane(down, {5, 0, 0}, {0, 1, 0}, 2.0f, point));
    engine::Ray up{{0, 10, 0}, {0, 1, 0}};
    EXPECT_FALSE(Trans::RaycastPlane(up, {0, 0, 0}, {0, 1, 0}, 100.0f, point));
    EXPECT_EQ(point, glm::vec3(0.0f));
}
