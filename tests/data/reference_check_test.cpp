/*
 * Checks that CheckReferenceTables accepts the regular tables and names the exact place of a
 * damaged value. Each case in kDamages becomes one test: it copies the tables, checks them
 * undamaged, applies its edit and checks again. Faults are collected in a list shared by the whole
 * process, so the test empties it before and after.
 */
#include "data/reference_check.h"

#include <gtest/gtest.h>

#include <functional>

#include "data/reference_tables.h"
#include "engine/content_faults.h"

namespace {

// One way to spoil the tables: the name of the test, the edit to apply and the text that the first
// fault has to contain.
struct Damage {
    const char* name;
    std::function<void(ReferenceTables&)> edit;
    const char* fault;
};

// Each case damages one value of the shipped tables; the first fault names the file, the element
// and the key (values that referred to it may fault after it).
const Damage kDamages[] = {
    {"RepeatedTeamId", [](ReferenceTables& t) { t.teams[1].id = t.teams[0].id; },
     "datas/teams[1].id: repeats id"},
    {"UnknownCompetition", [](ReferenceTables& t) { t.teams[0].org1_id = 999; },
     "datas/teams[0].org1_id: names no competition 999"},
    {"StrengthOutOfRange", [](ReferenceTables& t) { t.teams[0].guc1 = 101; },
     "datas/teams[0].guc1: 101 is outside 0 to 100"},
    {"OddLeague", [](ReferenceTables& t) { t.orgs[0].takim_say = 19; },
     "datas/organizations[0].takim_say: is odd"},
    {"HugeLeague", [](ReferenceTables& t) { t.orgs[0].takim_say = 2147483646; },
     "datas/organizations[0].takim_say: 2147483646 is outside 2 to 64"},
    {"PlayerOfNoTeam", [](ReferenceTables& t) { t.players[0].takim1_id = 0; },
     "datas/players[0].takim1_id: names no team 0"},
    {"KeeperOfAnotherTeam", [](ReferenceTables& t) { t.tactics[0].gk = t.tactics[1].gk; },
     "datas/tactics[0].player0: names no player"},
    {"RepeatedCode", [](ReferenceTables& t) { t.orgs[1].kod = t.orgs[0].kod; },
     "datas/organizations[1].kod: repeats code"},
};

// The two league sizes trip different rules: 19 lies within 2 to 64 but is odd, while 2147483646
// is even and fails on range alone.
class ReferenceCheck : public ::testing::TestWithParam<Damage> {};

TEST_P(ReferenceCheck, NamesTheDamagedValue) {
    ReferenceTables tables = ReferenceTables::Get();
    engine::content::ClearFaults();
    CheckReferenceTables(tables);
    // Proves that the tables pass before the edit, so a fault found later comes from the edit.
    ASSERT_TRUE(engine::content::Faults().empty()) << engine::content::Faults()[0].Describe();

    GetParam().edit(tables);
    CheckReferenceTables(tables);
    const auto& faults = engine::content::Faults();
    ASSERT_FALSE(faults.empty());
    // Searches within the description, which may say more than the expected text. Only the first
    // fault counts, since an edit can cause others after it.
    EXPECT_NE(faults[0].Describe().find(GetParam().fault), std::string::npos)
        << faults[0].Describe();
    engine::content::ClearFaults();
}

INSTANTIATE_TEST_SUITE_P(Cases, ReferenceCheck, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
