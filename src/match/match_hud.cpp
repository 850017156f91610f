/*
 * Holds the shared HUD pointer, null until something sets it.
 */
#include "match/match_hud.h"

MatchHud* MatchHud::current = nullptr;
