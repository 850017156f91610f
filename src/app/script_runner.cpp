/*
 * Runs the script's commands one after another from inside the loop's input polling. Poll lets the
 * bot add its events first, delivers the queued events that are due, and then tries the command in
 * hand through Step. A command that is not done is tried again on the next Poll; one that is done
 * may leave timed events and a busy period that hold back its successor. Fail and Stop both set
 * _stopped, after which no further command starts.
 */
#include "app/script_runner.h"

#include <algorithm>
#include <cstdio>

#include "app/control_point.h"
#include "app/save_check.h"
#include "app/script_paths.h"
#include "engine/app_loop.h"
#include "engine/log.h"
#include "engine/render/renderer.h"
#include "match/game.h"
#include "ui/framework/base_gui_menu.h"
#include "ui/framework/game_gui.h"

namespace {

// Also used as the pause after a release: a tap at t releases at t + 0.05, and the next command
// may start from t + 0.1.
constexpr double kTapHold = 0.05;
constexpr double kDragSeconds = 0.3;
constexpr int kDragMoves = 10;

std::string SecondsText(double seconds) {
    char text[32];
    // %g drops trailing zeros, so 10 reads "10 s" and 0.5 reads "0.5 s".
    std::snprintf(text, sizeof text, "%g s", seconds);
    return text;
}

}  // namespace

// The bot is held by reference and must outlive the runner. An empty command list is valid: it
// leads straight to a stop with status 0.
ScriptRunner::ScriptRunner(std::string fileName, std::vector<ScriptCommand> commands, MatchBot& bot,
                           engine::Renderer* renderer)
    : _fileName(std::move(fileName)),
      _commands(std::move(commands)),
      _bot(bot),
      _renderer(renderer) {}

void ScriptRunner::Poll(int64_t frame, double unscaledTime, std::vector<engine::InputEvent>& out) {
    _bot.Poll(frame, unscaledTime, out);
    Deliver(unscaledTime, out);
    // Commands that finish at once (an expectation, a wait already met) run on in this frame.
    while (!_stopped && _queue.empty() && unscaledTime >= _busyUntil) {
        if (_next == _commands.size()) {
            Stop();
            return;
        }
        // Set on the first attempt only, so elapsed() measures from there across retries. The
        // progress fields are cleared here, or a play would see the end of the match before it and
        // finish at once.
        if (!_commandStart) {
            _commandStart = unscaledTime;
            engine::log::Info("script " + Where() + ": " + _commands[_next].source);
            _matchEnd.reset();
            _matchBegun = false;
            _screenshotAsked = false;
            _screenshotWritten.reset();
        }
        // A failed command returns here too, with _next still on it.
        if (!Step(_commands[_next], unscaledTime) || _stopped) return;
        ++_next;
        _commandStart.reset();
        // Hands over what the command queued for this very moment, so a press goes out in the
        // frame it was decided in.
        Deliver(unscaledTime, out);
    }
}

void ScriptRunner::Deliver(double now, std::vector<engine::InputEvent>& out) {
    // The stable partition keeps the order in which events were queued, so a move still comes
    // before the press at the same time. A slow frame delivers several at once: after 0.1 s, a
    // drag's moves at 0.03, 0.06 and 0.09 arrive together.
    auto due = std::stable_partition(_queue.begin(), _queue.end(),
                                     [now](const Timed& t) { return t.at <= now; });
    for (auto it = _queue.begin(); it != due; ++it) out.push_back(it->event);
    _queue.erase(_queue.begin(), due);
}

bool ScriptRunner::Step(const ScriptCommand& command, double now) {
    using Kind = ScriptCommand::Kind;
    switch (command.kind) {
        case Kind::wait:
            return Wait(command, now);
        case Kind::tap:
            return Tap(command, now);
        case Kind::drag:
            return Drag(command, now);
        case Kind::key:
            Queue(now, engine::InputEvent::KeyDown(command.key));
            Queue(now + kTapHold, engine::InputEvent::KeyUp(command.key));
            _busyUntil = now + 2 * kTapHold;
            return true;
        case Kind::play:
            return Play(command, now);
        case Kind::expectUnpressable:
            ExpectUnpressable(command);
            return true;
        case Kind::expectMatch:
            ExpectMatch(command);
            return true;
        case Kind::expectSave:
            if (std::optional<std::string> fault = SaveCheck::Fault(command.name)) {
                Fail("save " + command.name + ": " + *fault);
            }
            return true;
        case Kind::expectText:
            return ExpectText(command);
        case Kind::screenshot:
            return Screenshot(command);
        case Kind::sleep:
            // False until the time is up, so the command is simply tried again each frame; nothing
            // blocks the loop.
            return elapsed(now) >= command.seconds;
        case Kind::quit:
            Stop();
            return true;
    }
    return true;
}

