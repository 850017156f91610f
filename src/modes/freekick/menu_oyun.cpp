/*
 * Runs the match HUD and brings the match to its start. OnStart fills the boards, creates both
 * teams with their bodies and plays an intro, after which the mode menu opens; StartGame then fits
 * the controls to the chosen mode and starts the flow. The two defence buttons act on the wall or
 * the keeper, depending on the mode. AddScore collects the XP in counters that the end-of-match
 * screen reads later. Update counts the turn's timer down and makes its callback once, and it also
 * watches for reasons to pause.
 */
#include "modes/freekick/menu_oyun.h"

#include <string>
#include <utility>

#include "context/team.h"
#include "core/settings.h"
#include "data/squads.h"
#include "engine/audio/audio_source.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/object_template.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "match/area.h"
#include "match/ball.h"
#include "match/camera_controller.h"
#include "match/gk_controller.h"
#include "match/goal.h"
#include "match/player_controller.h"
#include "match/robot_cam.h"
#include "modes/freekick/game1.h"
#include "modes/freekick/menu_oyun_modu.h"
#include "modes/freekick/menu_paused.h"
#include "modes/freekick/score.h"
#include "ui/framework/jq.h"
#include "ui/framework/scene_pass.h"
#include "ui/framework/text_case.h"

Menu_Oyun* Menu_Oyun::current = nullptr;

namespace {

using engine::gui::Control;
using engine::gui::PointerEvent;

constexpr glm::vec4 kYellow{1, 0.92f, 0.016f, 1};
constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kBlack{0, 0, 0, 1};
constexpr glm::vec4 kRivalShooter{1, 90 / 255.f, 0, 1};
constexpr glm::vec4 kBannerDim{1, 1, 1, 150 / 255.f};
constexpr glm::vec4 kTimerPanel{1, 1, 1, 180 / 255.f};
constexpr glm::vec4 kTimerPanelLow{1, 0, 0, 180 / 255.f};
constexpr glm::vec4 kLightWaiting{200 / 255.f, 200 / 255.f, 200 / 255.f, 1};
constexpr glm::vec4 kLightMissed{0.9f, 0.16f, 0.16f, 1};
constexpr glm::vec4 kLightScored{0.2f, 0.82f, 0.24f, 1};

constexpr float kIntroHold = 2;
constexpr int kIntroCameraFrom = 4, kIntroCameraTo = 5;
constexpr float kControlsOpacity = 0.8f, kControlsFadeSpeed = 0.5f;
constexpr float kBlinkInterval = 0.35f;
// The blink ends when the count passes this number, so on the thirteenth toggle: 13 times 0.35 is
// about 4.5 seconds.
constexpr int kBlinkToggles = 12;
constexpr float kBannerFadeSpeed = 0.5f, kBannerHold = 2;
constexpr float kBadgeFadeSpeed = 0.2f, kBadgeRiseSpeed = 100, kTotalDelay = 0.25f;
constexpr float kLowTime = 4;
// A free-kick press this long after the kick still makes the wall jump.
constexpr float kWallJumpWindow = 1;
constexpr int kShootersShown = 5;

// These helpers accept a null control, and the text and image ones also a control of another kind.
// A layout that lacks an element therefore loses just that element, and the callers can chain
// lookups without checks.
Control* Child(const Control* parent, std::string_view name) {
    return parent ? parent->Find(name) : nullptr;
}

void SetText(Control* control, const std::string& text) {
    if (auto* label = dynamic_cast<engine::gui::Label*>(control)) label->SetText(text);
}

void SetImage(Control* control, engine::TextureRef texture) {
    if (auto* image = dynamic_cast<engine::gui::Image*>(control)) {
        image->image.texture = std::move(texture);
    }
}

void SetVisible(Control* control, bool visible) {
    if (control) control->visible = visible;
}

void SetColor(Control* control, const glm::vec4& color) {
    if (control) control->color = color;
}

}  // namespace

