#pragma once
// National and continental flags, drawn from the design table content/textures/flags.json.
// Design units: x runs 0..1 across the width, y 0..1 down the height; radii and widths are in
// heights, so discs stay round on any aspect.

#include <string_view>

#include "content/textures/canvas.h"

namespace Textures {

inline constexpr int kFlagWidth = 96;
inline constexpr int kFlagHeight = 64;

bool HasFlagDesign(std::string_view code);
// Paints the flag of code (the neutral striped flag when the code has no design) into box.
void DrawFlag(Canvas& canvas, std::string_view code, Box box);

}  // namespace Textures
