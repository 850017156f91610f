/*
 * Sends sign-in, score and achievement requests to one games service and drives the two-button
 * panel. Calls that post or open a view go through DoRequest, which runs them at once when signed
 * in and otherwise after a successful Authenticate. The service pointer names either gLocal, owned
 * here, or a service the caller owns; Initialize creates gLocal, so Use has nothing to fall back
 * on before it. The static calls reach the panel through _current, which OnAwake sets and
 * OnDestroy clears.
 */
#include "services/board.h"

#include <memory>

#include "core/data_file.h"
#include "engine/log.h"
#include "services/board_codes.h"
#include "services/games_service.h"
#include "services/gpgs_ids.h"
#include "services/local_games_service.h"
#include "ui/framework/dialog.h"
#include "ui/framework/jq.h"
#include "ui/framework/loading.h"
#include "ui/framework/menu.h"

namespace {

std::unique_ptr<LocalGamesService> gLocal;
GamesService* gService = nullptr;

// The pressed look and the slide-in, in the panel's own x.
constexpr float kPressedX = -25;
constexpr float kEnteringX = 50;
constexpr float kLeaderboardDelay = 1;
constexpr float kAchievementsDelay = 1.5f;

}  // namespace

void Board::Initialize() {
    if (_initialized) return;
    _initialized = true;
    GPGSIds::Load();
    std::string path;
    if (Status ready = DataFile::PathToWrite(LocalGamesService::kFileName, &path); !ready.ok()) {
        engine::log::Warning("games records unavailable: " + ready.message());
    }
    gLocal = std::make_unique<LocalGamesService>(path, offline);
    // A service installed by Use before this call stays in charge.
    if (!gService) gService = gLocal.get();
}

void Board::Use(GamesService* service) {
    gService = service ? service : gLocal.get();
}

GamesService* Board::service() {
    // The records follow the data directory (a test gives each case its own).
    if (gLocal && gService == gLocal.get()) {
        gLocal->SetPath(DataFile::RecordPath(LocalGamesService::kFileName));
    }
    return gService;
}

void Board::Login() {
    DoRequest(nullptr, false);
}

bool Board::CheckConnection() {
    return gService && gService->IsSignedIn();
}

void Board::DoRequest(NotifyEvent callback, bool showErrors) {
    if (CheckConnection()) {
        if (callback) callback();
        return;
    }
    // callback is captured by value because the answer may come after DoRequest has returned. It
    // may be null: Login passes none, to sign in and do nothing more.
    auto authenticate = [callback = std::move(callback), showErrors] {
        auto answered = [callback, showErrors](bool ok) {
            Loading::Hide();
            if (ok) {
                if (callback) callback();
            } else if (showErrors) {
                Dialog::Show(AccountErrorText(), nullptr);
            }
        };
        // Fetched only now, since Use may have changed the service while the sign-in overlay was
        // up. With none, the failure path still hides the overlay.
        GamesService* games = service();
        if (!games) return answered(false);
        games->Authenticate(answered);
    };
    if (showErrors) {
        // Opening a leaderboard or the achievements gets the overlay and its wait; posting passes
        // false and signs in without either.
        Loading::Show(kSigningIn, kSigningInSeconds, authenticate, false);
    } else {
        authenticate();
    }
}

void Board::ShowPanel(const std::string& code) {
    _gameCode = code;
    if (!_current) return;
    // The owner is updated even when the panel is already visible; otherwise Update would close it
    // on the new screen.
    _current->_owner = Menu::activeMenu();
    if (_current->isVisible()) return;
    _current->Show();
    _current->SlideIn(_current->btn_leaderBoard, kLeaderboardDelay);
    _current->SlideIn(_current->btn_achievements, kAchievementsDelay);
}

void Board::HidePanel() {
    if (_current) _current->Close();
}

void Board::SlideIn(Control* button, float delay) {
    if (!button) return;
    // The button waits at x 50, moves past its place to -25 and then settles at 0. Its height is
    // taken now and kept through both moves.
    const float y = button->location.y;
    button->location.x = kEnteringX;
    JQ::Trigger(
        delay,
        [y](Control* c) {
            JQ::Move(c, {kPressedX, y}, 75, [y](Control* back) { JQ::Move(back, {0, y}, 50); });
        },
        button);
}

void Board::ShowLeaderboard(const std::string& code) {
    DoRequest([code] { service()->ShowLeaderboard(GetLeaderboardId(code)); }, true);
}

void Board::ShowAchievements() {
    DoRequest([] { service()->ShowAchievements(); }, true);
}

void Board::PostScore(const std::string& code, int score, NotifyEvent callback) {
    DoRequest(
        [code, score, callback] {
            service()->ReportScore(GetLeaderboardId(code), score, [callback](bool ok) {
                if (ok && callback) callback();
            });
        },
        false);
}

void Board::PostAchievement(const std::string& code, NotifyEvent callback) {
    DoRequest(
        [code, callback] {
            service()->ReportProgress(GetAchievementId(code), 100, [callback](bool ok) {
                if (ok && callback) callback();
            });
        },
        false);
}

std::optional<bool> Board::AchievementUnlocked(const std::string& code) {
    // CheckConnection comes first because it also covers a null gService, which the call below
    // doesn't test.
    if (!CheckConnection()) return std::nullopt;
    return service()->IsUnlocked(GetAchievementId(code));
}

std::string Board::AccountErrorText() {
    return gService ? gService->AccountErrorText() : LocalGamesService::kAccountError;
}

std::string Board::GetLeaderboardId(const std::string& code) {
    return BoardCodes::GetLeaderboardId(code);
}

std::string Board::GetAchievementId(const std::string& code) {
    return BoardCodes::GetAchievementId(code);
}

void Board::Update() {
    // The panel belongs to the screen that showed it; any other screen leaves it hidden.
    if (isVisible() && Menu::activeMenu() != _owner) Close();
}

void Board::OnAwake() {
    _current = this;
    Close();
}

void Board::OnDestroy() {
    if (_current == this) _current = nullptr;
}

void Board::OnStart() {
    btn_leaderBoard = GetControl("btn_leaderBoard");
    btn_achievements = GetControl("btn_achievements");
    for (Control* button : {btn_leaderBoard, btn_achievements}) {
        AddDown(button,
                [button](const engine::gui::PointerEvent&) { button->location.x = kPressedX; });
    }
    // Down moves the button to -25, and up puts it back before the request, so it doesn't stay
    // pressed behind whatever view opens.
    AddUp(btn_leaderBoard, [this](const engine::gui::PointerEvent&) {
        btn_leaderBoard->location.x = 0;
        ShowLeaderboard(_gameCode);
    });
    AddUp(btn_achievements, [this](const engine::gui::PointerEvent&) {
        btn_achievements->location.x = 0;
        ShowAchievements();
    });
}
