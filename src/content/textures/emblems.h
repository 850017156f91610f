#pragma once
// Competition emblems, from the design table content/textures/competitions.json (keyed by the
// competition code): a frame, a motif and the code, in the competition's colours.

#include <optional>
#include <string_view>

#include "content/textures/canvas.h"

namespace Textures {

struct CompetitionLook {
    Colour base;
    Colour trim;
    Colour ink;
};

// The colours of a competition code (upper case), or nothing when the table lacks it.
std::optional<CompetitionLook> LookOf(std::string_view code);
// Paints the emblem of code into a square canvas; false when the code has no design.
bool DrawEmblem(Canvas& canvas, std::string_view code);

}  // namespace Textures
