/*
 * Looks up the XP for a goal or a save by mode and difficulty. Initialize keeps the two values for
 * the match in a table shared by all callers, and GetScore reads them back, giving 0 before the
 * first Initialize.
 */
#include "modes/freekick/score.h"

namespace Score {
namespace {

int _table[2] = {0, 0};

}  // namespace

// A penalty on hard gives 2 for a goal and 4 for a save. A mode without a row is worth 0.
int BuildScore(GameLevel level, GameMode mode, ScoreType type) {
    struct Row {
        GameMode mode;
        int easyGoal, easySave, hardGoal, hardSave;
    };
    static constexpr Row rows[] = {
        {GameMode::penalty, 1, 3, 2, 4},
        {GameMode::freeKick, 2, 2, 3, 3},
        {GameMode::dribbling, 3, 1, 5, 1},
    };
    for (const Row& row : rows) {
        if (row.mode != mode) continue;
        const bool hard = level == GameLevel::hard;
        if (type == ScoreType::offensive) return hard ? row.hardGoal : row.easyGoal;
        return hard ? row.hardSave : row.easySave;
    }
    return 0;
}

void Initialize(GameLevel level, GameMode mode) {
    _table[int(ScoreType::defensive)] = BuildScore(level, mode, ScoreType::defensive);
    _table[int(ScoreType::offensive)] = BuildScore(level, mode, ScoreType::offensive);
}

int GetScore(ScoreType type) {
    return _table[int(type)];
}

}  // namespace Score
