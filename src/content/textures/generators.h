#pragma once
// The texture families. Each generator takes the part of the path after its prefix ("es" for
// "flags/es") and answers nothing for a name it does not know, except where noted. A painter
// family says at once which names it knows and paints the pixels when they are first read, so
// art that only drawing reads is never made in a run that draws nothing; the others (flags,
// kits and numbers, which a match reads or draws into other art) are made when loaded.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources.h"

namespace Textures {

// "flags/<code>", 96x64; a code without a design gets the neutral striped flag.
std::optional<engine::Image> GenerateFlag(std::string_view code);
// "logos/club_<id>", 128x128: a shield in the club's two colours with its initials.
engine::TexturePainter ClubCrestPainter(std::string_view id);
// "logos/nat_<id>", 128x128: a round badge of the country's flag with its three-letter code.
engine::TexturePainter NationBadgePainter(std::string_view id);
// "logos/org_<id>", 128x128: the competition's emblem.
engine::TexturePainter OrgLogoPainter(std::string_view id);
// "icons/<code>" (a competition code in lower case), 128x128: the same emblem.
engine::TexturePainter CompetitionIconPainter(std::string_view code);
// "uniforms/duz_1" and "uniforms/<kind>_<colour>_<colour>", 256x256; layout in kits.cpp.
std::optional<engine::Image> GenerateKit(std::string_view name);
// "photos/p<skin>" for skin 0..2, 128x128.
engine::TexturePainter PortraitPainter(std::string_view skin);
// "nums/num<n>" for n 0..99, 128x128: white digits, dark outline, transparent around.
std::optional<engine::Image> GenerateNumber(std::string_view number);
// "textures/ball_<1..5>", 512x256, equirectangular.
engine::TexturePainter BallPainter(std::string_view skin);
// "textures/net_<1|2>_<1..3>", 128x128, tileable, white mesh on transparent.
engine::TexturePainter NetPainter(std::string_view name);
// "textures/shadow", 64x64: a soft black disc on transparent.
engine::TexturePainter ShadowPainter(std::string_view name);
// "textures/marker_dot", "textures/marker_ring", "textures/marker_spot": the pitch markers;
// sizes in markers.cpp.
engine::TexturePainter MarkerPainter(std::string_view name);
// "textures/grass_<1|2>_<1..3>", 256x256, tileable.
engine::TexturePainter GrassPainter(std::string_view name);
// "textures/adv_<code>" (a competition code in lower case) and "textures/adv_<1..4>", 512x64.
engine::TexturePainter BoardPainter(std::string_view name);
// "icons/star_full", "icons/star_half", "icons/star_empty", 64x64.
engine::TexturePainter StarIconPainter(std::string_view kind);
// "textures/challenge_target_<1..3>", "..._points_<1..3>", "..._drink_<1..3>" and
// "..._model_<1..2>": the target challenge's targets, points and obstacles; sizes in
// challenge_art.cpp.
engine::TexturePainter ChallengeArtPainter(std::string_view name);
std::vector<std::string> ChallengeArtPaths();
// "gui/panel", "gui/button", "gui/button_pressed" and the "gui/icon_..." set; sizes in gui_art.cpp.
engine::TexturePainter GuiArtPainter(std::string_view name);
// The match HUD's part of "gui/": banners, defence controls, XP badges; sizes in hud_art.cpp.
engine::TexturePainter HudArtPainter(std::string_view name);
std::vector<std::string> HudArtPaths();
// The title screen's backdrop pieces, "gui/title_..."; sizes in gui_art_title.cpp.
engine::TexturePainter TitleArtPainter(std::string_view name);
// The season end's trophies "gui/cup_0" to "gui/cup_5" and "gui/glare"; sizes in
// gui_art_trophies.cpp.
engine::TexturePainter TrophyArtPainter(std::string_view name);
// The settings screen's game level pictures, "gui/level_easy" and "gui/level_hard"; sizes in
// gui_art_levels.cpp.
engine::TexturePainter LevelArtPainter(std::string_view name);

}  // namespace Textures
