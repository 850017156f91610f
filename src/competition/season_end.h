#pragma once
// The end of a league season or of a cup's final: the champion and its achievement.

#include "data/data_team.h"

namespace SeasonEnd {

// The team of the top standings row in the first group of the current phase.
DataTeamPtr Champion();
// Posts the achievement the first time the user's team is champion, then records that and
// saves the career; returns the champion. A failed save is logged and tried again next time.
DataTeamPtr Conclude();
// Which of the six cup pictures the season-end screen shows: 0 league, 1 "EL", 2 "CL",
// 3 "CA16", 4 "EU16", 5 "RU18".
int CupPicture(const std::string& code);

}  // namespace SeasonEnd
