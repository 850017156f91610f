#pragma once
// Simple geometric motifs shared by emblems, boards and menu icons. Each fits a square of side
// size centred on centre.

#include <string_view>

#include "content/textures/canvas.h"

namespace Textures {

void DrawCup(Canvas& canvas, glm::vec2 centre, float size, Colour colour);
// A panelled ball: panels in ink on a cloth-coloured disc.
void DrawBall(Canvas& canvas, glm::vec2 centre, float size, Colour cloth, Colour ink);
void DrawCrown(Canvas& canvas, glm::vec2 centre, float size, Colour colour);
void DrawGlobe(Canvas& canvas, glm::vec2 centre, float size, Colour colour);
void DrawHexagon(Canvas& canvas, glm::vec2 centre, float size, Colour colour);
void DrawStarRing(Canvas& canvas, glm::vec2 centre, float size, Colour colour);
void DrawBigStar(Canvas& canvas, glm::vec2 centre, float size, Colour colour);

// A motif by name ("cup", "ball", "crown", "globe", "hexagon", "stars", "star"); false when the
// name is unknown. cloth is the ball's base colour.
bool DrawMotif(Canvas& canvas, std::string_view name, glm::vec2 centre, float size, Colour ink,
               Colour cloth);

// The crest shield filling box: flat top with clipped corners, sides curving to a point.
Shape ShieldShape(Box box);

}  // namespace Textures