bool ScriptRunner::Wait(const ScriptCommand& command, double now) {
    const BaseGUIMenu* screen = BaseGUIMenu::Find(command.name);
    if (screen && screen->isVisible()) return true;
    // The screen is looked for before the clock, so one that appears just as the time runs out
    // still passes.
    if (elapsed(now) < command.seconds) return false;
    Fail(command.name + " was not shown within " + SecondsText(command.seconds) +
         (screen ? "" : " (no screen of that name is loaded)"));
    return true;
}

const engine::gui::Control* ScriptRunner::Pressable(const ControlPath& path, double now) {
    const ScriptPaths::Found found = ScriptPaths::Resolve(path);
    std::string problem = found.problem;
    if (found.control) {
        const std::string why = WhyNotPressable(game_gui::stage(), *found.control);
        if (why.empty()) return found.control;
        problem = path.text + ": " + why;
    }
    // Until the patience is spent a null is silent and the caller tries again; after that the run
    // fails with the latest problem.
    if (elapsed(now) >= kTapPatience) Fail(problem);
    return nullptr;
}

bool ScriptRunner::Tap(const ScriptCommand& command, double now) {
    const engine::gui::Control* control = Pressable(command.path, now);
    // _stopped tells the two nulls apart: false means try again, true means Pressable has failed
    // the run. Drag does the same.
    if (!control) return _stopped;
    // The point is taken once and used for the release as well, so a control that moves in between
    // is not followed.
    const glm::vec2 at = WindowPointOf(game_gui::stage(), *control);
    Queue(now, engine::InputEvent::PointerMove(at));
    Queue(now, engine::InputEvent::PointerDown(at));
    Queue(now + kTapHold, engine::InputEvent::PointerUp(at));
    _busyUntil = now + 2 * kTapHold;
    return true;
}

bool ScriptRunner::Drag(const ScriptCommand& command, double now) {
    const engine::gui::Control* from = Pressable(command.path, now);
    // Both ends must be pressable in the same frame, and they share one patience, counted from the
    // start of the command.
    const engine::gui::Control* to = from ? Pressable(command.to, now) : nullptr;
    if (!to) return _stopped;
    const glm::vec2 start = WindowPointOf(game_gui::stage(), *from);
    const glm::vec2 end = WindowPointOf(game_gui::stage(), *to);
    Queue(now, engine::InputEvent::PointerMove(start));
    Queue(now, engine::InputEvent::PointerDown(start));
    // Ten moves over 0.3 s, one each 0.03 s; the last has t = 1 and lands on the end point before
    // the release at 0.35 s.
    for (int i = 1; i <= kDragMoves; ++i) {
        const float t = float(i) / kDragMoves;
        Queue(now + kDragSeconds * t, engine::InputEvent::PointerMove(start + (end - start) * t));
    }
    Queue(now + kDragSeconds + kTapHold, engine::InputEvent::PointerUp(end));
    _busyUntil = now + kDragSeconds + 2 * kTapHold;
    return true;
}

bool ScriptRunner::Play(const ScriptCommand& command, double now) {
    // Play is called on each frame until the match is over. The test on _matchEnd keeps a finished
    // match from being followed by a second one.
    if (!_bot.playing() && !_matchEnd) {
        // The callback writes to this runner, which must still exist when the bot calls it.
        _bot.Play(command.mode, command.aim,
                  [this](const std::string& end, const nlohmann::json& result) {
                      _matchEnd = end;
                      _lastMatch = result;
                  });
    }
    // Latched, so a match once seen counts as begun whatever Game::current holds later.
    if (Game::current) _matchBegun = true;
    if (_matchEnd) {
        if (*_matchEnd != "recorded") Fail("the match could not be saved");
        return true;
    }
    // Both limits count from the start of the command, so the 900 s include the time spent waiting
    // for the match to begin.
    if (!_matchBegun && elapsed(now) >= kMatchStartSeconds) {
        Fail("no match started within " + SecondsText(kMatchStartSeconds) +
             " (tap what starts one before play)");
    } else if (elapsed(now) >= kMatchSeconds) {
        Fail("the match did not end within " + SecondsText(kMatchSeconds));
    }
    return _stopped;
}

