/*
 * Turns the text of a script into a list of commands, or into the first error with its line
 * number. Script::Parse cuts the text into lines; SplitWords makes words of a line,
 * JoinPathNumbers mends the paths among them, and a LineParser made for that line checks the
 * arguments and fills one ScriptCommand. Control paths are checked for their form only, by
 * ControlPath::Parse, so a path to a control that does not exist still parses. The helpers report
 * failure as false or nullopt, and the message travels up in an error string.
 */
#include "app/script.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/command_line.h"
#include "engine/key_names.h"

namespace {

struct Word {
    std::string text;
    // The quotes are stripped from text, so this flag is what keeps a quoted "3" from being taken
    // as the number of a row or tab.
    bool quoted = false;
};

bool IsSpace(char c) {
    // The cast matters: isspace is undefined for a negative char, which a byte of UTF-8 text can
    // be where char is signed.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return std::string(text);
}

bool StartsWithDigit(const Word& word) {
    return !word.quoted && !word.text.empty() &&
           std::isdigit(static_cast<unsigned char>(word.text.front()));
}

// The words of a line up to its comment; false (with the message) for a quote left open.
bool SplitWords(std::string_view line, std::vector<Word>& words, std::string& error) {
    size_t at = 0;
    while (at < line.size()) {
        if (IsSpace(line[at])) {
            ++at;
            continue;
        }
        // Reached only at the start of a word, so "a#b" stays one word while "a #b" ends after
        // "a".
        if (line[at] == '#') break;
        Word word;
        if (line[at] == '"') {
            // A quote opens a quoted word only at the word's start; further in, it is an ordinary
            // character. There is no escape, so a quoted word cannot hold a quote itself. An empty
            // pair of quotes gives a word with empty text.
            const size_t close = line.find('"', at + 1);
            if (close == std::string_view::npos) {
                error = "a quote is not closed";
                return false;
            }
            word = {std::string(line.substr(at + 1, close - at - 1)), true};
            at = close + 1;
            // "a b" followed by a space and c gives two words, but a letter right after the
            // closing quote is refused rather than glued on or split off.
            if (at < line.size() && !IsSpace(line[at])) {
                error = "a closing quote must end its word";
                return false;
            }
        } else {
            const size_t start = at;
            while (at < line.size() && !IsSpace(line[at])) ++at;
            word.text = std::string(line.substr(start, at - start));
        }
        words.push_back(std::move(word));
    }
    return true;
}

// "row N" and "tab N" are one path step written as two words: an unquoted path takes the
// number that follows them.
std::vector<Word> JoinPathNumbers(std::vector<Word> words) {
    std::vector<Word> joined;
    for (Word& word : words) {
        if (!joined.empty() && StartsWithDigit(word)) {
            std::string& last = joined.back().text;
            // For "tap Menu_HizliMac/grid1/row 3" the words tap, Menu_HizliMac/grid1/row and 3
            // become two, the last ending in "row 3". A word such as "3/name" joins the same way,
            // so a path can go on below the row. The test is for "/row" with its slash, so a name
            // that merely ends in "row" takes no number.
            const bool takesNumber =
                !joined.back().quoted && (last == "tab" || last == "row" || last.ends_with("/row"));
            if (takesNumber) {
                last += " " + word.text;
                continue;
            }
        }
        joined.push_back(std::move(word));
    }
    return joined;
}

std::optional<int> WholeNumber(std::string_view text, int min, int max) {
    std::optional<int64_t> value;
    // The option checker writes the number through value; a result that tests true means the text
    // was refused.
    if (engine::option::Integer(value, min, max)(text)) return std::nullopt;
    return int(*value);
}

std::optional<double> Seconds(std::string_view text, double min) {
    std::optional<double> value;
    if (engine::option::Number(value, min, 3600)(text) || !value) return std::nullopt;
    return value;
}

std::optional<GameMode> ModeNamed(std::string_view name) {
    if (name == "penalty") return GameMode::penalty;
    if (name == "freeKick") return GameMode::freeKick;
    if (name == "dribbling") return GameMode::dribbling;
    // The script's word for this mode differs from the enumerator's name.
    if (name == "challenge") return GameMode::shootout;
    return std::nullopt;
}

std::optional<MatchAim> AimNamed(std::string_view name) {
    if (name == "win") return MatchAim::win;
    if (name == "lose") return MatchAim::lose;
    if (name == "sudden-death") return MatchAim::suddenDeath;
    return std::nullopt;
}

// A save's file name stays inside the data directory: no separators, no dots.
bool IsFileName(std::string_view name) {
    // An empty quoted word reaches this point with no characters for the loop to refuse.
    if (name.empty()) return false;
    for (const char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    }
    return true;
}

// Parses one line and is used once: the command and the error are built up in its fields. The
// words must not be empty, since the verb is read with front() and the arguments are counted as
// the size less one.
class LineParser {
  public:
    LineParser(int line, std::vector<Word> words) : _words(std::move(words)) {
        _command.line = line;
    }

