/*
 * Checks how RealTimeZone turns the marker objects beneath it into a drawn outline and into an
 * Area2D polygon. BuildZone creates the markers and then the zone, and the tests move, hide, nest
 * or deactivate markers and read the result. The line is redrawn as frames run, so a change to a
 * marker needs a frame before Line shows it, while GetArea reads the markers when it is called.
 */
#include "match/real_time_zone.h"

#include <gtest/gtest.h>

#include <vector>

#include "body_test_support.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace {

class Zone : public body_test::SceneLoop {
  protected:
    RealTimeZone* zone = nullptr;
    // Kept in the order of the corners, so markers[i] belongs to point i of the line as long as
    // none is nested or inactive.
    std::vector<engine::Object*> markers;

    // Markers at the ground points, each with a sprite.
    void BuildZone(const std::vector<glm::vec2>& corners) {
        Build([&](engine::Scene& s) {
            engine::Object* o = s.CreateObject("zone test");
            for (glm::vec2 c : corners) {
                engine::Object* m = s.CreateObject("point", o);
                // The corner's second number becomes world z; the markers lie on the ground at
                // height 0.
                m->transform().SetPosition({c.x, 0, c.y});
                m->AddComponent<engine::SpriteRenderer>();
                markers.push_back(m);
            }
            // Added after its markers, so they are already there when the zone starts. The line
            // can be checked as soon as Build returns.
            zone = o->AddComponent<RealTimeZone>();
            zone->level = 2;
        });
    }
    const std::vector<glm::vec3>& Line() const {
        return zone->GetComponent<engine::LineRenderer>()->points;
    }
};

TEST_F(Zone, TwoMarkersDrawAnOpenLine) {
    BuildZone({{1, 1}, {3, 1}});
    ASSERT_EQ(Line().size(), 2u);
    EXPECT_EQ(Line()[1], glm::vec3(3, 0, 1));
}

class Outline : public Zone, public ::testing::WithParamInterface<int> {};

TEST_P(Outline, ThreeOrMoreMarkersCloseIt) {
    const int n = GetParam();
    std::vector<glm::vec2> corners;
    // The corners follow a parabola, (1, 1), (2, 2), (3, 5) and so on, so no two are equal. The
    // last point can match the first only if the zone repeated it: three markers give four points.
    for (int i = 0; i < n; ++i) corners.push_back({float(i) + 1, float(i * i) + 1});
    BuildZone(corners);
    ASSERT_EQ(Line().size(), size_t(n) + 1);
    EXPECT_EQ(Line().back(), Line().front());
}

INSTANTIATE_TEST_SUITE_P(Zone, Outline, ::testing::Values(3, 4, 6));

TEST_F(Zone, TheLineFollowsAMovedMarker) {
    BuildZone({{1, 1}, {3, 1}, {3, 4}});
    markers[2]->transform().SetPosition({5, 0, 4});
    RunFrames(1);
    EXPECT_EQ(Line()[2], glm::vec3(5, 0, 4));
}

TEST_F(Zone, AHiddenZoneHidesItsLineAndMarkersAndStopsRedrawing) {
    BuildZone({{1, 1}, {3, 1}, {3, 4}});
    zone->visible = false;
    // Moved while hidden: the line must keep the old corner (1, 0, 1) until the zone is shown
    // again, and then pick up the new one.
    markers[0]->transform().SetPosition({0, 0, 0});
    RunFrames(1);
    EXPECT_FALSE(zone->GetComponent<engine::LineRenderer>()->enabled);
    for (engine::Object* m : markers)
        EXPECT_FALSE(m->GetComponent<engine::SpriteRenderer>()->enabled);
    EXPECT_EQ(Line()[0], glm::vec3(1, 0, 1));
    zone->visible = true;
    RunFrames(1);
    EXPECT_TRUE(markers[1]->GetComponent<engine::SpriteRenderer>()->enabled);
    EXPECT_EQ(Line()[0], glm::vec3(0, 0, 0));
}

TEST_F(Zone, TheAreaTakesTheActiveMarkersDepthFirst) {
    BuildZone({{1, 1}, {3, 1}, {3, 4}});
    // A marker nested under another comes right after it; an inactive one is left out.
    zone->scene().CreateObject("point", markers[0])->transform().SetPosition({2, 7, 0});
    markers[1]->SetActive(false);
    // This child is active but not called "point", so it must not become a corner.
    zone->scene().CreateObject("other", markers[2]);
    const Area2D area = zone->GetArea();
    EXPECT_EQ(area.name, "zone test");
    EXPECT_EQ(area.level, 2);
    EXPECT_EQ(area.id, 0);
    EXPECT_EQ(area.points, (std::vector<glm::vec2>{{1, 1}, {2, 0}, {3, 4}}));
}

TEST_F(Zone, AZoneWithoutMarkersIsAnEmptyPolygon) {
    // With no corners at all, the area contains no point and the line is empty, with no closing
    // point added.
    BuildZone({});
    EXPECT_TRUE(zone->GetPoints().empty());
    EXPECT_FALSE(zone->GetArea().In(glm::vec2{0, 0}));
    EXPECT_TRUE(Line().empty());
}

}  // namespace