void Menu_Oyun::OnAwake() {
    current = this;
    // The same object is published under two static pointers, so OnDestroy has to clear both.
    MatchHud::current = this;
    img_infoText = GetControl("img_infoText");
    totalXP = GetControl("totalXP");
    gainXP = GetControl("gainXP");
    btn_pause = GetControl("btn_pause");
    btn_LControl = GetControl("btn_LControl");
    btn_RControl = GetControl("btn_RControl");
    pnl_match = GetControl("pnl_match");
    pnl_scoreBoard = GetControl("pnl_scoreBoard");
    pnl_goals1 = Child(pnl_scoreBoard, "goals 1");
    pnl_goals2 = Child(pnl_scoreBoard, "goals 2");
    pnl_player1 = GetControl("pnl_player1");
    pnl_player2 = GetControl("pnl_player2");
    pnl_timer = GetControl("pnl_timer");
    pnl_hint = GetControl("pnl_hint");
    // The HUD is part of the action: its banners and timers stop while the match is paused.
    JQ::FollowGameTime(control());
    Close();
}

void Menu_Oyun::OnDestroy() {
    if (current == this) current = nullptr;
    if (MatchHud::current == this) MatchHud::current = nullptr;
}

void Menu_Oyun::OnStart() {
    Show();
    AddClick(btn_pause, [this](const PointerEvent&) { Pause_Click(); });
    // A finger or a held button that slides onto a control defends, and so does a press that
    // starts on it; a mouse merely passing over does not.
    const std::pair<Control*, void (Menu_Oyun::*)()> controls[] = {
        {btn_LControl, &Menu_Oyun::LButton_Click}, {btn_RControl, &Menu_Oyun::RButton_Click}};
    for (const auto& entry : controls) {
        // The handlers outlive this local array, so they capture their own copy of the member
        // pointer.
        const auto click = entry.second;
        Control* control = entry.first;
        AddDown(control, [this, click](const PointerEvent&) { (this->*click)(); });
        AddEnter(control, [this, click](const PointerEvent&) {
            // The frame of the press itself is left out: AddDown has already handled a press that
            // starts here, and it would count twice.
            if (engine::Input::GetPointer() && !engine::Input::GetPointerDown()) (this->*click)();
        });
    }
    // StartGame shows four of these; the others wait for the methods that fill them.
    for (Control* hidden :
         {totalXP, gainXP, img_infoText, btn_LControl, btn_RControl, pnl_scoreBoard, pnl_player1,
          pnl_player2, pnl_timer, btn_pause, pnl_hint}) {
        SetVisible(hidden, false);
    }

    const DataMatchPtr& match = Game::match;
    // Leaving here also skips the intro, and with it the step to the mode menu.
    if (!match || !match->team1 || !match->team2) {
        engine::log::Warning("match HUD: no match with two teams to play");
        return;
    }
    SetText(Child(pnl_match, "title"), match->Name());
    SetImage(Child(pnl_match, "logo1"), match->team1->logo());
    SetText(Child(pnl_match, "ad1"), match->team1->ad);
    SetImage(Child(pnl_match, "logo2"), match->team2->logo());
    SetText(Child(pnl_match, "ad2"), match->team2->ad);
    SetText(Child(pnl_scoreBoard, "team1"), match->team1->kisa_ad);
    SetText(Child(pnl_scoreBoard, "team2"), match->team2->kisa_ad);
    SetImage(Child(pnl_player1, "logo"), match->team1->logo());
    SetImage(Child(pnl_player2, "logo"), match->team2->logo());

    CreateTeams();

    if (CameraController* cam = CameraController::current) {
        cam->StartMoving(kIntroCameraFrom, kIntroCameraTo, 1);
        if (Goal::current) cam->SetLookTarget(Goal::current->center);
    }
    if (RobotCam::current) RobotCam::current->ResetState("start");
    // The end of this fade is what opens the mode menu, so a change to the intro has to keep the
    // callback.
    JQ::FadeInOut(pnl_match, kIntroHold, [this] {
        Close();
        if (Menu_OyunModu::current) Menu_OyunModu::current->Show();
    });
}

