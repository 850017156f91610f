#pragma once
// The look of an overlay once it has faded in: a dimmed backdrop under an opaque front panel.
// The toolkit multiplies alpha down the tree, so the window itself goes back to 1 and the
// dimming moves onto the controls beside the panel.

#include "engine/gui/control.h"

void SetOverlayOpacity(engine::gui::Control* window, engine::gui::Control* front,
                       float backdropOpacity);
