/*
 * Shows the state of the challenge over the field and runs the level clock. OnStart puts up a
 * banner whose callback starts the game. From then on the methods for level, balls, targets and
 * score copy the current level's counts into their boxes when called, while Update takes the frame
 * time off the clock and watches for a pause. StartTime arms that clock and stores the callback
 * for its end.
 */
#include "modes/challenge/menu_oyun2.h"

#include <cmath>
#include <string>

#include "engine/gui/label.h"
#include "engine/input.h"
#include "engine/time.h"
#include "match/camera_controller.h"
#include "match/game.h"
#include "match/goal.h"
#include "modes/challenge/challenge_colours.h"
#include "modes/challenge/level.h"
#include "modes/challenge/menu_end_game.h"
#include "modes/freekick/menu_paused.h"
#include "ui/framework/jq.h"

Menu_Oyun2* Menu_Oyun2::current = nullptr;

namespace {

using namespace ChallengeColours;
using engine::gui::Control;

constexpr float kBannerHold = 2;
constexpr float kFov = 55;
constexpr int kIntroCameraFrom = 4, kIntroCameraTo = 5;
constexpr float kLowTime = 10;

void SetText(Control* control, const std::string& text) {
    if (auto* label = dynamic_cast<engine::gui::Label*>(control)) label->SetText(text);
}

void SetVisible(Control* control, bool visible) {
    if (control) control->visible = visible;
}

std::string OutOf(int count, int limit) {
    return std::to_string(count) + " / " + std::to_string(limit);
}

}  // namespace

void Menu_Oyun2::OnAwake() {
    current = this;
    btn_stop = GetControl("btn_stop");
    pnl_starting = GetControl("pnl_starting");
    pnl_header1 = GetControl("pnl_header1");
    pnl_header2 = GetControl("pnl_header2");
    pnl_footer = GetControl("pnl_footer");
    c_info = GetControl("c_info");
    c_ball = GetControl("c_ball");
    c_target = GetControl("c_target");
    c_score = GetControl("c_score");
    txt_time = GetControl("txt_time");
    txt_level = GetControl("txt_level");
    // Its tweens run on their own time: the last pop of a level comes as the game stops for
    // the end screens, and must still finish behind them.
    Close();
}

void Menu_Oyun2::OnDestroy() {
    if (current == this) current = nullptr;
}

void Menu_Oyun2::OnStart() {
    Show();
    AddClick(btn_stop, [this](const engine::gui::PointerEvent&) { Pause_Click(); });
    // Hiding the pause button also keeps the back key and a lost focus from pausing during the
    // banner, since Update tests that button.
    ShowPanels(false);
    SetVisible(btn_stop, false);
    SetVisible(pnl_starting, false);
    Starting("Starting", [this] { StartGame(); });
    if (CameraController* cam = CameraController::current) {
        cam->SetFOV(kFov);
        cam->StartMoving(kIntroCameraFrom, kIntroCameraTo, 1);
        if (Goal::current) cam->SetLookTarget(Goal::current->center);
    }
}

void Menu_Oyun2::Starting(const std::string& title, NotifyEvent callback) {
    // The text is set before the fade, so the banner comes up with its new title.
    SetText(pnl_starting ? pnl_starting->Find("text") : nullptr, title);
    JQ::FadeInOut(pnl_starting, kBannerHold, std::move(callback));
}

void Menu_Oyun2::StartGame() {
    if (Game::current) Game::current->StartGame();
}

void Menu_Oyun2::ShowPanels(bool show) {
    SetVisible(pnl_header1, show);
    SetVisible(pnl_header2, show);
    SetVisible(btn_stop, show);
    ShowFooter(show);
}

void Menu_Oyun2::ShowFooter(bool show) {
    SetVisible(pnl_footer, show);
}

void Menu_Oyun2::UpdateLevel() {
    const Level* level = Level::current;
    if (!level) return;
    SetText(txt_level, "Lev " + OutOf(level->num, int(Level::levels.size())));
}