void Menu_Oyun::CreateTeams() {
    const DataMatchPtr& match = Game::match;
    if (!match || !match->team1 || !match->team2) return;
    Game::homeTeam = std::make_shared<Team>(match->team1);
    Game::awayTeam = std::make_shared<Team>(match->team2);
    // The links between rivals are raw pointers, so both teams must exist first, and they hold
    // only while Game keeps both alive.
    Game::homeTeam->rivalTeam = Game::awayTeam.get();
    Game::awayTeam->rivalTeam = Game::homeTeam.get();
    // The sides are told apart by id. When the home team is not the user's, or the user has no
    // team, the user plays as the away side.
    const bool userAtHome = User.team && match->team1->id == User.team->id;
    Game::myTeam = userAtHome ? Game::homeTeam : Game::awayTeam;
    Game::rivalTeam = userAtHome ? Game::awayTeam : Game::homeTeam;
    // The squads follow the owner, not the side: for a user playing away, his players go to
    // awayTeam and the rival's to homeTeam.
    CreatePlayers(*Game::myTeam, User.GetAcePlayers());
    CreatePlayers(*Game::rivalTeam, Rival.GetAcePlayers());
}

void Menu_Oyun::CreatePlayers(Team& team, const std::vector<PlayerPtr>& players) {
    if (!playerObj) {
        engine::log::Warning("match HUD: no player object template; " + team.data->ad +
                             " takes the field without bodies");
        return;
    }
    engine::Scene& scene = object().scene();
    // The list's order matters: its first player becomes the keeper and the others become shooters
    // in the same order, which the goal lights and the end-of-match sheet then follow.
    for (size_t i = 0; i < players.size(); ++i) {
        engine::Object* body = scene.Instantiate(*playerObj);
        if (i == 0) {
            auto* keeper = body->AddComponent<GkController>();
            // Setup dresses a body by whether it is its team's keeper.
            team.gkPlayer = keeper;
            keeper->Setup(&team, players[i], gkAC);
        } else {
            auto* shooter = body->AddComponent<PlayerController>();
            shooter->Setup(&team, players[i], pAC);
            team.players.push_back(shooter);
        }
    }
}

void Menu_Oyun::StartGame() {
    engine::TextureRef left, right;
    switch (Game::mode) {
        case GameMode::dribbling:
            left = img_left, right = img_right;
            break;
        case GameMode::freeKick:
            // In a free kick both buttons make the wall jump, so they share one icon.
            left = img_up, right = img_up;
            break;
        case GameMode::penalty:
            left = img_handL, right = img_handR;
            break;
        default:
            break;
    }
    SetImage(Child(btn_LControl, "icon"), left);
    SetImage(Child(btn_RControl, "icon"), right);
    for (Control* shown : {pnl_scoreBoard, pnl_player1, pnl_player2, btn_pause}) {
        SetVisible(shown, true);
    }
    // Zero shows the total without the score sound, which plays only for values above 0.
    ShowTotalXP(0);
    // The flow starts last, so whatever it changes on the HUD is not overwritten by the set-up
    // above.
    if (Game::current) Game::current->StartGame();
}

void Menu_Oyun::ShowControls(bool show) {
    for (Control* control : {btn_LControl, btn_RControl}) {
        if (!control) continue;
        control->visible = show;
        if (show) {
            JQ::Fade(control, 0, kControlsOpacity, kControlsFadeSpeed);
        } else {
            // A fade-in that still runs would go on changing a control that is already hidden.
            JQ::CancelAction(control, "fade");
        }
    }
}

void Menu_Oyun::Pause_Click() {
    Close();
    Menu_Paused::Open(this);
}

void Menu_Oyun::LButton_Click() {
    DefendWith(&Area::goalLeft);
}

void Menu_Oyun::RButton_Click() {
    DefendWith(&Area::goalRight);
}

