// The --script text: what each line becomes, and the first bad line named with its number.
#include "app/script.h"

#include <gtest/gtest.h>

namespace {

using Kind = ScriptCommand::Kind;

// Tests the script parser on plain text, without a scene or a script file. One parses a single
// line, checks that it gives exactly one command and returns it; Names flattens a control path
// into one string, so that its screen, names and rows compare at once. Good lines are checked for
// their kind and arguments, then for paths, quotes, comments and line numbers. A table of bad
// lines checks the message, the line it names and that no command is kept.
ScriptCommand One(std::string_view text) {
    Script script = Script::Parse(text);
    // The streamed message is evaluated only when the check fails, which is when there is an error
    // to read.
    EXPECT_FALSE(script.error) << text << ": " << script.error->message;
    EXPECT_EQ(script.commands.size(), 1u) << text;
    // Calling front on an empty vector is undefined, so a line without a command gives a default
    // one and the caller's checks go on.
    return script.commands.empty() ? ScriptCommand{} : script.commands.front();
}

std::string Names(const ControlPath& path) {
    std::string out = path.screen;
    for (const ControlPath::Step& step : path.steps) {
        // A row step carries a number above 0 and is written row#2, so a control merely named "row
        // 2" could not pass for it.
        out += "|" + (step.row > 0 ? "row#" + std::to_string(step.row) : step.name);
    }
    return out;
}

TEST(ScriptParse, EachCommandWithItsArguments) {
    ScriptCommand c = One("wait Menu_Ana");
    EXPECT_EQ(c.kind, Kind::wait);
    EXPECT_EQ(c.name, "Menu_Ana");
    // The time is optional; without it the default applies.
    EXPECT_EQ(c.seconds, kDefaultWaitSeconds);
    EXPECT_EQ(One("wait Menu_Lig 2.5").seconds, 2.5);

    // A row and its number are two words but one path, so these four words make two arguments.
    c = One("drag Menu_Oyuncular/grid1/row 2 Menu_Oyuncular/grid2/row 11");
    EXPECT_EQ(c.kind, Kind::drag);
    EXPECT_EQ(Names(c.path), "Menu_Oyuncular|grid1|row#2");
    EXPECT_EQ(Names(c.to), "Menu_Oyuncular|grid2|row#11");

    EXPECT_EQ(One("key Escape").key, engine::Key::Escape);
    EXPECT_EQ(One("key F12").key, engine::Key::F12);
    // Mode and outcome are both optional, and either may stand alone: a missing mode is none, a
    // missing outcome random.
    EXPECT_EQ(One("play").mode, GameMode::none);
    EXPECT_EQ(One("play freeKick").mode, GameMode::freeKick);
    EXPECT_EQ(One("play").aim, MatchAim::random);
    c = One("play penalty sudden-death");
    EXPECT_EQ(c.mode, GameMode::penalty);
    EXPECT_EQ(c.aim, MatchAim::suddenDeath);
    c = One("play lose");
    EXPECT_EQ(c.mode, GameMode::none);
    EXPECT_EQ(c.aim, MatchAim::lose);
    c = One("expect-match home/goals 3");
    EXPECT_EQ(c.kind, Kind::expectMatch);
    // The field is stored with a leading slash, in the form of a JSON pointer.
    EXPECT_EQ(c.field, "/home/goals");
    EXPECT_EQ(c.text, "3");
    // The expected value stays text, whether it reads as a number or as a boolean.
    EXPECT_EQ(One("expect-match suddenDeath true").text, "true");
    c = One("expect-unpressable NavBar/next");
    EXPECT_EQ(c.kind, Kind::expectUnpressable);
    EXPECT_EQ(Names(c.path), "NavBar|next");
    EXPECT_EQ(One("expect-save game_12_2").name, "game_12_2");
    EXPECT_EQ(One("screenshot shots/home.png").name, "shots/home.png");
    // Zero is a valid sleep, while wait refuses it among the bad lines below.
    EXPECT_EQ(One("sleep 0").seconds, 0);
    EXPECT_EQ(One("quit").kind, Kind::quit);
}

TEST(ScriptParse, PathsByNameRowAndTab) {
    struct Case {
        const char* line;
        const char* names;
        int tab;
    };
    // A path by name has tab -1, and a tab path has neither screen nor steps, so its names are
    // empty. Quotes keep the space inside a control's name, while extra spaces and a trailing
    // comment drop away.
    const Case cases[] = {
        {"tap Menu_Ana/btn_new", "Menu_Ana|btn_new", -1},
        {"tap Menu_HizliMac/grid1/row 3", "Menu_HizliMac|grid1|row#3", -1},
        {"tap Menu_Lig/grid1/row 3/lbl_name", "Menu_Lig|grid1|row#3|lbl_name", -1},
        {"tap NavBar/next", "NavBar|next", -1},
        {"tap \"Menu_X/a name/b\"", "Menu_X|a name|b", -1},
        {"tap tab 2", "", 2},
        {"tap   Menu_Ana/btn_new   # a new one", "Menu_Ana|btn_new", -1},
    };
    for (const Case& c : cases) {
        const ScriptCommand command = One(c.line);
        EXPECT_EQ(command.kind, Kind::tap) << c.line;
        EXPECT_EQ(Names(command.path), c.names) << c.line;
        EXPECT_EQ(command.path.tab, c.tab) << c.line;
    }
}

TEST(ScriptParse, ExpectTextTakesTheRestOfTheLine) {
    ScriptCommand c = One("expect-text Menu_Lig/grid1/row 1/lbl_name Portoferro  Calcio");
    EXPECT_EQ(Names(c.path), "Menu_Lig|grid1|row#1|lbl_name");
    // Unquoted words are joined again with one space, so the double space is lost.
    EXPECT_EQ(c.text, "Portoferro Calcio");
    // Inside quotes the outer spaces stay, and the # does not begin a comment.
    EXPECT_EQ(One("expect-text Menu/lbl_title \"  WEEK #3 \"").text, "  WEEK #3 ");
    // An empty text has to be written as quotes; with nothing after the path the line is an error.
    EXPECT_EQ(One("expect-text Menu/lbl_title \"\"").text, "");
    EXPECT_EQ(One("expect-text Menu/lbl_count 3").text, "3");
}

TEST(ScriptParse, CommentsBlankLinesAndLineNumbers) {
    const Script script = Script::Parse(
        "# a friendly\r\n"
        "\n"
        "   \t\n"
        "wait Menu_Ana\r\n"
        "  # indented comment\n"
        "tap Menu_Ana/btn_new\n"
        "quit");
    ASSERT_FALSE(script.error);
    ASSERT_EQ(script.commands.size(), 3u);
    EXPECT_EQ(script.commands[0].line, 4);
    // The carriage return of a Windows line end is not part of the source.
    EXPECT_EQ(script.commands[0].source, "wait Menu_Ana");
    EXPECT_EQ(script.commands[1].line, 6);
    // The last line counts although no line break ends it.
    EXPECT_EQ(script.commands[2].line, 7);
    // An empty script is valid and simply has nothing to run.
    EXPECT_TRUE(Script::Parse("").commands.empty());
    EXPECT_FALSE(Script::Parse("").error);
}

TEST(ScriptParse, TheFirstBadLineIsNamedAndNothingRuns) {
    struct Case {
        const char* text;
        const char* message;  // a part of it
    };
    // A word joins its number before the arguments are counted: "row 0" joins and then fails as a
    // path, since rows start at 1, while "row -1" and "tab x" do not join and count as two. Letter
    // case matters too, so Wait and escape are unknown.
    const Case cases[] = {
        {"bogus", "unknown command 'bogus'"},
        {"Wait Menu_Ana", "unknown command 'Wait'"},
        {"wait", "wait takes 1 or 2 arguments, not 0"},
        {"wait Menu_Ana soon", "not seconds"},
        {"wait Menu_Ana 0", "not seconds"},
        {"wait Menu_Ana 99999", "not seconds"},
        {"tap", "tap takes 1 argument, not 0"},
        {"tap Menu_Ana", "not a control path"},
        {"tap Menu_Ana/", "not a control path"},
        {"tap /btn", "not a control path"},
        {"tap Menu_Ana//btn", "not a control path"},
        {"tap Menu_X/grid1/row 0", "not a control path"},
        {"tap Menu_X/grid1/row -1", "tap takes 1 argument, not 2"},
        {"tap tab x", "tap takes 1 argument, not 2"},
        {"tap a/b c/d", "tap takes 1 argument, not 2"},
        {"drag a/b", "drag takes 2 arguments, not 1"},
        {"key escape", "no key is named 'escape'"},
        {"key", "key takes 1 argument, not 0"},
        {"play corner", "play: 'corner' is neither a mode"},
        {"play penalty twice", "play: 'twice' is neither a mode"},
        {"play win penalty", "play: a mode, then an outcome"},
        {"play penalty win now", "play takes 0 to 2 arguments"},
        {"expect-match suddenDeath", "expect-match takes 2 arguments, not 1"},
        {"expect-match home/goals three", "expect-match: 'three' is not a JSON value"},
        {"expect-match home~2 1", "expect-match: 'home~2' is not a field path"},
        {"expect-save ../settings", "expect-save needs a save file name"},
        {"expect-save", "expect-save needs a save file name"},
        {"expect-text Menu/lbl_title", "expect-text needs a control path and a text"},
        {"screenshot", "screenshot needs one file name"},
        {"sleep -1", "sleep needs seconds"},
        {"sleep", "sleep needs seconds"},
        {"quit now", "quit takes nothing"},
        {"tap \"Menu_Ana/btn", "a quote is not closed"},
        {"tap \"Menu_Ana/btn\"x", "a closing quote must end its word"},
    };
    for (const Case& c : cases) {
        const Script script = Script::Parse(std::string("wait Menu_Ana\n# fine so far\n") + c.text);
        // This check stops the test, because the next ones read through the error.
        ASSERT_TRUE(script.error) << c.text;
        EXPECT_EQ(script.error->line, 3) << c.text;
        EXPECT_NE(script.error->message.find(c.message), std::string::npos)
            << c.text << ": " << script.error->message;
        EXPECT_TRUE(script.commands.empty()) << c.text;
    }
}

}  // namespace
