#pragma once
// A scene for looking at the footballers: players of two real teams in their kits on the
// grass under the evening light, close up. One keeper dives, one player runs up to a shot,
// the others idle. SETPIECE_PLAYER_VIEW=back looks from behind them (the shirt numbers).

namespace player_preview {

constexpr const char* kSceneName = "player-preview";

void Register();

}  // namespace player_preview
