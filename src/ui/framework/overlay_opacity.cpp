/*
 * Makes the window opaque and gives its direct children, except the front one, the backdrop
 * opacity; a null front dims them all.
 */
#include "ui/framework/overlay_opacity.h"

#include "ui/framework/jq.h"

void SetOverlayOpacity(engine::gui::Control* window, engine::gui::Control* front,
                       float backdropOpacity) {
    if (!window) return;
    JQ::SetOpacity(window, 1, true);
    for (const auto& child : window->children()) {
        if (child.get() != front) JQ::SetOpacity(child.get(), backdropOpacity, true);
    }
}
