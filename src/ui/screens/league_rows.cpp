/*
 * Writes a match into a table row under fixed keys, and finds the user's side of a grid row
 * through the same keys. The ids must stay ints, since TeamIdOf reads a value of another type as
 * 0. The remaining helpers only change how a row looks or format a number.
 */
#include "ui/screens/league_rows.h"

#include "data/squads.h"
#include "engine/gui/label.h"
#include "ui/framework/control_values.h"

namespace league_rows {

DataRow& AddMatchRow(DataTable& table, const DataMatch& match, Names names,
                     const std::string& unplayed) {
    DataRow& row = table.NewRow();
    row["t1_id"] = match.t1_id;
    row["t2_id"] = match.t2_id;
    const auto name = [names](const DataTeamPtr& team) {
        // A side without a team gets an empty name, and below no logo key is set for it.
        if (!team) return std::string();
        return names == Names::full ? team->ad : team->kisa_ad;
    };
    row["ad1"] = name(match.team1);
    row["ad2"] = name(match.team2);
    if (match.team1) row["logo1"] = match.team1->logo();
    if (match.team2) row["logo2"] = match.team2->logo();
    row["skor"] = match.Score(unplayed);
    return row;
}

bool MarkUserSide(GridRow& row) {
    if (!User.team) return false;
    // The first side is tested first, so at most one name gets the mark.
    const char* key = TeamIdOf(row, "t1_id") == User.team->id   ? "ad1"
                      : TeamIdOf(row, "t2_id") == User.team->id ? "ad2"
                                                                : nullptr;
    if (!key) return false;
    SetControlText(row[key], row.value(key) + " *");
    return true;
}

void TintTexts(GridRow& row, const glm::vec4& color) {
    for (engine::gui::Control* control : row.GetControls()) {
        if (dynamic_cast<engine::gui::Label*>(control)) control->color = color;
    }
}

int TeamIdOf(const GridRow& row, const char* key) {
    const std::any* value = row.items.Find(key);
    // The pointer form of any_cast gives null on a type mismatch instead of throwing.
    const int* id = value ? std::any_cast<int>(value) : nullptr;
    return id ? *id : 0;
}

std::string GoalDifferenceText(int goalDifference) {
    std::string text = std::to_string(goalDifference);
    // Only the plus needs adding: 5 becomes "+5", while to_string already writes the minus of -2.
    if (goalDifference > 0) text.insert(text.begin(), '+');
    return text;
}

}  // namespace league_rows
