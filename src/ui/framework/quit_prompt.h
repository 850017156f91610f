#pragma once
// Leaving the game from its menus: asked first, so a stray key or click loses nothing.

namespace QuitPrompt {

inline constexpr const char* kQuestion = "Quit the game?";
inline constexpr const char* kStay = "CANCEL";
inline constexpr const char* kQuit = "QUIT";

// The question in the message dialog; its quit button ends the frame loop.
void Ask();

}  // namespace QuitPrompt
