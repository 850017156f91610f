#pragma once
// One cell of a pose sheet: the clip's pose at a time as a stick figure, seen from the body's
// right side and from the front, with the ground and guide lines at 1 m and 1.6 m.

#include "engine/animation/animation_clip.h"
#include "engine/animation/skeleton.h"
#include "engine/resources.h"

namespace pose_sheet {

// Cell sizes follow the zoom: a view spans 3.8 m across and 3.3 m up.
struct Layout {
    float pixelsPerMetre = 45;
    int ViewWidth() const { return int(3.8f * pixelsPerMetre); }
    int CellWidth() const { return 2 * ViewWidth(); }
    int CellHeight() const { return int(3.3f * pixelsPerMetre); }
    int GroundRow() const { return CellHeight() - int(0.2f * pixelsPerMetre); }
};

void DrawCell(engine::Image& image, const Layout& layout, int x, int y,
              const engine::Skeleton& skeleton, const engine::AnimationClip& clip, float time);

}  // namespace pose_sheet
