#pragma once
// Plays the user's side through the real input pipeline: an input source that passes the
// window's events on and adds its own presses, drags and releases. It presses the asked mode
// on the mode screen. While it plays a match it also swipes a shot (random, or the scripted one)
// in each of the user's turns, defends in the computer's (by the defence chance it taps the
// control of the side the committed shot goes to, else it leaves the keeper or wall to
// themselves), and presses next on the end-of-match screen. A match may be played for an
// outcome instead (MatchAim). In the target challenge it hands the play to ChallengeBot.
// --autoplay plays one match (or one challenge), then writes its result and ends the run; a
// script's play goes on with the script.

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/challenge_bot.h"
#include "engine/input.h"
#include "match/game.h"

namespace engine::gui {
class Control;
}

// A swipe as offsets from the ball's screen point, in pixels of a 720-high view (x right,
// y towards the top of the screen), drawn over the given time.
struct ScriptedSwipe {
    std::vector<glm::vec2> points;
    float seconds = 0.25f;

    // "x,y;x,y;...@ms": at least two points; the time is optional.
    static std::optional<ScriptedSwipe> Parse(std::string_view text);
};

// What the bot plays a match for. Aimed shots go for a top corner or well wide, and it defends
// every shot it plays to win; the outcome is likely, not certain (the keepers save shots).
enum class MatchAim {
    random,       // random shots, defence by the options' chance
    win,          // scores every shot it can and defends all
    lose,         // misses every shot and defends none
    suddenDeath,  // keeps the regular shots level, then plays to win
};

struct BotOptions {
    // Plays one match from the start, then ends the run.
    bool autoplay = false;
    // Pressed on the mode screen; none leaves the choice to the player.
    GameMode mode = GameMode::none;
    // Replaces the random shots.
    std::optional<ScriptedSwipe> swipe;
    // Where the result goes when the match ends; empty writes none.
    std::string resultPath;
    uint64_t seed = 0;
    // The chance, in [0, 1], that it defends one of the computer's shots.
    double defence = 0.5;
    // In the target challenge, how close to the targets it aims: 1 on them, 0 far off.
    double skill = 0.8;
};

class MatchBot : public engine::InputSource {
  public:
    // window may be null (headless): the bot then reports the given size itself.
    MatchBot(engine::InputSource* window, glm::ivec2 windowSize, BotOptions options);

    // How a played match ended: "recorded" once the menu scene is back after next, or "save
    // failed"; with the match's result document.
    using MatchOver = std::function<void(const std::string& end, const nlohmann::json& result)>;

    // Plays the next match to its end. The mode is pressed on the mode screen (none: the
    // options' mode, if any).
    void Play(GameMode mode, MatchAim aim, MatchOver done);
    bool playing() const { return static_cast<bool>(_done); }

    void Poll(int64_t frame, double unscaledTime, std::vector<engine::InputEvent>& out) override;

    // 0 unless the autoplayed match's result or its record could not be written.
    int exitCode() const { return _exitCode; }

  private:
    void Autoplayed(const std::string& end, const nlohmann::json& result);
    void Act(double now);
    bool PressMode(double now);
    bool PlayTurn(double now);
    bool Defend(double now);
    // The control for the side of the goal the committed shot goes to; null for the middle
    // of the goal on a penalty, which the keeper covers unasked, and in dribbling.
    const engine::gui::Control* ControlForShot() const;
    bool LeaveEndScreen(double now);
    // The target challenge, played to its end screen and left for the menu.
    void PlayChallenge(double now);
    // True once what has been the thing waited on for a while; a new thing starts the wait.
    bool Settled(const void* what, double now);
    void Tap(const engine::gui::Control* control, double now);
    void Shoot(double now);
    // Pressed at the first point, dragged along the rest over the time, released.
    void Swipe(const std::vector<glm::vec2>& path, float seconds, double now);
    // Whether the aim wants this shot in; none for a random shot.
    std::optional<bool> WantsGoal() const;
    bool WantsDefence();
    // A swipe from the ball's screen point towards a point of the goal line's plane.
    std::vector<glm::vec2> SwipeTowards(glm::vec2 ball, glm::vec3 aim, float length, float bend);
    std::vector<glm::vec2> RandomSwipe(glm::vec2 ball, float screenHeight);
    std::vector<glm::vec2> AimedSwipe(glm::vec2 from, bool goal);
    void Finish(const std::string& end);
    GameMode ModeToPress() const;
    void Queue(double at, engine::InputEvent event);

    struct Timed {
        double at = 0;
        engine::InputEvent event;
    };

    engine::InputSource* _window;
    glm::ivec2 _windowSize;
    BotOptions _options;
    std::mt19937_64 _random;
    std::vector<Timed> _queue;
    bool _reportedSize = false;
    double _busyUntil = 0;

    const void* _modeScreenPressed = nullptr;
    // What the bot waits on to settle (a screen, a turn), and since when.
    const void* _settling = nullptr;
    double _settlingSince = 0;

    // The match being played; each Play starts a fresh one.
    struct Match {
        GameMode mode = GameMode::none;
        MatchAim aim = MatchAim::random;
        // The committed shot of the computer's turn has had its defence.
        bool shotDefended = false;
        int sidesPicked = 0;
        std::optional<double> start;
        std::optional<double> endShown;
        nlohmann::json result;  // taken when the end screen shows
        bool nextPressed = false;
    };
    Match _match;
    MatchOver _done;  // set while playing
    ChallengeBot _challenge;
    int _exitCode = 0;
};
