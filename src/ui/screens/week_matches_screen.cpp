/*
 * Fills a grid with one league week's matches and dresses each row as the grid adds it. OnStart
 * has to come before LoadMatches, so that the row template and the row hook are in place when the
 * table is bound.
 */
#include "ui/screens/week_matches_screen.h"

#include "competition/league.h"
#include "engine/gui/layout_loader.h"
#include "ui/framework/control_values.h"
#include "ui/framework/grid_controller.h"
#include "ui/screens/league_rows.h"

void WeekMatchesScreen::OnStart() {
    if (!grid) return;
    grid->rowTemplate = engine::gui::LoadLayout("ui/week_match_row");
    grid->rowMargin = 4;
    grid->NewRowAdded = [this](GridController&, GridRow& row) { NewRowAdded(row); };
}

void WeekMatchesScreen::LoadMatches(int week) {
    if (!grid) return;
    DataTable table;
    // Without a league group the table stays empty but is still bound, so an earlier week's rows
    // do not stay on the grid.
    if (GroupManagerPtr group = League::group()) {
        for (const DataMatchPtr& match : group->GetWeekMatches(week)) {
            league_rows::AddMatchRow(table, *match, league_rows::Names::full, "vs");
        }
    }
    grid->BindTable(&table);
}

void WeekMatchesScreen::NewRowAdded(GridRow& row) {
    if (league_rows::MarkUserSide(row)) league_rows::TintTexts(row, league_rows::kYellow);
    // Long club names take two smaller lines rather than run into the score.
    for (const char* key : {"ad1", "ad2"}) SetFittedText(row[key], row.value(key), 18, 14);
}