// Judged at a single look, with no patience: a script must wait for the screen before it expects a
// text.
bool ScriptRunner::ExpectText(const ScriptCommand& command) {
    const ScriptPaths::Found found = ScriptPaths::Resolve(command.path);
    if (!found.control) {
        Fail(found.problem);
        return true;
    }
    const std::optional<std::string> text = ScriptPaths::TextOf(*found.control);
    if (!found.control->visibleInHierarchy()) {
        Fail(command.path.text + " is hidden, so its text cannot be read");
    } else if (!text) {
        Fail(command.path.text + " has no text: it is not a label or a button");
    } else if (*text != command.text) {
        Fail(command.path.text + " shows \"" + *text + "\", not \"" + command.text + "\"");
    }
    return true;
}

void ScriptRunner::ExpectUnpressable(const ScriptCommand& command) {
    const ScriptPaths::Found found = ScriptPaths::Resolve(command.path);
    // A missing control is a failure here, not a form of unpressable, so a mistyped path cannot
    // pass.
    if (!found.control) {
        Fail(found.problem);
    } else if (WhyNotPressable(game_gui::stage(), *found.control).empty()) {
        Fail(command.path.text + " can be pressed");
    }
}

void ScriptRunner::ExpectMatch(const ScriptCommand& command) {
    // The result outlives the play that made it, so several expectations can follow one match.
    if (_lastMatch.is_null()) {
        Fail("no match has been played yet");
        return;
    }
    const nlohmann::json::json_pointer field(command.field);
    // Asked first because at() throws for a field that is not there.
    if (!_lastMatch.contains(field)) {
        Fail("the match's result has no " + command.field + ": " + _lastMatch.dump());
        return;
    }
    const std::string value = _lastMatch.at(field).dump();
    if (value != command.text) {
        const nlohmann::json score = _lastMatch.value("scoreShown", nlohmann::json());
        Fail("the match's " + command.field + " is " + value + ", not " + command.text +
             " (it ended " + score.dump() + ", the user " +
             (_lastMatch.value("user", "") == "away" ? "away" : "at home") + ")");
    }
}

bool ScriptRunner::Screenshot(const ScriptCommand& command) {
    // Counts as done, so the same script can run headless.
    if (!_renderer) {
        engine::log::Info("script " + Where() + ": screenshot " + command.name +
                          " skipped: a headless run draws nothing");
        return true;
    }
    // The first attempt asks for the capture; later ones wait for the callback. The optional keeps
    // "no answer yet" apart from "not written".
    if (!_screenshotAsked) {
        _screenshotAsked = true;
        _renderer->CaptureScreenshot(command.name, _renderer->framesDrawn(),
                                     [this](bool written) { _screenshotWritten = written; });
        return false;
    }
    if (!_screenshotWritten) return false;
    if (!*_screenshotWritten) Fail("the screenshot could not be written to " + command.name);
    return true;
}

std::string ScriptRunner::Where() const {
    const int line = _next < _commands.size() ? _commands[_next].line : 0;
    return _fileName + ":" + std::to_string(line);
}

void ScriptRunner::Fail(const std::string& message) {
    std::fprintf(stderr, "script %s: %s\n", Where().c_str(), message.c_str());
    _exitCode = 1;
    Stop();
}

void ScriptRunner::Stop() {
    // Makes later calls harmless, so the quit is requested once.
    if (_stopped) return;
    _stopped = true;
    engine::AppLoop::RequestQuit();
}

void ScriptRunner::RunEnded() {
    // The end of the script, quit and a failure all set _stopped, so if it is still false the loop
    // ended for another reason.
    if (!_stopped) Fail("the run ended before the script did");
}

void ScriptRunner::Queue(double at, engine::InputEvent event) {
    // Deliver does not sort by time, so a command must queue its events in the order they are to
    // arrive.
    _queue.push_back({at, event});
}
