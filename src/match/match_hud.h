#pragma once
// What the players of a match ask of the screen over it: hide the defence controls once the
// keeper commits, and credit the user's side with defensive XP. The match HUD implements it.

enum class ScoreType { defensive = 0, offensive = 1 };

class MatchHud {
  public:
    // The HUD of the running match; null when none (tests, the shot lab).
    static MatchHud* current;

    virtual ~MatchHud() = default;
    virtual void ShowControls(bool show) = 0;
    virtual void AddScore(ScoreType type) = 0;
};
