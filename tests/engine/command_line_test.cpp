/*
 * Feeds argument lists to a fresh command-line table and checks either the values that land in the
 * options or the text of the error. The tests share Parse, which puts the engine's options and two
 * game-style ones on the same table, so both kinds meet the same parser. Rules about single values
 * are checked through the parse result, rules between screenshot options through a separate call
 * on the parsed options. The bad values form a parameterized suite with one argument list per row.
 */
#include <gtest/gtest.h>

#include "engine/engine_options.h"

namespace engine::test {
namespace {

struct Parsed {
    CommandLine::Result result;
    EngineOptions options;
    std::optional<int64_t> gameFrame;  // an option the game adds to the same table
    std::string teams;                 // one that takes two arguments
};

// Options have to be added before commandLine.Parse, which writes through them into the fields of
// parsed. That is why parsed is declared first: it outlives the table that refers to it.
Parsed Parse(const std::vector<std::string>& args) {
    Parsed parsed;
    CommandLine commandLine("setpiece");
    AddEngineOptions(commandLine, parsed.options);
    commandLine.AddOption("--start-level", "N", "a game option",
                          option::Integer(parsed.gameFrame, 0, 1000));
    commandLine.AddOption("--teams", "HOME AWAY", "two values", option::Text(parsed.teams));
    parsed.result = commandLine.Parse(args);
    return parsed;
}

TEST(CommandLine, GoodValues) {
    // Mixes the two spellings, "--name value" and "--name=value", in one list.
    const Parsed p = Parse({"--headless", "--seed", "42", "--fixed-dt=0.02", "--quit-after-frames",
                            "10", "--data-dir", "/tmp/saves", "--start-level", "7"});
    ASSERT_TRUE(p.result.ok) << p.result.error;
    EXPECT_TRUE(p.options.headless);
    EXPECT_EQ(p.options.seed, 42u);
    EXPECT_EQ(p.options.fixedDt, 0.02);
    EXPECT_EQ(p.options.quitAfterFrames, 10);
    EXPECT_EQ(p.options.dataDir, "/tmp/saves");
    EXPECT_EQ(p.gameFrame, 7);
    EXPECT_EQ(ChooseSeed(p.options), 42u);

    const Parsed render = Parse({"--offscreen", "--window-size", "640x360", "--screenshot",
                                 "/tmp/shot.png", "--screenshot-frame=12"});
    ASSERT_TRUE(render.result.ok) << render.result.error;
    EXPECT_TRUE(render.options.offscreen);
    EXPECT_EQ(render.options.windowSize, glm::ivec2(640, 360));
    EXPECT_EQ(render.options.screenshotPath, "/tmp/shot.png");
    EXPECT_EQ(render.options.screenshotFrame, 12);
    // With neither an interval nor a count the plan is a single shot, and its path comes back
    // without a frame number.
    const ScreenshotPlan single = ScreenshotPlanFor(render.options);
    EXPECT_FALSE(single.sequence());
    EXPECT_EQ(single.PathFor(12), "/tmp/shot.png");
    EXPECT_FALSE(ScreenshotOptionsError(render.options));

    const Parsed sequence = Parse({"--screenshot", "/tmp/run/pen.png", "--screenshot-frame", "700",
                                   "--screenshot-every", "4", "--screenshot-count", "3"});
    ASSERT_TRUE(sequence.result.ok) << sequence.result.error;
    // Shots are counted from 0, so shot 2 falls on frame 700 + 2 * 4 = 708. In a sequence the
    // frame goes before ".png", padded to six digits, which keeps the files from overwriting each
    // other.
    const ScreenshotPlan plan = ScreenshotPlanFor(sequence.options);
    EXPECT_EQ(plan.Frame(2), 708);
    EXPECT_EQ(plan.PathFor(708), "/tmp/run/pen_000708.png");
    const ScreenshotPlan bare{.path = "run/pen", .count = 2};
    EXPECT_EQ(bare.PathFor(3), "run/pen_000003")
        << "a name without .png gets the number at its end";

    const Parsed none = Parse({});
    EXPECT_TRUE(none.result.ok);
    EXPECT_FALSE(none.options.headless);
    // Tests whether the optionals hold a value, not what it is: an explicit "--seed 0" would count
    // as set.
    EXPECT_FALSE(none.options.seed || none.options.fixedDt || none.options.quitAfterFrames);
    EXPECT_FALSE(none.options.offscreen);
    EXPECT_EQ(none.options.windowSize, glm::ivec2(1280, 720));

    // The two values are joined by one space, and the option that follows is not swallowed as a
    // third.
    EXPECT_EQ(Parse({"--teams", "3", "4", "--headless"}).teams, "3 4");
    // After "=" comes only the first value; the second is still taken from the next argument.
    EXPECT_EQ(Parse({"--teams=3", "4"}).teams, "3 4");

    // The largest seed the random sources take.
    EXPECT_EQ(Parse({"--seed", "4294967295"}).options.seed, 4294967295u);
    EXPECT_TRUE(Parse({"--help"}).result.helpRequested);
}

// These lists parse without error, since each option is fine by itself. The clash only shows when
// ScreenshotOptionsError looks at the options together.
TEST(CommandLine, ScreenshotOptionsThatDoNotGoTogether) {
    struct Case {
        std::vector<std::string> args;
        std::string error;  // part of it; empty: none
    };
    const Case cases[] = {
        {{"--screenshot-count", "5"}, "need --screenshot PATH"},
        {{"--screenshot-every", "2"}, "need --screenshot PATH"},
        {{"--headless", "--screenshot", "a.png"}, "needs a renderer"},
        {{"--headless"}, ""},
        {{"--screenshot", "a.png", "--screenshot-count", "5"}, ""},
    };
    for (const Case& c : cases) {
        const Parsed p = Parse(c.args);
        ASSERT_TRUE(p.result.ok) << p.result.error;
        const auto error = ScreenshotOptionsError(p.options);
        if (c.error.empty()) {
            // The streamed text is evaluated only when the expectation fails, which is when error
            // holds a message, so *error never reads an empty optional.
            EXPECT_FALSE(error) << c.args[0] << ": " << *error;
        } else {
            // A missing error becomes "", in which the expected text is not found, so the case
            // fails instead of reading an empty optional.
            EXPECT_NE(error.value_or("").find(c.error), std::string::npos) << c.args[0];
        }
    }
}

struct BadCase {
    std::vector<std::string> args;
    std::string message;  // part of the error
};

class CommandLineBad : public ::testing::TestWithParam<BadCase> {};

TEST_P(CommandLineBad, FailsWithAClearMessage) {
    const Parsed p = Parse(GetParam().args);
    EXPECT_FALSE(p.result.ok);
    EXPECT_NE(p.result.error.find(GetParam().message), std::string::npos) << p.result.error;
}

// The message is matched as a part, so a row may name just the option. "-3" is taken as the value
// of --seed although it starts with a dash. 4294967296 is one above the largest seed, while
// 99999999999999999999 would not even fit in 64 bits. Rows such as "12abc", "640x" and "640x360x2"
// check that a number with something left over or missing is refused rather than cut short.
INSTANTIATE_TEST_SUITE_P(
    Args, CommandLineBad,
    ::testing::Values(BadCase{{"--fullscreen"}, "unknown option '--fullscreen'"},
                      BadCase{{"headless"}, "unexpected argument 'headless'"},
                      BadCase{{"--seed"}, "--seed needs a value N"},
                      BadCase{{"--teams", "3"}, "--teams needs values HOME AWAY"},
                      BadCase{{"--seed", "-3"},
                              "--seed: expected a whole number from 0 to 4294967295, got '-3'"},
                      BadCase{{"--seed", "4294967296"},
                              "--seed: expected a whole number from 0 to 4294967295, got "
                              "'4294967296'"},
                      BadCase{{"--seed", "12abc"}, "got '12abc'"},
                      BadCase{{"--seed", "99999999999999999999"}, "--seed"},
                      BadCase{{"--fixed-dt", "0"}, "--fixed-dt: expected a number in"},
                      BadCase{{"--fixed-dt", "nan"}, "--fixed-dt"},
                      BadCase{{"--fixed-dt", "inf"}, "--fixed-dt"},
                      BadCase{{"--fixed-dt", "2"}, "--fixed-dt"},
                      BadCase{{"--quit-after-frames", "1.5"}, "--quit-after-frames"},
                      BadCase{{"--quit-after-frames=-1"}, "--quit-after-frames"},
                      BadCase{{"--data-dir="}, "--data-dir: expected a non-empty value"},
                      BadCase{{"--headless=yes"}, "--headless takes no value"},
                      BadCase{{"--start-level", "1001"}, "--start-level"},
                      BadCase{{"--window-size", "640"}, "--window-size: expected WIDTHxHEIGHT"},
                      BadCase{{"--window-size", "640x"}, "--window-size"},
                      BadCase{{"--window-size", "0x360"}, "--window-size"},
                      BadCase{{"--window-size", "640x360x2"}, "--window-size"},
                      BadCase{{"--window-size", "99999x10"}, "--window-size"},
                      BadCase{{"--screenshot-frame", "-1"}, "--screenshot-frame"},
                      BadCase{{"--screenshot-every", "0"}, "--screenshot-every"},
                      BadCase{{"--screenshot-count", "0"}, "--screenshot-count"}));

}  // namespace
}  // namespace engine::test
