#pragma once
// Text in the game's one typeface, DejaVu Sans Bold: crest initials, shirt numbers, board art.

#include <string_view>

#include "content/textures/canvas.h"

namespace Textures {

// The ink of the text at the given font size in pixels, cropped tight; empty when the font
// cannot be found or the text has no ink.
Mask RenderText(std::string_view utf8, float pixelHeight);

// Draws the text centred in box, as large as fits; an outline of outlineWidth pixels in
// outlineColour goes under it.
void DrawText(Canvas& canvas, std::string_view utf8, Box box, Colour colour, float outlineWidth = 0,
              Colour outlineColour = {0, 0, 0, 1});

}  // namespace Textures
