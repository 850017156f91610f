#pragma once
// Leaderboards and achievements by competition code, through the games service in use, and
// the panel of two buttons (leaderboard, achievements) on the home and hub screens. Every
// request signs the player in first when needed.

#include <optional>
#include <string>

#include "ui/framework/base_gui_menu.h"

class GamesService;

class Board : public BaseGUIMenu {
  public:
    // The sign-in overlay's text and time before the service is asked.
    static constexpr const char* kSigningIn = "Signing in...";
    static constexpr float kSigningInSeconds = 1;

    // Every sign-in fails (--games-service offline), so the failure paths can be seen.
    static inline bool offline = false;

    Control* btn_leaderBoard = nullptr;
    Control* btn_achievements = nullptr;

    static bool initialized() { return _initialized; }
    // Opens this machine's games service in the persistent data directory, once.
    static void Initialize();
    // A service in place of the desktop's (tests); null goes back to the desktop's (none
    // before Initialize). The caller keeps it alive.
    static void Use(GamesService* service);
    static GamesService* service();

    // A silent sign-in with nothing to follow.
    static void Login();
    static bool CheckConnection();
    // Runs callback signed in, signing in first when needed; a failed sign-in drops it, with
    // the account error shown when showErrors.
    static void DoRequest(NotifyEvent callback, bool showErrors);

    static void ShowPanel(const std::string& code);
    static void HidePanel();
    // The code's leaderboard, or every leaderboard for a code without one.
    static void ShowLeaderboard(const std::string& code);
    static void ShowAchievements();

    // callback runs only when the service took the report.
    static void PostScore(const std::string& code, int score, NotifyEvent callback = nullptr);
    static void PostAchievement(const std::string& code, NotifyEvent callback = nullptr);
    // A score report with nothing to follow.
    static void ReportScore(const std::string& code, int score) { PostScore(code, score); }
    // Whether the service has the code's achievement unlocked; nothing while that cannot be
    // known (signed out, no service, records unavailable).
    static std::optional<bool> AchievementUnlocked(const std::string& code);

    static std::string GetLeaderboardId(const std::string& code);
    static std::string GetAchievementId(const std::string& code);

    static const std::string& gameCode() { return _gameCode; }
    // The failed sign-in's message, naming the account of the service in use.
    static std::string AccountErrorText();

    void OnAwake() override;
    void OnStart() override;

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    BaseGUIMenu* _owner = nullptr;
    // Each button slides in from the right after its delay.
    void SlideIn(Control* button, float delay);

    static inline Board* _current = nullptr;
    static inline bool _initialized = false;
    static inline std::string _gameCode;
};
