#pragma once
// The challenge's object templates: "objects/target" (the board on a trigger, with its "swing"
// and "turn" clips), "objects/drink" and "objects/model" (the obstacles, with their shadows),
// "objects/point" (the rising points) and "objects/flare" (the flash of a hit).

void RegisterChallengeTemplates();
