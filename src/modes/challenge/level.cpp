/*
 * Owns the challenge's levels in one list and tracks which of them is being played. Create appends
 * a level and numbers it by its place, and GetLevel turns that number back into an index.
 * NextLevel and RestartLevel both go through SetLevel, which settles the score before it moves
 * current and tells the listener.
 */
#include "modes/challenge/level.h"

#include "modes/challenge/level1.h"

Level* Level::current = nullptr;
std::vector<std::unique_ptr<Level>> Level::levels;
std::function<void()> Level::OnLevelChanged;

void Level::Initialize() {
    current = nullptr;
    levels.clear();
    OnLevelChanged = nullptr;
}

Level1* Level::Create(float time, float distance, int ballLimit, int targetLimit, bool useBlocks,
                      bool useGk) {
    auto level = std::make_unique<Level1>();
    level->num = int(levels.size()) + 1;
    level->time = time;
    level->distance = distance;
    level->ballLimit = level->ballCount = ballLimit;
    level->targetLimit = targetLimit;
    level->useBlocks = useBlocks;
    level->useGk = useGk;
    Level1* made = level.get();
    levels.push_back(std::move(level));
    return made;
}

Level* Level::GetLevel(int num) {
    if (num < 1 || num > int(levels.size())) return nullptr;
    return levels[size_t(num - 1)].get();
}

void Level::SetLevel(Level* level) {
    if (!level) return;
    if (!current) {
        level->startScore = level->score = 0;
    } else if (current->num == level->num) {
        // A retry drops what the attempt earned: entered with 30 points and now at 45, the level
        // goes back to 30.
        level->score = level->startScore;
    } else {
        level->startScore = level->score = current->score;
    }
    // Every entry is a fresh attempt, whether a retry or the first visit.
    level->shotCount = 0;
    level->targetCount = 0;
    level->ballCount = level->ballLimit;
    current = level;
    // Runs last, so the listener finds the new level current and its counts already reset.
    if (OnLevelChanged) OnLevelChanged();
}

void Level::SetLevel(int num) {
    SetLevel(GetLevel(num));
}

void Level::NextLevel() {
    // After the last level GetLevel gives null and SetLevel returns early, so current stays where
    // it was.
    SetLevel(current ? current->num + 1 : 1);
}

void Level::RestartLevel() {
    SetLevel(current);
}

void Level::ResetStates() {
    OnReset();
    OnResetBall();
    OnResetPlayer();
    OnResetPlayers();
    OnResetObjects();
    OnResetGoalkeeper();
    OnResetCamera();
}
