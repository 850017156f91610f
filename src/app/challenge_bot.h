#pragma once
// The bot's side of the target challenge: it swipes each resting ball at one of the targets
// standing (off by a spread that shrinks as its skill grows), goes on after each level passed,
// and leaves at game over or once the challenge is completed. It keeps the run's result: the
// levels reached with their scores, balls and targets, and whether the best result was
// replaced.

#include <optional>
#include <random>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace engine::gui {
class Control;
}

class ChallengeBot {
  public:
    // What the bot does next.
    struct Move {
        enum class Kind { none, tap, swipe };
        Kind kind = Kind::none;
        const engine::gui::Control* control = nullptr;
        std::vector<glm::vec2> path;  // window pixels
        float seconds = 0;
    };

    ChallengeBot(uint64_t seed, double skill) : _random(seed), _skill(skill) {}

    // A new run; the best result is taken as it stands now.
    void Begin();
    // Whether the challenge is on (its play scene is loaded).
    static bool Running();
    Move Next(double now);
    // Left through an end screen.
    bool left() const { return _left; }
    nlohmann::json Result() const;

  private:
    Move Shoot();
    // The level's line once its end shows.
    void NoteLevel(bool passed);
    bool Waited(const void* what, double now, double seconds);

    std::mt19937_64 _random;
    double _skill;
    nlohmann::json _levels = nlohmann::json::array();
    int _bestScoreBefore = 0;
    int _bestLevelBefore = 0;
    int _shots = 0;
    bool _left = false;
    const void* _waitingOn = nullptr;
    double _waitingSince = 0;
    // The end screen noted, so a level is noted once.
    const void* _noted = nullptr;
};
