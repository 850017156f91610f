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
// Posts the achievement when the user's team is champion and the career has not had it
// confirmed, and only once the service confirms it records that, saves the career and posts
// the score. A refused post leaves the career to try again at its next season end; so does a
// career marked done whose unlock the signed-in service lacks. A failed save is logged and
// reported; the file still has the achievement unposted, so the career reopened posts it again.
Concluded Conclude();
// Which of the six cup pictures the season-end screen shows: 0 league, 1 "EL", 2 "CL",
// 3 "CA16", 4 "EU16", 5 "RU18".
int CupPicture(const std::string& code);

}  // namespace SeasonEnd