    // The command, or an error message.
    std::optional<ScriptCommand> Parse(std::string& error) {
        const std::string& verb = _words.front().text;
        using Kind = ScriptCommand::Kind;
        bool ok = false;
        if (verb == "wait") {
            ok = Wait();
        } else if (verb == "tap") {
            ok = Arguments(1, 1) && Path(1, _command.path);
            _command.kind = Kind::tap;
        } else if (verb == "drag") {
            ok = Arguments(2, 2) && Path(1, _command.path) && Path(2, _command.to);
            _command.kind = Kind::drag;
        } else if (verb == "key") {
            ok = Key();
        } else if (verb == "play") {
            ok = Play();
        } else if (verb == "expect-match") {
            ok = ExpectMatch();
        } else if (verb == "expect-save") {
            ok = Arguments(1, 1) && IsFileName(_words[1].text);
            // Replaces the message Arguments may have left, so a wrong count and a bad name read
            // the same.
            if (!ok) _error = "expect-save needs a save file name (letters, digits and _)";
            _command.kind = Kind::expectSave;
            if (ok) _command.name = _words[1].text;
        } else if (verb == "expect-text") {
            ok = ExpectText();
        } else if (verb == "expect-unpressable") {
            ok = Arguments(1, 1) && Path(1, _command.path);
            _command.kind = Kind::expectUnpressable;
        } else if (verb == "screenshot") {
            ok = Arguments(1, 1) && !_words[1].text.empty();
            if (!ok) _error = "screenshot needs one file name";
            _command.kind = Kind::screenshot;
            if (ok) _command.name = _words[1].text;
        } else if (verb == "sleep") {
            _command.kind = Kind::sleep;
            std::optional<double> seconds;
            // The assignment is tested for holding a number, not for the number's value, so "sleep
            // 0" is accepted.
            ok = Arguments(1, 1) && (seconds = Seconds(_words[1].text, 0));
            if (!ok) _error = "sleep needs seconds from 0 to 3600";
            _command.seconds = seconds.value_or(0);
        } else if (verb == "quit") {
            ok = Arguments(0, 0);
            if (!ok) _error = "quit takes nothing";
        } else {
            _error = "unknown command '" + verb + "'";
        }
        if (!ok) {
            // The message goes out through the caller's string; the half-filled command is
            // dropped.
            error = _error.empty() ? verb + ": bad arguments" : _error;
            return std::nullopt;
        }
        return _command;
    }

  private:
    bool Arguments(size_t min, size_t max) {
        const size_t given = _words.size() - 1;
        if (given >= min && given <= max) return true;
        // Words the allowed count by the width of the range: wait with no argument gives "wait
        // takes 1 or 2 arguments, not 0", play with three gives "play takes 0 to 2 arguments, not
        // 3".
        _error =
            _words.front().text + " takes " +
            (min == max
                 ? std::to_string(min)
                 : std::to_string(min) + (max == min + 1 ? " or " : " to ") + std::to_string(max)) +
            (min == 1 && max == 1 ? " argument" : " arguments") + ", not " + std::to_string(given);
        return false;
    }

    bool Path(size_t index, ControlPath& path) {
        // Path indexes the words unchecked, so the count must have been tested first; the &&
        // chains in Parse keep that order.
        std::optional<ControlPath> parsed = ControlPath::Parse(_words[index].text);
        if (!parsed) {
            _error = "'" + _words[index].text +
                     "' is not a control path (SCREEN/name/..., with row N from 1, or tab N)";
            return false;
        }
        path = std::move(*parsed);
        return true;
    }

    bool Wait() {
        _command.kind = ScriptCommand::Kind::wait;
        if (!Arguments(1, 2)) return false;
        _command.name = _words[1].text;
        _command.seconds = kDefaultWaitSeconds;
        if (_words.size() == 3) {
            const std::optional<double> seconds = Seconds(_words[2].text, 0);
            // Zero is refused here, unlike in sleep: a wait needs some time in which the screen
            // can appear.
            if (!seconds || *seconds <= 0) {
                _error = "wait: '" + _words[2].text + "' is not seconds from 0 to 3600";
                return false;
            }
            _command.seconds = *seconds;
        }
        return true;
    }

    bool Key() {
        _command.kind = ScriptCommand::Kind::key;
        if (!Arguments(1, 1)) return false;
        const std::optional<engine::Key> key = engine::KeyFromName(_words[1].text);
        if (!key) {
            _error = "no key is named '" + _words[1].text + "' (Escape, Enter, Space, A, F1, ...)";
            return false;
        }
        _command.key = *key;
        return true;
    }

    bool Play() {
        _command.kind = ScriptCommand::Kind::play;
        if (!Arguments(0, 2)) return false;
        size_t next = 1;
        if (next < _words.size()) {
            // Both arguments are optional, so a word that is no mode is left in place and tried as
            // an outcome: "play win" keeps the default mode and sets only the aim.
            if (const std::optional<GameMode> mode = ModeNamed(_words[next].text)) {
                _command.mode = *mode;
                ++next;
            }
        }
        if (next < _words.size()) {
            const std::optional<MatchAim> aim = AimNamed(_words[next].text);
            if (!aim) {
                _error =
                    "play: '" + _words[next].text +
                    "' is neither a mode (penalty, freeKick, dribbling, challenge) nor an outcome "
                    "(win, lose, sudden-death)";
                return false;
            }
            _command.aim = *aim;
            ++next;
        }
        // A word left over here means the first was taken as an outcome, as in "play win penalty",
        // where the order is wrong.
        if (next < _words.size()) {
            _error = "play: a mode, then an outcome";
            return false;
        }
        return true;
    }