void Menu_Oyun2::UpdateBallCount() {
    const Level* level = Level::current;
    if (!level || !c_ball) return;
    SetText(c_ball->Find("text"), OutOf(level->ballCount, level->ballLimit));
    // Red means no balls left. On reaching 0 / 5 the box pops; another refresh at 0 does not pop
    // again, because Paint finds the colour unchanged.
    if (level->ballCount <= 0)
        Paint(c_ball, kRed, true);
    else
        Paint(c_ball, kGreen, false);
}

void Menu_Oyun2::UpdateTargetCount() {
    const Level* level = Level::current;
    if (!level || !c_target) return;
    SetText(c_target->Find("text"), OutOf(level->targetCount, level->targetLimit));
    // Here red is the normal state and green the goal. With a quota of 3, 2 / 3 is red, 3 / 3
    // turns green and pops, and 4 / 3 stays green without a second pop.
    if (level->quotaMet())
        Paint(c_target, kGreen, true);
    else
        Paint(c_target, kRed, false);
}

void Menu_Oyun2::UpdateScore() {
    const Level* level = Level::current;
    if (!level || !c_score) return;
    SetText(c_score->Find("text"), std::to_string(level->score) + " P");
    // Zero points show red and any gain green, without a pop.
    Paint(c_score, level->score <= 0 ? kRed : kGreen, false);
}

void Menu_Oyun2::Paint(Control* box, const glm::vec4& colour, bool popIfNew) {
    // The box's background takes the colour; its labels keep theirs.
    Control* bg = box ? box->Find("bg") : nullptr;
    if (!bg) return;
    // The comparison needs the old colour, so it must come before the assignment.
    if (popIfNew && bg->color != colour) JQ::Popup(box, 0);
    bg->color = colour;
}

void Menu_Oyun2::StartTime(NotifyEvent endCallback) {
    const Level* level = Level::current;
    _isLowTime = false;
    // A negative time means a stopped clock, as StopTime sets it: with no level, Update leaves the
    // time alone.
    _time = level ? level->time : -1;
    _timeEndCallback = std::move(endCallback);
    // Wipes the old colour so that Paint sees white as new and pops the box, even if the last
    // level left it white.
    if (Control* bg = c_info ? c_info->Find("bg") : nullptr) bg->color = glm::vec4(0);
    Paint(c_info, kWhite, true);
    SetText(txt_time, std::to_string(int(std::max(_time, 0.0f))));
}

void Menu_Oyun2::Update() {
    // The back key pauses whenever the pause button could be pressed, and so does looking away.
    if (btn_stop && btn_stop->visible && isVisible() &&
        (BackPressed() || engine::Input::GetFocusLost())) {
        // Pausing ends this update at once, so the frame costs no level time.
        Pause_Click();
        return;
    }
    // A time that has run below zero stops here on later frames, so the end callback runs at most
    // once for each StartTime.
    if (_time <= 0 || Game::isPause()) return;
    _time -= engine::Time::deltaTime();
    // The fraction is cut off: 9.7 seconds left reads 9.
    SetText(txt_time, std::to_string(int(std::max(_time, 0.0f))));
    if (_time < 0) {
        Paint(c_info, kRed, true);
        if (_timeEndCallback) _timeEndCallback();
    } else if (!_isLowTime && _time < kLowTime) {
        // Lets the warning fire once per clock; StartTime clears it. A level of 8 seconds turns
        // orange on its first counted frame.
        _isLowTime = true;
        Paint(c_info, kOrange, true);
    }
}

void Menu_Oyun2::Pause_Click() {
    // The overlay closes first; Update's visibility test then keeps it from opening the pause
    // screen again. The callback passed along keeps the best score.
    Close();
    Menu_Paused::Open(this, [] { Menu_EndGame::SaveScore(); });
}
