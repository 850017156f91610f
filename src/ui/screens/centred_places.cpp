/*
 * Records the grids' heights on the first call for each screen shape and places them from that
 * record, so repeated calls do not add up their shifts.
 */
#include "ui/screens/centred_places.h"

#include <algorithm>

#include "engine/gui/stage.h"
#include "ui/framework/game_gui.h"
#include "ui/framework/grid_controller.h"

void CentredPlaces::Arrange(const std::vector<GridController*>& grids, size_t shown, bool centre) {
    const glm::vec2 screen = game_gui::stage().virtualSize();
    std::vector<float>& placeY = _placeY[screen.y > screen.x];
    // The first call for a shape must find the grids at their layout places, and later calls must
    // not pass a longer list. Missing grids are recorded as 0 to keep the indices aligned.
    if (placeY.empty()) {
        for (GridController* grid : grids) {
            placeY.push_back(grid && grid->control() ? grid->control()->location.y : 0);
        }
    }
    // The shown places start the block, so moving them down by half of the height they leave
    // empty puts them in its middle.
    float bottom = 0, shownBottom = 0;
    for (size_t g = 0; g < grids.size(); ++g) {
        const engine::gui::Control* c = grids[g] ? grids[g]->control() : nullptr;
        if (!c) continue;
        const float end = placeY[g] + c->size.y;
        bottom = std::max(bottom, end);
        if (g < shown) shownBottom = std::max(shownBottom, end);
    }
    // With the block ending at 300 and the shown grids at 100, they move down by 100.
    const float shift = centre && shown > 0 ? (bottom - shownBottom) / 2 : 0;
    for (size_t g = 0; g < grids.size() && g < shown; ++g) {
        if (engine::gui::Control* c = grids[g] ? grids[g]->control() : nullptr) {
            c->location.y = placeY[g] + shift;
        }
    }
}
