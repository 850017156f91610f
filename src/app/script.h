#pragma once
// The text of a --script file turned into commands, each with its line number. One command a
// line; blank lines and comments (from a "#" at the start of a word to the end of the line) are
// skipped; double quotes keep spaces and "#" inside one word.
//
//   wait SCREEN [SECONDS]     until the screen is shown (10 s unless given)
//   tap PATH                  press and release on a control
//   drag PATH PATH            press on the first, move across, release on the second
//   key NAME                  press and release a key (engine::Key names: Escape, Enter, A ...)
//   play [penalty|freeKick|dribbling] [win|lose|sudden-death]
//                             the match bot plays the next match to its end and presses next;
//                             for an outcome, when one is given (MatchAim)
//   expect-match FIELD VALUE  the last played match's result has VALUE (JSON) at FIELD
//                             ("suddenDeath", "home/goals": the --result-json document)
//   expect-save NAME          the save file exists in the data directory and reads back
//   expect-text PATH TEXT     the control is shown and its text is TEXT (the rest of the line)
//   expect-unpressable PATH   the control is there but a press cannot reach it (hidden,
//                             disabled, off the screen or covered)
//   screenshot FILE           the next drawn frame as a PNG
//   sleep SECONDS
//   quit
//
// A PATH is a screen's class name and then names of descendants, "/" between them:
// "Menu_Ana/btn_new", "Menu_HizliMac/grid1/row 3" (the grid's third displayed row, from
// 1), "NavBar/next"; or "tab N", the frame's tab strip button N.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/match_bot.h"
#include "context/game_context.h"
#include "engine/input.h"

struct ControlPath {
    struct Step {
        std::string name;
        int row = 0;  // from 1: the grid's displayed row instead of a name
    };
    std::string screen;  // empty for a tab
    std::vector<Step> steps;
    int tab = -1;
    std::string text;  // as written, for messages

    static std::optional<ControlPath> Parse(std::string_view text);
};

struct ScriptCommand {
    enum class Kind {
        wait,
        tap,
        drag,
        key,
        play,
        expectMatch,
        expectSave,
        expectText,
        expectUnpressable,
        screenshot,
        sleep,
        quit
    };
    Kind kind = Kind::quit;
    int line = 0;
    std::string source;  // the line as written, for the log
    std::string name;    // wait's screen, expect-save's file, screenshot's file
    ControlPath path;    // tap, drag's start, expect-text, expect-unpressable
    ControlPath to;      // drag's end
    std::string text;    // expect-text, expect-match's value
    std::string field;   // expect-match's JSON pointer
    double seconds = 0;
    engine::Key key = engine::Key::Unknown;
    GameMode mode = GameMode::none;  // none: the --mode option's, if any
    MatchAim aim = MatchAim::random;
};

struct ScriptError {
    int line = 0;
    std::string message;
};

struct Script {
    std::vector<ScriptCommand> commands;
    std::optional<ScriptError> error;  // the first bad line; no commands then

    static Script Parse(std::string_view text);
};

inline constexpr double kDefaultWaitSeconds = 10;
