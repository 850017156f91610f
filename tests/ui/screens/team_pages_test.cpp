// Paging through a team list ten at a time, wrapping both ways.
#include "ui/screens/team_pages.h"

#include <gtest/gtest.h>

namespace {

TEST(TeamPages, NextAndBackWrapAtBothEnds) {
    struct Case {
        int count, start, next, back;
    };
    for (const Case& c : {
             Case{25, 0, 10, 20},   // back from the first page: the last, rows 21 to 25
             Case{25, 10, 20, 0},   //
             Case{25, 20, 0, 10},   // next from the last page: the first
             Case{30, 0, 10, 20},   // a multiple of ten: the last page is a full one
             Case{30, 20, 0, 10},   //
             Case{23, 0, 10, 20},   // rows 21 to 23
             Case{10, 0, 0, 0},     // one full page
             Case{7, 0, 0, 0},      // one short page
             Case{0, 0, 0, 0},      // nothing to page
             Case{164, 0, 10, 160}  // the quick match's clubs
         }) {
        SCOPED_TRACE(testing::Message() << c.count << " teams from " << c.start);
        EXPECT_EQ(TeamPages::Next(c.start, c.count), c.next);
        EXPECT_EQ(TeamPages::Back(c.start, c.count), c.back);
    }
}

}  // namespace