// The side matters only in a penalty, where it picks the keeper's area; in a free kick either
// button makes the wall jump. Other modes ignore the press.
void Menu_Oyun::DefendWith(const Area2D* keeperSide) {
    if (Game::mode == GameMode::freeKick) {
        auto* flow = dynamic_cast<Game1*>(Game::current);
        if (!flow) return;
        // The wall may jump before the kick or within a second after it: for a kick at 10.0 a
        // press at 10.9 counts and one at 11.0 does not.
        const bool beforeKick = flow->state == ShotState::none || flow->state == ShotState::begin;
        const bool justKicked =
            Ball::current && engine::Time::time() - Ball::current->shotStartTime < kWallJumpWindow;
        if (beforeKick || justKicked) flow->JumpWallPlayers();
    } else if (Game::mode == GameMode::penalty) {
        // The buttons go away before the choice is passed on, so a second press cannot change it
        // until ShowControls brings them back.
        ShowControls(false);
        if (GkController::current) GkController::current->SelectArea(keeperSide);
    }
}

void Menu_Oyun::UpdatePlayerPanels() {
    GkController* keeper = GkController::current;
    PlayerController* shooter = PlayerController::current;
    // The keeper is the defender shown, except in dribbling, where the first of the flow's defence
    // players takes the panel.
    BasePlayerController* defender = keeper;
    if (Game::mode == GameMode::dribbling && Game::current &&
        !Game::current->defencePlayers.empty()) {
        defender = Game::current->defencePlayers.front();
    }
    if (!defender || !shooter) return;
    // Decided by the shooter's team id and not by the panel, so a user playing away also gets his
    // own colour.
    const bool userShoots = shooter->data && shooter->data->data && User.team &&
                            shooter->data->data->takim_id == User.team->id;
    const glm::vec4 shooterColor = userShoots ? kYellow : kRivalShooter;
    // The left panel belongs to the home side. The keeper's team tells which side defends, even
    // when a field player is shown as the defender; without a keeper the shooter goes left.
    if (keeper && keeper->team == Game::homeTeam.get()) {
        ShowPlayer(pnl_player1, *defender, kWhite);
        ShowPlayer(pnl_player2, *shooter, shooterColor);
    } else {
        ShowPlayer(pnl_player1, *shooter, shooterColor);
        ShowPlayer(pnl_player2, *defender, kWhite);
    }
}

void Menu_Oyun::ShowPlayer(Control* panel, BasePlayerController& player,
                           const glm::vec4& nameColor) {
    if (!player.data) return;
    Control* name = Child(panel, "name");
    SetText(name, UpperText(player.data->shortName()));
    SetColor(name, nameColor);
    if (Control* bar = panel ? panel->FindChild("bar") : nullptr; bar && player.data->data) {
        // Two units of width for each point of strength: 70 gives a bar of 140.
        const float width = 2.0f * float(player.data->data->guc);
        JQ::SetSize(bar, width, 5);
        // The right-hand panel mirrors the left: its bar fills from the logo's end.
        const Control* track = panel->FindChild("bar track");
        // For a track at x 10 that is 200 wide, a bar of 140 is put at x 70, so both end at 210.
        if (panel == pnl_player2 && track)
            bar->location.x = track->location.x + track->size.x - width;
    }
}

void Menu_Oyun::UpdateScoreBoard() {
    const Team* home = Game::homeTeam.get();
    const Team* away = Game::awayTeam.get();
    if (!home || !away) return;
    // In sudden death the lights keep the first five shots.
    if (home->shotCount <= kShootersShown) LightGoals(pnl_goals1, *home);
    if (away->shotCount <= kShootersShown) LightGoals(pnl_goals2, *away);
    // The score is refreshed on every call that finds both teams, also after a sixth shot has
    // frozen a side's lights.
    SetText(Child(pnl_scoreBoard, "score"),
            std::to_string(home->score) + " - " + std::to_string(away->score));
}

