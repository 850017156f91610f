#pragma once
// The texture families. Each generator takes the part of the path after its prefix ("es" for
// "flags/es") and answers nothing for a name it does not know, except where noted.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources.h"

namespace Textures {

// "flags/<code>", 96x64; a code without a design gets the neutral striped flag.
std::optional<engine::Image> GenerateFlag(std::string_view code);
// "logos/club_<id>", 128x128: a shield in the club's two colours with its initials.
std::optional<engine::Image> GenerateClubCrest(std::string_view id);
// "logos/nat_<id>", 128x128: a round badge of the country's flag with its three-letter code.
std::optional<engine::Image> GenerateNationBadge(std::string_view id);
// "logos/org_<id>", 128x128: the competition's emblem.
std::optional<engine::Image> GenerateOrgLogo(std::string_view id);
// "icons/<code>" (a competition code in lower case), 128x128: the same emblem.
std::optional<engine::Image> GenerateCompetitionIcon(std::string_view code);
// "uniforms/duz_1" and "uniforms/<kind>_<colour>_<colour>", 256x256; layout in kits.cpp.
std::optional<engine::Image> GenerateKit(std::string_view name);
// "photos/p<skin>" for skin 0..2, 128x128.
std::optional<engine::Image> GeneratePortrait(std::string_view skin);
// "nums/num<n>" for n 0..99, 128x128: white digits, dark outline, transparent around.
std::optional<engine::Image> GenerateNumber(std::string_view number);
// "textures/ball_<1..5>", 512x256, equirectangular.
std::optional<engine::Image> GenerateBall(std::string_view skin);
// "textures/net_<1|2>_<1..3>", 128x128, tileable, white mesh on transparent.
std::optional<engine::Image> GenerateNet(std::string_view name);
// "textures/shadow", 64x64: a soft black disc on transparent.
std::optional<engine::Image> GenerateShadow(std::string_view name);
// "textures/marker_dot", "textures/marker_ring", "textures/marker_spot": the pitch markers;
// sizes in markers.cpp.
std::optional<engine::Image> GenerateMarker(std::string_view name);
// "textures/grass_<1|2>_<1..3>", 256x256, tileable.
std::optional<engine::Image> GenerateGrass(std::string_view name);
// "textures/adv_<code>" (a competition code in lower case) and "textures/adv_<1..4>", 512x64.
std::optional<engine::Image> GenerateBoard(std::string_view name);
// The menu and HUD art is only ever drawn: its families say at once which names they know and
// paint the pixels when they are first read (never, in a run that draws nothing). Each gives an
// empty painter for a name it does not know.

// "icons/star_full", "icons/star_half", "icons/star_empty", 64x64.
engine::TexturePainter StarIconPainter(std::string_view kind);
// "gui/panel", "gui/button", "gui/button_pressed" and the "gui/icon_..." set; sizes in gui_art.cpp.
engine::TexturePainter GuiArtPainter(std::string_view name);
// The match HUD's part of "gui/": banners, defence controls, XP badges; sizes in hud_art.cpp.
engine::TexturePainter HudArtPainter(std::string_view name);
std::vector<std::string> HudArtPaths();
// The title screen's backdrop pieces, "gui/title_..."; sizes in gui_art_title.cpp.
engine::TexturePainter TitleArtPainter(std::string_view name);

}  // namespace Textures
