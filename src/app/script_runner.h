#pragma once
// setpiece --script FILE: runs a script's commands (app/script.h) through the real input path.
// It is the loop's input source: it passes on the match bot's events (the bot passes on the
// window's) and adds its own presses, drags and keys; its play hands the match to the bot.
// A failed step ends the run with status 1 and "script FILE:LINE: what went wrong" on stderr;
// quit or the end of the script ends it with 0.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/match_bot.h"
#include "app/script.h"
#include "engine/input.h"

namespace engine {
class Renderer;
}

class ScriptRunner : public engine::InputSource {
  public:
    // renderer is null when headless: screenshots are then skipped, with a log line.
    ScriptRunner(std::string fileName, std::vector<ScriptCommand> commands, MatchBot& bot,
                 engine::Renderer* renderer);

    void Poll(int64_t frame, double unscaledTime, std::vector<engine::InputEvent>& out) override;

    // After the loop: a run that stopped before the script ended (the window was closed, a
    // frame limit) fails at the command it was on.
    void RunEnded();
    int exitCode() const { return _exitCode; }

    // How long a tap waits for its control to come up (screens fade in, overlays fade out).
    static constexpr double kTapPatience = 2;
    // A play fails when no match has begun by then, or ended by the end.
    static constexpr double kMatchStartSeconds = 30;
    static constexpr double kMatchSeconds = 900;

  private:
    // True once the command is done; it may also fail the run.
    bool Step(const ScriptCommand& command, double now);
    bool Wait(const ScriptCommand& command, double now);
    bool Tap(const ScriptCommand& command, double now);
    bool Drag(const ScriptCommand& command, double now);
    bool Play(const ScriptCommand& command, double now);
    bool ExpectText(const ScriptCommand& command);
    void ExpectMatch(const ScriptCommand& command);
    void ExpectUnpressable(const ScriptCommand& command);
    bool Screenshot(const ScriptCommand& command);
    // The control when a press would reach it; null when not (yet), failing the run once the
    // patience is spent.
    const engine::gui::Control* Pressable(const ControlPath& path, double now);
    void Deliver(double now, std::vector<engine::InputEvent>& out);
    // "FILE:LINE" of the command in hand.
    std::string Where() const;
    void Fail(const std::string& message);
    void Stop();
    double elapsed(double now) const { return now - _commandStart.value_or(now); }
    void Queue(double at, engine::InputEvent event);

    struct Timed {
        double at = 0;
        engine::InputEvent event;
    };

    std::string _fileName;
    std::vector<ScriptCommand> _commands;
    MatchBot& _bot;
    engine::Renderer* _renderer;
    size_t _next = 0;
    std::optional<double> _commandStart;
    std::vector<Timed> _queue;
    double _busyUntil = 0;
    bool _stopped = false;
    int _exitCode = 0;

    // The last played match's result; null before the first.
    nlohmann::json _lastMatch;

    // The command in hand's progress.
    std::optional<std::string> _matchEnd;
    bool _matchBegun = false;
    bool _screenshotAsked = false;
    std::optional<bool> _screenshotWritten;
};
