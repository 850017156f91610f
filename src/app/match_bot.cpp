/*
 * Plays matches by adding timed pointer events to the input that the game polls, so its taps and
 * swipes take the same way as a person's. Each Poll passes on the window's events, releases queued
 * ones that are due and, when idle, lets Act read the game's current screens and choose the next
 * move. Play starts a match with an aim and a callback; Finish ends it and hands the result to
 * that callback. Autoplay starts its one match from the constructor. Seeded generators make the
 * choices, so they follow from the run's seed.
 */
#include "app/match_bot.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "app/control_point.h"
#include "app/match_result.h"
#include "app/swipe_end.h"
#include "context/team.h"
#include "core/atomic_file.h"
#include "data/pitch.h"
#include "engine/app_loop.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "match/area.h"
#include "match/ball.h"
#include "match/geom_random.h"
#include "match/gk_controller.h"
#include "match/goal.h"
#include "modes/freekick/game1.h"
#include "modes/freekick/menu_mac_sonu.h"
#include "modes/freekick/menu_oyun.h"
#include "modes/freekick/menu_oyun_modu.h"
#include "ui/framework/game_gui.h"
#include "ui/screens/menu_scene.h"

namespace {

// A turn settles (the camera arrives, the pointer shows) before the bot acts on it.
constexpr double kSettle = 0.8;
// The end screen's XP lines pop up over three seconds.
constexpr double kReadEndScreen = 4;
constexpr double kTapHold = 0.05;
// The window height at which a scripted swipe's pixels count one to one; other heights scale them.
constexpr float kReferenceHeight = 720;
// A straight shot's height at the goal line per swipe rise of the ball's screen distance to
// the crossbar.
constexpr float kHeightPerBarRise = 3.5f;

// Accepts a text that is a number from end to end: "12px", an empty text and a leading space are
// refused. The finite test is needed because from_chars also reads "inf" and "nan".
std::optional<float> Number(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace

// Reads "x,y;x,y@ms". "0,0;10,200@250" gives two points and 0.25 seconds; without the @ part the
// default duration stays. Any part that cannot be read refuses the whole text.
std::optional<ScriptedSwipe> ScriptedSwipe::Parse(std::string_view text) {
    ScriptedSwipe swipe;
    if (const size_t at = text.find('@'); at != std::string_view::npos) {
        const std::optional<float> ms = Number(text.substr(at + 1));
        if (!ms || *ms <= 0 || *ms > 5000) return std::nullopt;
        swipe.seconds = *ms / 1000;
        text = text.substr(0, at);
    }
    while (!text.empty()) {
        // With no further semicolon, find gives npos and min turns it into the text's length, so
        // the last point needs no case of its own.
        const size_t end = std::min(text.find(';'), text.size());
        const std::string_view point = text.substr(0, end);
        const size_t comma = point.find(',');
        if (comma == std::string_view::npos) return std::nullopt;
        const std::optional<float> x = Number(point.substr(0, comma));
        const std::optional<float> y = Number(point.substr(comma + 1));
        if (!x || !y) return std::nullopt;
        swipe.points.push_back({*x, *y});
        // A single semicolon at the end is accepted, as it leaves an empty text and ends the loop.
        // Two in a row are not: the empty point between them has no comma.
        text = end < text.size() ? text.substr(end + 1) : std::string_view{};
    }
    if (swipe.points.size() < 2) return std::nullopt;
    return swipe;
}

// The window may be null, which is the headless case. The later members are built from _options,
// not from the parameter, which has been moved from by then.
MatchBot::MatchBot(engine::InputSource* window, glm::ivec2 windowSize, BotOptions options)
    : _window(window),
      _windowSize(windowSize),
      _options(std::move(options)),
      _random(_options.seed),
      _challenge(_options.seed, _options.skill) {
    if (_options.autoplay) {
        Play(_options.mode, MatchAim::random,
             [this](const std::string& end, const nlohmann::json& result) {
                 Autoplayed(end, result);
             });
    }
}

// Replaces the state of the last match and the callback. A mode of none falls back to the one from
// the command line, through ModeToPress, which is why _match is filled before it is asked.
void MatchBot::Play(GameMode mode, MatchAim aim, MatchOver done) {
    _match = {};
    _match.mode = mode;
    _match.aim = aim;
    _done = std::move(done);
    if (ModeToPress() == GameMode::shootout) _challenge.Begin();
    // A new match's screens may reuse the old ones' addresses.
    _modeScreenPressed = _settling = nullptr;
}

void MatchBot::Poll(int64_t frame, double unscaledTime, std::vector<engine::InputEvent>& out) {
    if (_window) {
        _window->Poll(frame, unscaledTime, out);
    } else if (!_reportedSize) {
        // Headless, no window reports a size, so the bot does it once, on its first poll.
        _reportedSize = true;
        out.push_back(engine::InputEvent::WindowResize(_windowSize));
    }
    // The latest size is kept because Shoot scales its swipes by the window's height.
    for (const engine::InputEvent& e : out) {
        if (e.type == engine::InputEvent::Type::WindowResize) _windowSize = e.windowSize;
    }
    // Must be the stable kind: a tap queues its move and its press for the same moment, and the
    // move has to be delivered first.
    auto due = std::stable_partition(_queue.begin(), _queue.end(), [unscaledTime](const Timed& t) {
        return t.at <= unscaledTime;
    });
    for (auto it = _queue.begin(); it != due; ++it) out.push_back(it->event);
    _queue.erase(_queue.begin(), due);
    // A new move is chosen only when the last one is fully delivered and its pause is over, so two
    // gestures cannot overlap.
    if (_queue.empty() && unscaledTime >= _busyUntil) Act(unscaledTime);
}

void MatchBot::Act(double now) {
    // The mode screen is handled before asking whether a match is being played, so --mode also
    // works when a person plays.
    if (PressMode(now) || !playing()) return;
    if (ModeToPress() == GameMode::shootout) {
        PlayChallenge(now);
        return;
    }
    if (LeaveEndScreen(now)) return;
    PlayTurn(now);
}

GameMode MatchBot::ModeToPress() const {
    return playing() && _match.mode != GameMode::none ? _match.mode : _options.mode;
}

// Returns true while it waits or presses, which holds Act back from anything else. Once a screen
// has been pressed, its address is remembered and it is left alone.
bool MatchBot::PressMode(double now) {
    const Menu_OyunModu* screen = Menu_OyunModu::current;
    const GameMode mode = ModeToPress();
    if (mode == GameMode::none || !screen || !screen->isVisible()) return false;
    if (_modeScreenPressed == screen) return false;
    // Pressed once its buttons have come up.
    if (!Settled(screen, now)) return true;
    _modeScreenPressed = screen;
    const char* buttons[] = {"btn_1", "btn_2", "btn_3"};
    // The distance from penalty picks the button, so penalty gives index 0 and btn_1. The clamp
    // keeps other modes inside the array.
    const int index = std::clamp(int(mode) - int(GameMode::penalty), 0, 2);
    Tap(screen->GetControl(buttons[index]), now);
    return true;
}

bool MatchBot::PlayTurn(double now) {
    Game* game = Game::current;
    if (!game || game->isGameEnd || Game::isPause() || !Game::ball()) return false;
    // Taken from the game's clock, not from the unscaled time in now; LeaveEndScreen subtracts it
    // from the same clock to get the match's length.
    if (!_match.start) _match.start = engine::Time::time();
    if (game->shooter == Shooter::human && game->PointerIsShowing(Pointer::ball)) {
        if (!Settled(game, now)) return false;
        // The same Game serves many turns, so its address would count as settled straight away
        // next time. Clearing it makes each turn wait again.
        _settling = nullptr;
        Shoot(now);
        return true;
    }
    return game->shooter == Shooter::pc && Defend(now);
}

bool MatchBot::Defend(double now) {
    // The keeper is handed the computer's shot when it is committed, before the kick.
    const GkController* keeper = GkController::current;
    // A keeper that is not ready means no shot is committed. The mark is cleared so that the next
    // shot gets a decision of its own.
    if (!keeper || !keeper->isReady()) {
        _match.shotDefended = false;
        return false;
    }
    if (_match.shotDefended) return false;
    // Set before the decision, so that a shot the bot lets through is not drawn for again on the
    // next poll.
    _match.shotDefended = true;
    const engine::gui::Control* control = WantsDefence() ? ControlForShot() : nullptr;
    if (!control || !control->visible) return false;
    ++_match.sidesPicked;
    Tap(control, now);
    return true;
}

bool MatchBot::WantsDefence() {
    // One draw a committed shot from the match's seeded stream, whatever the aim.
    constexpr int kDraws = 1000;
    // A chance of 0.5 defends when the draw is below 500, and a chance of 0 does not defend at
    // all. Drawn before the switch so that each aim uses up the same amount of the stream.
    const bool drawn = Geom::Randomize(0, kDraws) < int(std::lround(_options.defence * kDraws));
    switch (_match.aim) {
        case MatchAim::random:
            return drawn;
        case MatchAim::lose:
            return false;
        case MatchAim::win:
        case MatchAim::suddenDeath:
            break;
    }
    return true;
}

// Null means there is nothing to tap: no screen or keeper, dribbling, or a penalty at the middle
// of the goal.
const engine::gui::Control* MatchBot::ControlForShot() const {
    const Menu_Oyun* hud = Menu_Oyun::current;
    const GkController* keeper = GkController::current;
    // In dribbling the controls do nothing: the keeper and the defender are on their own.
    if (!hud || !keeper || Game::mode == GameMode::dribbling) return nullptr;
    const glm::vec3 crossing = keeper->shotTarget();
    if (Game::mode == GameMode::penalty && Area::goalMiddle.In(crossing)) return nullptr;
    // The keeper's left is the goal's left post.
    return crossing.z < 0 ? hud->btn_LControl : hud->btn_RControl;
}

// Works in steps over many polls: note the result, wait, press next, then wait for a failed save
// or for the menu scene. It returns true meanwhile, so that no turn is played.
bool MatchBot::LeaveEndScreen(double now) {
    Menu_MacSonu* end = Menu_MacSonu::current;
    if (_match.nextPressed) {
        if (end && end->saveFailed()) {
            Finish("save failed");
        } else if (engine::Scenes::Get(kMenuSceneName)) {
            Finish("recorded");
        }
        return true;
    }
    if (!end || !end->isVisible()) return false;
    if (!_match.endShown) {
        _match.endShown = now;
        const double start = _match.start.value_or(0);
        // Described as soon as the end screen shows, before the button is pressed and the match is
        // left.
        _match.result = DescribeFinishedMatch(engine::Time::time() - start);
        _match.result["defence"] = {{"chance", _options.defence},
                                    {"sidesPicked", _match.sidesPicked}};
        return true;
    }
    // An end screen first seen at 100.0 is pressed from 104.0 on.
    if (now - *_match.endShown < kReadEndScreen) return true;
    _match.nextPressed = true;
    Tap(end->GetControl("btn_next"), now);
    return true;
}

void MatchBot::PlayChallenge(double now) {
    if (_challenge.left()) {
        if (!engine::Scenes::Get(kMenuSceneName)) return;
        _match.result = _challenge.Result();
        Finish("recorded");
        return;
    }
    // A move that is neither a tap nor a swipe queues nothing, and the challenge is asked again on
    // the next poll.
    ChallengeBot::Move move = _challenge.Next(now);
    if (move.kind == ChallengeBot::Move::Kind::tap) {
        Tap(move.control, now);
    } else if (move.kind == ChallengeBot::Move::Kind::swipe) {
        Swipe(move.path, move.seconds, now);
    }
}

// True once the same thing has been asked about for kSettle seconds; asking about another restarts
// the wait. The pointer is compared and not read through, so it may be stale.
bool MatchBot::Settled(const void* what, double now) {
    if (_settling != what) {
        _settling = what;
        _settlingSince = now;
    }
    return now - _settlingSince >= kSettle;
}

void MatchBot::Tap(const engine::gui::Control* control, double now) {
    if (!control) return;
    const glm::vec2 at = WindowPointOf(game_gui::stage(), *control);
    Queue(now, engine::InputEvent::PointerMove(at));
    Queue(now, engine::InputEvent::PointerDown(at));
    Queue(now + kTapHold, engine::InputEvent::PointerUp(at));
    _busyUntil = now + 2 * kTapHold;
}

void MatchBot::Shoot(double now) {
    const engine::Camera* camera = engine::Camera::main();
    const Ball* ball = Game::ball();
    if (!camera || !ball) return;
    const glm::vec2 from = glm::vec2(camera->WorldToScreenPoint(ball->position()));
    const float height = float(_windowSize.y);
    std::vector<glm::vec2> path;
    float seconds = 0.25f;
    // A scripted swipe comes before the match's aim, and a random shot is what is left when
    // neither applies.
    if (_options.swipe) {
        const float scale = height / kReferenceHeight;
        // The option counts y upwards and the screen downwards, hence the sign. In a window 1080
        // high, the point 10,200 lands 15 pixels right of the ball and 300 above it.
        for (const glm::vec2& p : _options.swipe->points)
            path.push_back(from + glm::vec2(p.x, -p.y) * scale);
        seconds = _options.swipe->seconds;
    } else if (const std::optional<bool> goal = WantsGoal()) {
        path = AimedSwipe(from, *goal);
    } else {
        path = RandomSwipe(from, height);
        seconds = std::uniform_real_distribution<float>(0.18f, 0.32f)(_random);
    }
    Swipe(path, seconds, now);
}

void MatchBot::Swipe(const std::vector<glm::vec2>& path, float seconds, double now) {
    // Fewer than two points make no swipe, and one would divide by zero in the next line.
    if (path.size() < 2) return;
    const float step = seconds / float(path.size() - 1);
    Queue(now, engine::InputEvent::PointerMove(path.front()));
    Queue(now, engine::InputEvent::PointerDown(path.front()));
    for (size_t i = 1; i < path.size(); ++i) {
        Queue(now + step * float(i), engine::InputEvent::PointerMove(path[i]));
    }
    // Released just after the last move, so that the two are not due at the same moment.
    Queue(now + seconds + 0.01, engine::InputEvent::PointerUp(path.back()));
    _busyUntil = now + seconds + 0.5;
}

// Empty leaves the shot to chance; true and false ask for a goal or a miss. In sudden death the
// bot misses at 1-1 and scores at 0-1, and once extra time is on it goes for a goal.
std::optional<bool> MatchBot::WantsGoal() const {
    switch (_match.aim) {
        case MatchAim::random:
            return std::nullopt;
        case MatchAim::win:
            return true;
        case MatchAim::lose:
            return false;
        case MatchAim::suddenDeath:
            break;
    }
    const auto* flow = dynamic_cast<const Game1*>(Game::current);
    const Team* mine = Game::myTeam.get();
    const Team* rival = mine ? mine->rivalTeam : nullptr;
    if ((flow && flow->extraTime()) || !mine || !rival) return true;
    // Level after the user's shot counts the rival's as it stands: a goal only to draw level.
    return mine->score < rival->score;
}

std::vector<glm::vec2> MatchBot::AimedSwipe(glm::vec2 from, bool goal) {
    const engine::Camera* camera = engine::Camera::main();
    const Ball* ball = Game::ball();
    const Goal* target = Game::goal();
    // Without a camera, ball or goal to aim by, a plain swipe of 100 pixels up the screen stands
    // in.
    if (!camera || !ball || !target) return {from, from + glm::vec2(0, -100)};
    const float side = std::bernoulli_distribution(0.5)(_random) ? 1.f : -1.f;
    // A goal goes for the top corner, inside the post and under the bar; a miss well wide.
    const glm::vec2 aim = target->center + glm::vec2(0, (goal ? 3.2f : 12.f) * side);
    const float height = goal ? 2.3f : 0.6f;
    const glm::vec2 to =
        SwipeEndForHeight(*camera, from, aim, target->center, height, kHeightPerBarRise);
    constexpr int kPoints = 10;
    std::vector<glm::vec2> path;
    for (int i = 0; i <= kPoints; ++i) path.push_back(glm::mix(from, to, float(i) / kPoints));
    return path;
}

std::vector<glm::vec2> MatchBot::RandomSwipe(glm::vec2 ball, float screenHeight) {
    // Towards a point of the goal mouth, a little wide at times; curved half the time.
    std::uniform_real_distribution<float> across(-4.2f, 4.2f), up(0.2f, 2.3f);
    // The braces fix the order of the two draws, height before width, so a seed gives the same
    // shot on each compiler.
    const glm::vec3 aim{Pitch::kGoalLineX, up(_random), across(_random)};
    const float length =
        std::uniform_real_distribution<float>(0.25f, 0.45f)(_random) * screenHeight;
    const bool curved = std::bernoulli_distribution(0.5)(_random);
    // Drawn for curved shots only; in a window 720 high the bend is up to 72 pixels to either
    // side.
    const float bend =
        curved ? std::uniform_real_distribution<float>(-0.1f, 0.1f)(_random) * screenHeight : 0;
    return SwipeTowards(ball, aim, length, bend);
}

// Needs a main camera: Shoot returns before it gets here when there is none.
std::vector<glm::vec2> MatchBot::SwipeTowards(glm::vec2 ball, glm::vec3 aim, float length,
                                              float bend) {
    const engine::Camera* camera = engine::Camera::main();
    glm::vec2 direction = glm::vec2(camera->WorldToScreenPoint(aim)) - ball;
    // An aim that falls on the ball's own pixel has no direction, and normalizing it would divide
    // by zero; straight up is used instead.
    if (glm::length(direction) < 1) direction = {0, -1};
    direction = glm::normalize(direction);
    const glm::vec2 side{-direction.y, direction.x};
    constexpr int kPoints = 10;
    std::vector<glm::vec2> path;
    for (int i = 0; i <= kPoints; ++i) {
        const float t = float(i) / kPoints;
        // 4t(1-t) is 0 at both ends and 1 halfway, so the path still starts at the ball and ends
        // on the aim's line. A bend of 50 moves the point at t = 0.2 sideways by 32.
        path.push_back(ball + direction * length * t + side * (bend * 4 * t * (1 - t)));
    }
    return path;
}

void MatchBot::Finish(const std::string& end) {
    engine::log::Info("bot: match over (" + end + ")");
    // A match that ends before a result was noted still yields an object, so the callback can rely
    // on finding "end" in it.
    nlohmann::json result = _match.result.is_object() ? _match.result : nlohmann::json::object();
    result["end"] = end;
    // Taken out and cleared before the call, because the callback may start the next match through
    // Play; clearing it afterwards would wipe the new callback.
    MatchOver done = std::move(_done);
    _done = nullptr;
    done(end, result);
}

void MatchBot::Autoplayed(const std::string& end, const nlohmann::json& result) {
    if (!_options.resultPath.empty()) {
        const std::string text = result.dump(2) + "\n";
        const Status written = WriteFileAtomically(
            _options.resultPath, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
        // A result that cannot be written fails the run but does not keep it going: the quit below
        // is still requested.
        if (!written.ok()) {
            engine::log::Exception("autoplay: the result could not be written: " +
                                   written.message());
            _exitCode = 1;
        }
    }
    // A script must not take a match that was not recorded for one that was.
    if (end == "save failed") {
        std::fprintf(stderr, "setpiece: the match could not be saved\n");
        _exitCode = 1;
    }
    engine::AppLoop::RequestQuit();
}

// The time is on the unscaled clock that Poll compares with. Events due in the same poll go out in
// the order they were queued.
void MatchBot::Queue(double at, engine::InputEvent event) {
    _queue.push_back({at, event});
}