void Menu_Oyun::LightGoals(Control* row, const Team& team) {
    if (!row) return;
    // Light i stands for the shooter at place i of the side, not for the i-th shot. The colour
    // comes from the shooter's running totals, so a goal on a second turn would turn a missed
    // light green; that is why UpdateScoreBoard stops calling this after five shots. A missing
    // shooter keeps the waiting colour.
    for (int i = 0; i < kShootersShown; ++i) {
        const size_t index = static_cast<size_t>(i);
        const PlayerController* shooter =
            index < team.players.size() ? team.players[index] : nullptr;
        glm::vec4 color = kLightWaiting;
        if (shooter && shooter->shot > 0) color = shooter->score > 0 ? kLightScored : kLightMissed;
        SetColor(row->FindChild(std::string("g").append(std::to_string(i))), color);
    }
}

void Menu_Oyun::ShowGoal() {
    // The number marks the banner now in charge. A trigger left over from an earlier one carries
    // an old number and drops out without touching the image.
    ++_banner;
    _triggerCount = 0;
    Blink(_banner);
}

void Menu_Oyun::Blink(int banner) {
    if (!img_infoText || banner != _banner) return;
    if (_triggerCount > kBlinkToggles) {
        _triggerCount = 0;
        img_infoText->visible = false;
        return;
    }
    // A fade left from the extra-time banner would pull the opacity down again, so it is stopped
    // before the opacity is set.
    JQ::CancelAction(img_infoText, "fade");
    JQ::SetOpacity(img_infoText, 1, false);
    img_infoText->visible = true;
    SetImage(img_infoText, icon_goal);
    JQ::Trigger(
        kBlinkInterval,
        [this, banner](Control* image) {
            if (banner != _banner) return;
            ++_triggerCount;
            // A colour other than yellow turns yellow, so the first toggle works whatever tint the
            // last banner left behind.
            image->color = image->color == kYellow ? kBannerDim : kYellow;
            Blink(banner);
        },
        img_infoText);
}

void Menu_Oyun::ShowExtraTime() {
    if (!img_infoText) return;
    // A goal still blinking from the last shot gives way.
    ++_banner;
    _triggerCount = 0;
    img_infoText->color = kWhite;
    SetImage(img_infoText, icon_extraTime);
    // Fade-in, hold and fade-out are chained, each started by the end of the one before.
    JQ::Fade(img_infoText, 0, 1, kBannerFadeSpeed, [](Control* image) {
        JQ::Trigger(
            kBannerHold, [](Control* shown) { JQ::Fade(shown, 0, kBannerFadeSpeed); }, image);
    });
}

void Menu_Oyun::AddScore(ScoreType type) {
    const int value = Score::GetScore(type);
    (type == ScoreType::offensive ? offScore : defScore) += value;
    // The total is summed anew from both counters: 3 defensive and 5 offensive points give 8.
    totScore = defScore + offScore;
    ShowGainXP(value);
}

void Menu_Oyun::ShowGainXP(int value) {
    if (value <= 0) return;
    if (gainXP && static_cast<size_t>(value) <= points.size()) {
        // The badges start at 1 XP, so a value of 3 takes points[2]. A value beyond the last
        // badge, or a missing control, costs only the badge: the total below is still updated.
        SetImage(gainXP, points[static_cast<size_t>(value) - 1]);
        const float x = gainXP->location.x, height = gainXP->size.y;
        const float screenHeight = control()->size.y;
        JQ::Fade(gainXP, 1, 0, kBadgeFadeSpeed);
        // On a screen 1080 high, a badge 80 high travels from y 1000 to y 80 and is hidden on
        // arrival.
        JQ::Move(gainXP, {x, screenHeight - height}, {x, height}, kBadgeRiseSpeed,
                 [](Control* badge) { badge->visible = false; });
    } else {
        engine::log::Warning("match HUD: no XP badge for " + std::to_string(value));
    }
    JQ::Trigger(
        kTotalDelay, [this](Control*) { ShowTotalXP(totScore); }, totalXP);
}

