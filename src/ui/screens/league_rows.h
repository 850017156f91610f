#pragma once
// The rows the league screens share: a match as a grid row, the marks of the user's team and
// the standings' goal difference.

#include <string>

#include <glm/vec4.hpp>

#include "data/data_match.h"
#include "ui/framework/data_table.h"
#include "ui/framework/grid_row.h"

namespace league_rows {

// The user's row in the week's matches and in the top half of the table.
inline const glm::vec4 kYellow{245 / 255.0f, 197 / 255.0f, 24 / 255.0f, 1};
// The user's match among all fixtures, and the user's row in the lower half of the table.
inline const glm::vec4 kRed{1, 90 / 255.0f, 90 / 255.0f, 1};

enum class Names { full, shortNames };

// "t1_id", "t2_id", "ad1", "ad2", "logo1", "logo2" and "skor" (unplayed: the given text).
DataRow& AddMatchRow(DataTable& table, const DataMatch& match, Names names,
                     const std::string& unplayed);
// Appends " *" to the user's team name in the row; false when the user plays neither side.
bool MarkUserSide(GridRow& row);
// Every text of the row in the colour; pictures keep theirs.
void TintTexts(GridRow& row, const glm::vec4& color);
// A team id kept with the row under the key; 0 when there is none.
int TeamIdOf(const GridRow& row, const char* key);
// "+5", "0", "-2".
std::string GoalDifferenceText(int goalDifference);

}  // namespace league_rows
