#pragma once
// Whether a save file in the data directory reads back as the record its name stands for:
// "settings", "game_fm" (friendlies), "game_hs" (the challenge) or a career ("game_" + id,
// "game_" + id + "_2"), which must also be one the game could have written.

#include <optional>
#include <string>

namespace SaveCheck {

// Why the save is missing or does not read back; nullopt when it is sound.
std::optional<std::string> Fault(const std::string& fileName);

}  // namespace SaveCheck