void Menu_Oyun::ShowTotalXP(int value) {
    SetText(Child(totalXP, "text"), "XP " + std::to_string(value));
    JQ::Popup(totalXP, 0);
    if (value > 0) PlaySound(clipScore);
}

void Menu_Oyun::ShowShotHint(bool userTurn) {
    const Settings* settings = Settings::current.get();
    // Without loaded settings the hint stays hidden.
    SetVisible(pnl_hint, userTurn && settings && settings->show_shotTutorial);
}

void Menu_Oyun::ShotHintLearned() {
    // The hint goes away on each call, but the setting is switched off and written only while it
    // is still on, so later shots cause no further writes.
    SetVisible(pnl_hint, false);
    Settings* settings = Settings::current.get();
    if (!settings || !settings->show_shotTutorial) return;
    settings->show_shotTutorial = false;
    // A failed write only costs the memory of it: the setting stays off for the settings now
    // loaded.
    if (Status saved = Settings::Save(); !saved.ok())
        engine::log::Warning("settings could not be saved: " + saved.message());
}

void Menu_Oyun::PlaySound(const engine::AudioClipRef& clip) {
    auto* source = GetComponent<engine::AudioSource>();
    if (!source || !clip) return;
    source->clip = clip;
    source->Play();
}

void Menu_Oyun::StartTimer(float duration, NotifyEvent callBack) {
    // Starting over replaces the time and the callback of a timer that still runs, and the old
    // callback is never made. The low-time mark is cleared so that the new turn can give its own
    // warning.
    _lowTimeOk = false;
    _timerTime = duration;
    _timerCallBack = std::move(callBack);
    _timerControl = Child(pnl_timer, "value");
    if (_timerControl && _timerControl->parent()) _timerControl->parent()->visible = true;
    SetText(_timerControl, std::to_string(static_cast<int>(duration)));
    SetTimerLook(false);
}

void Menu_Oyun::StopTimer() {
    // A time of zero or less means that no timer runs, and Update then leaves it alone. The
    // callback is dropped without being called.
    _timerTime = -1;
    _timerCallBack = nullptr;
}

void Menu_Oyun::SetTimerLook(bool lowTime) {
    SetColor(_timerControl, lowTime ? kWhite : kBlack);
    // Colours multiply down the tree, so the panel's backdrop takes the colour, not the panel.
    if (_timerControl && _timerControl->parent()) {
        SetColor(_timerControl->parent()->FindChild("bg"), lowTime ? kTimerPanelLow : kTimerPanel);
    }
}

void Menu_Oyun::Update() {
    // The back key pauses whenever the pause button could be pressed, and so does looking away:
    // a window that lost the focus or went to the background.
    if (btn_pause && btn_pause->visible &&
        (BackPressed() || (isVisible() && engine::Input::GetFocusLost()))) {
        Pause_Click();
        return;
    }
    // The turn's time runs from when the player can see the play, not under the cover.
    if (_timerTime <= 0 || Game::isPause() || ScenePass::isCovering()) return;
    _timerTime -= engine::Time::deltaTime();
    // The fraction is cut off: 3.9 shows 3, and a last small step below zero, such as -0.01, still
    // shows 0 without a minus sign.
    SetText(_timerControl, std::to_string(static_cast<int>(_timerTime)));
    // Landing exactly on zero counts as run out too, or the turn would never end.
    if (_timerTime <= 0) {
        // The callback is taken out before StopTimer clears it and is called last, because it may
        // start the next timer; stopping after the call would wipe that one out.
        NotifyEvent expired = std::move(_timerCallBack);
        StopTimer();
        if (expired) expired();
    } else if (!_lowTimeOk && _timerTime < kLowTime) {
        // The mark keeps the switch to the warning look to once per timer. It comes just below 4,
        // when the text changes to 3.
        _lowTimeOk = true;
        SetTimerLook(true);
    }
}