    bool ExpectMatch() {
        _command.kind = ScriptCommand::Kind::expectMatch;
        if (!Arguments(2, 2)) return false;
        const std::string& field = _words[1].text;
        const std::string& value = _words[2].text;
        try {
            // The round trip through json_pointer checks the escapes and stores a normal form:
            // "home/goals" becomes "/home/goals". ScriptRunner::ExpectMatch builds its pointer
            // from this string.
            _command.field = nlohmann::json::json_pointer("/" + field).to_string();
        } catch (const nlohmann::json::exception&) {
            _error = "expect-match: '" + field + "' is not a field path (names between /)";
            return false;
        }
        // Tested first without exceptions, so the parse below cannot throw on bad text.
        if (!nlohmann::json::accept(value)) {
            _error = "expect-match: '" + value + "' is not a JSON value";
            return false;
        }
        // Stored as dump() writes it because the runner compares dumped text: a quoted [1, 2]
        // becomes [1,2]. The comparison is therefore strict about number form, and 3.0 does not
        // equal 3.
        _command.text = nlohmann::json::parse(value).dump();
        return true;
    }

    bool ExpectText() {
        _command.kind = ScriptCommand::Kind::expectText;
        // Only a lower bound, as the text may run over several words.
        if (_words.size() < 3) {
            _error = "expect-text needs a control path and a text";
            return false;
        }
        if (!Path(1, _command.path)) return false;
        for (size_t i = 2; i < _words.size(); ++i) {
            // Words are rejoined with one space, so a run of spaces in the expected text survives
            // only inside quotes.
            _command.text += (i > 2 ? " " : "") + _words[i].text;
        }
        return true;
    }

    std::vector<Word> _words;
    ScriptCommand _command;
    std::string _error;
};

}  // namespace

// Accepts "tab N", or a screen followed by at least one step. "Menu_HizliMac/grid1/row 3" gives
// the screen Menu_HizliMac, a step named grid1 with row 0, and a nameless step with row 3. A step
// has either a name or a row above 0, which is how Resolve tells them apart.
std::optional<ControlPath> ControlPath::Parse(std::string_view text) {
    ControlPath path;
    path.text = std::string(text);
    if (text.starts_with("tab ")) {
        // Tabs count from 0, rows from 1; a tab path leaves screen and steps empty.
        const std::optional<int> tab = WholeNumber(text.substr(4), 0, 99);
        if (!tab) return std::nullopt;
        path.tab = *tab;
        return path;
    }
    size_t at = 0;
    for (;;) {
        const size_t slash = std::min(text.find('/', at), text.size());
        const std::string_view part = text.substr(at, slash - at);
        // Catches a leading, doubled or trailing slash as well as empty text. It also lets the
        // empty screen below serve as the sign that this is the first part.
        if (part.empty()) return std::nullopt;
        if (path.screen.empty()) {
            path.screen = std::string(part);
        } else if (part.starts_with("row ")) {
            // A part that starts with "row " must be a number, so a control whose own name begins
            // that way cannot be reached by name.
            const std::optional<int> row = WholeNumber(part.substr(4), 1, 1 << 20);
            if (!row) return std::nullopt;
            path.steps.push_back({"", *row});
        } else {
            path.steps.push_back({std::string(part), 0});
        }
        if (slash == text.size()) break;
        at = slash + 1;
    }
    // A screen alone names no control to act on.
    if (path.steps.empty()) return std::nullopt;
    return path;
}

Script Script::Parse(std::string_view text) {
    Script script;
    int line = 0;
    size_t at = 0;
    // The <= lets empty text, or text that ends in a newline, yield one last empty line, which
    // adds no command; the break at the end of the loop stops there.
    while (at <= text.size()) {
        ++line;
        const size_t end = std::min(text.find('\n', at), text.size());
        std::string_view content = text.substr(at, end - at);
        // Drops the carriage return of a Windows line ending, so that it does not end up in the
        // logged source or an error.
        if (content.ends_with('\r')) content.remove_suffix(1);
        at = end + 1;
        std::vector<Word> words;
        std::string error;
        if (!SplitWords(content, words, error)) {
            script.error = ScriptError{line, error};
        } else if (!words.empty()) {
            if (std::optional<ScriptCommand> command =
                    LineParser(line, JoinPathNumbers(std::move(words))).Parse(error)) {
                command->source = Trimmed(content);
                script.commands.push_back(std::move(*command));
            } else {
                script.error = ScriptError{line, error};
            }
        }
        if (script.error) {
            // One bad line voids the script, so none of it runs on the strength of the lines
            // before.
            script.commands.clear();
            break;
        }
        if (end == text.size()) break;
    }
    return script;
}
