#pragma once
// The end of a league season or of a cup's final: the champion and its achievement.

#include "core/status.h"
#include "data/data_team.h"

namespace SeasonEnd {

struct Concluded {
    DataTeamPtr champion;
    Status saved = Status::Ok();  // the save after the achievement, when there was one
};

// The team of the top standings row in the first group of the current phase.
DataTeamPtr Champion();
// Posts the achievement the first time the user's team is champion, then records that and
// saves the career. A failed save is logged and reported; the file still has the achievement
// unposted, so the career reopened posts it again.
Concluded Conclude();
// Which of the six cup pictures the season-end screen shows: 0 league, 1 "EL", 2 "CL",
// 3 "CA16", 4 "EU16", 5 "RU18".
int CupPicture(const std::string& code);

}  // namespace SeasonEnd
