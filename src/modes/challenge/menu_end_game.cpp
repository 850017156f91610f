/*
 * Runs the challenge's final screen and keeps its best result. ShowGameOver and ShowGameEnd share
 * one panel and differ in the title and in which replay button they leave visible; both go through
 * UpdateStat, which saves the score before it fills the labels. SaveScore works from the current
 * level and the stored record alone, without an instance of the menu.
 */
#include "modes/challenge/menu_end_game.h"

#include <string>

#include "competition/hs_game_data.h"
#include "engine/gui/label.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "match/game.h"
#include "modes/challenge/challenge_colours.h"
#include "modes/challenge/level.h"
#include "services/board.h"
#include "ui/framework/jq.h"

Menu_EndGame* Menu_EndGame::current = nullptr;

namespace {

constexpr const char* kBoard = "HS";

void SetText(engine::gui::Control* control, const std::string& text) {
    if (auto* label = dynamic_cast<engine::gui::Label*>(control)) label->SetText(text);
}

int StoredBest() {
    // The record is loaded on first use and then shared; if loading leaves none, the best counts
    // as 0.
    if (!HSGameData::current) HSGameData::Load();
    return HSGameData::current ? HSGameData::current->score : 0;
}

}  // namespace

void Menu_EndGame::OnAwake() {
    current = this;
    Close();
}

void Menu_EndGame::OnDestroy() {
    // A newer instance may already have taken over current, so the pointer is cleared only by the
    // menu it names.
    if (current == this) current = nullptr;
}

void Menu_EndGame::OnStart() {
    title = GetControl("title");
    btn_restart = GetControl("btn_restart");
    btn_again = GetControl("btn_again");
    btn_exit = GetControl("btn_exit");
    btn_lb = GetControl("btn_lb");
    score = GetControl("score");
    old_score = GetControl("old_score");
    best_score = GetControl("best_score");
    AddClick(btn_restart, [this](const engine::gui::PointerEvent&) { Restart_Click(); });
    AddClick(btn_again, [this](const engine::gui::PointerEvent&) { Again_Click(); });
    AddClick(btn_exit, [this](const engine::gui::PointerEvent&) { Exit_Click(); });
    AddClick(btn_lb, [this](const engine::gui::PointerEvent&) { Lb_Click(); });
}

void Menu_EndGame::OnShow() {
    JQ::Fade(GetControl("panel"), 0, 1, 0.5f);
}

void Menu_EndGame::ShowGameOver() {
    Show();
    UpdateStat();
    ShowTitle("Game Over", ChallengeColours::kRed);
    // Both buttons are set in both methods, because the same panel may have been left in the other
    // state.
    if (btn_restart) btn_restart->visible = false;
    if (btn_again) btn_again->visible = true;
}

void Menu_EndGame::ShowGameEnd() {
    Show();
    UpdateStat();
    ShowTitle("Game Completed", ChallengeColours::kCompleted);
    if (btn_restart) btn_restart->visible = true;
    if (btn_again) btn_again->visible = false;
}

void Menu_EndGame::ShowTitle(const std::string& text, const glm::vec4& colour) {
    if (!title) return;
    // Colours multiply down the tree: the band's backdrop takes it, the text stays white.
    if (Control* bg = title->Find("bg")) bg->color = colour;
    SetText(title->Find("text"), text);
}

void Menu_EndGame::UpdateStat() {
    // Must be read before SaveScore can overwrite it. With a record of 40, a score of 55 shows 55,
    // 40 and 55, and a score of 30 shows 30, 40 and 40.
    const int before = StoredBest();
    SaveScore();
    const int reached = Level::current ? Level::current->score : 0;
    SetText(score, "Score : " + std::to_string(reached) + " P");
    SetText(old_score, "Old Score : " + std::to_string(before) + " P");
    SetText(best_score, "Best Score : " + std::to_string(StoredBest()) + " P");
}

bool Menu_EndGame::SaveScore() {
    const Level* level = Level::current;
    // Called for its side effect: it loads the record, so that the pointer taken next is not null
    // merely because nobody had asked for it yet.
    StoredBest();
    HSGameData* record = HSGameData::current.get();
    if (!level || !record || !record->IsBeatenBy(level->score, level->num)) return false;
    record->score = level->score;
    record->level = level->num;
    // A failed save is logged and no more: the record in memory keeps the new best, and the score
    // is still posted.
    if (Status saved = HSGameData::Save(); !saved.ok()) {
        engine::log::Warning("challenge: the best score could not be saved: " + saved.message());
    }
    Board::PostScore(kBoard, level->score);
    return true;
}

void Menu_EndGame::Lb_Click() {
    Board::ShowLeaderboard(kBoard);
}

void Menu_EndGame::Again_Click() {
    Close();
    // Retries inside the running scene, unlike Restart_Click, which loads the stadium anew.
    if (Game::current) Game::current->RestartLevel();
}

void Menu_EndGame::Restart_Click() {
    // The match context still names the challenge: the stadium brings it back from level 1.
    engine::Scenes::Load("stadium");
}

void Menu_EndGame::Exit_Click() {
    engine::Scenes::Load("menu");
}
