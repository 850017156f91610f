// The desktop games service on its database: signing in, scores and ranks, unlocks, and what
// is left when the database is damaged, locked, read-only or cut off by a crash.
#include "services/local_games_service.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/log.h"
#include "engine/store/store.h"
#include "support/scratch_dir.h"

namespace {

class LocalGamesServiceTest : public ::testing::Test {
  protected:
    ScratchDir dir;
    // Built from dir, so it must stay declared after it.
    std::string path = dir / LocalGamesService::kFileName;

    // Each call makes a new service on the current path, so calling it again in a test acts as a
    // restart of the game on the same database.
    std::unique_ptr<LocalGamesService> Service(bool offline = false) {
        auto service = std::make_unique<LocalGamesService>(path, offline);
        // The clock reads now each time it is asked, so a test moves time on by changing that
        // field. It holds the fixture's address, so the service must not outlive the test.
        service->clock = [this] { return now; };
        return service;
    }
    static bool SignIn(GamesService& service) {
        // Starting from false makes a callback that never comes count as a failure. The answer is
        // read straight after the call, so the service has to reply before it returns.
        bool answer = false;
        service.Authenticate([&](bool ok) { answer = ok; });
        return answer;
    }
    static bool Post(GamesService& service, const std::string& board, int64_t score) {
        bool answer = false;
        service.ReportScore(board, score, [&](bool ok) { answer = ok; });
        return answer;
    }
    static bool Unlock(GamesService& service, const std::string& achievement) {
        bool answer = false;
        // Progress of 100 is what unlocks; the achievement test shows that 40 does not.
        service.ReportProgress(achievement, 100, [&](bool ok) { answer = ok; });
        return answer;
    }

    int64_t now = 1'700'000'000;
};

TEST_F(LocalGamesServiceTest, OfflineEverySignInFailsAndNothingIsPosted) {
    auto service = Service(true);
    EXPECT_FALSE(SignIn(*service));
    EXPECT_FALSE(service->IsSignedIn());
    EXPECT_EQ(service->AccountErrorText(), "Sign-in error!");
    EXPECT_FALSE(Post(*service, "b", 10));
    EXPECT_FALSE(Unlock(*service, "a"));
    EXPECT_FALSE(service->Leaderboard("b"));
    EXPECT_FALSE(service->IsUnlocked("a"));
}

TEST_F(LocalGamesServiceTest, ABoardKeepsEveryScoreAndShowsEachPlayersBestWithItsRank) {
    {
        auto service = Service();
        ASSERT_TRUE(SignIn(*service));
        EXPECT_TRUE(Post(*service, "league", 40));
        // A day between posts gives each score its own time, so the page can be checked for the
        // time of the best one and not of the first or last.
        now += 86400;
        EXPECT_TRUE(Post(*service, "league", 90));
        now += 86400;
        EXPECT_TRUE(Post(*service, "league", 70));
        // The highest score of all goes to another board, where it must not affect the league
        // page.
        EXPECT_TRUE(Post(*service, "other", 500));
    }
    {
        // Two more profiles of this machine, one above the player.
        auto store = engine::Store::Open(path);
        ASSERT_TRUE(store);
        ASSERT_TRUE(
            store->Exec("INSERT INTO profiles (id, name, created) VALUES "
                        "(7, 'Ada', 0), (8, 'Bo', 0)"));
        ASSERT_TRUE(
            store->Exec("INSERT INTO scores (board, profile, score, time) VALUES "
                        "('league', 7, 120, 5), ('league', 8, 10, 6)"));
        auto all = store->Query("SELECT COUNT(*) FROM scores WHERE board = 'league'");
        ASSERT_TRUE(all);
        // The player's three posts and one from each added profile: lower scores stay stored even
        // though the page shows only the best.
        EXPECT_EQ(engine::AsInteger(all->front()[0]), 5);
    }
    auto service = Service();
    ASSERT_TRUE(SignIn(*service));
    auto page = service->Leaderboard("league");
    ASSERT_TRUE(page);
    // Five stored scores shrink to one row per player, in falling order: 120, 90, 10. The player's
    // 90 is therefore second of three.
    ASSERT_EQ(page->rows.size(), 3u);
    EXPECT_EQ(page->rows[0].player, "Ada");
    EXPECT_EQ(page->rows[1].score, 90);
    EXPECT_EQ(page->rows[1].time, 1'700'000'000 + 86400);  // when the best was posted
    EXPECT_TRUE(page->rows[1].mine);
    EXPECT_FALSE(page->rows[2].mine);
    EXPECT_EQ(page->playerRank, 2);
    EXPECT_EQ(page->players, 3);
    // A board without scores still gives a page, with rank 0 for a player who is not on it; no
    // page at all is kept for a database that cannot be used.
    auto empty = service->Leaderboard("unknown");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->playerRank, 0);
}

// The second unlock, 1000 seconds later, still answers true but must not move the stored time, and
// the later report of 10 must not pull the progress back from 100.
TEST_F(LocalGamesServiceTest, AnAchievementUnlocksOnceAndKeepsItsFirstTime) {
    auto service = Service();
    ASSERT_TRUE(SignIn(*service));
    EXPECT_EQ(service->IsUnlocked("cup"), false);
    service->ReportProgress("cup", 40, nullptr);
    EXPECT_EQ(service->IsUnlocked("cup"), false);
    EXPECT_TRUE(Unlock(*service, "cup"));
    now += 1000;
    EXPECT_TRUE(Unlock(*service, "cup"));
    service->ReportProgress("cup", 10, nullptr);
    auto states = service->Achievements();
    ASSERT_TRUE(states);
    ASSERT_EQ(states->size(), 1u);
    EXPECT_EQ(states->front().unlocked, 1'700'000'000);
    EXPECT_EQ(states->front().progress, 100);
    EXPECT_EQ(service->IsUnlocked("cup"), true);
}

TEST_F(LocalGamesServiceTest, ADamagedDatabaseIsMovedAsideAndANewOneStarted) {
    std::ofstream(path, std::ios::binary) << std::string(8192, 'x');
    // Capturing starts before the service is made, so the message is counted whenever the file is
    // first opened.
    engine::log::Capture log;
    auto service = Service();
    ASSERT_TRUE(SignIn(*service));
    EXPECT_TRUE(Post(*service, "league", 5));
    EXPECT_EQ(log.Count("is damaged: moved aside"), 1);
    EXPECT_TRUE(std::filesystem::exists(path + ".damaged"));
    EXPECT_EQ(service->Leaderboard("league")->rows.size(), 1u);
}

TEST_F(LocalGamesServiceTest, WithoutAUsableDatabaseSignInWorksPostsFailAndViewsAreUnavailable) {
    // A database that cannot be made (its folder is a regular file), and none at all (no data
    // directory): nothing is written anywhere else either.
    std::ofstream(dir / "file") << "x";
    for (const std::string& unusable : {dir / "file/games.db", std::string()}) {
        // Service() reads the path at each call, so changing the field is enough to aim the next
        // service at the unusable place.
        path = unusable;
        auto service = Service();
        EXPECT_TRUE(SignIn(*service));
        EXPECT_FALSE(Post(*service, "league", 5));
        EXPECT_FALSE(Unlock(*service, "cup"));
        EXPECT_FALSE(service->Leaderboard("league"));
        EXPECT_FALSE(service->Achievements());
    }
    // Counts the entries of the scratch folder: the regular file made above must be the only one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST_F(LocalGamesServiceTest, ALockedDatabaseFailsThePostAndKeepsTheRest) {
    auto service = Service();
    ASSERT_TRUE(SignIn(*service));
    ASSERT_TRUE(Post(*service, "league", 5));
    auto other = engine::Store::Open(path);
    ASSERT_TRUE(other);
    // Takes the write lock at once without changing anything, which holds off other writers until
    // the commit.
    ASSERT_TRUE(other->Exec("BEGIN IMMEDIATE"));
    EXPECT_FALSE(Post(*service, "league", 99));
    // Reading goes on beside the other writer.
    auto page = service->Leaderboard("league");
    ASSERT_TRUE(page);
    // The refused 99 must leave no trace, so the best is still 5.
    EXPECT_EQ(page->rows.at(0).score, 5);
    ASSERT_TRUE(other->Exec("COMMIT"));
    // The same service must recover once the lock is released, without being opened again.
    EXPECT_TRUE(Post(*service, "league", 99));
}

TEST_F(LocalGamesServiceTest, ADatabaseSurvivesAWriterKilledMidPost) {
    {
        // Creates the database and profile, then closes them before the fork, since an open
        // database connection must not be carried into a child process.
        auto service = Service();
        ASSERT_TRUE(SignIn(*service));
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Posts until killed.
        LocalGamesService writer(path, false);
        writer.Authenticate(nullptr);
        // Scores rise by one from 1 with no end, so the child never returns into the test
        // framework, and after n commits both the count and the best are n.
        for (int64_t score = 1;; ++score) writer.ReportScore("league", score, nullptr);
    }
    // Let it commit some posts, then kill it wherever it is.
    for (int tries = 0; tries < 200; ++tries) {
        // At 5 ms a try the wait lasts about a second or a little more, and ends early once over
        // 50 posts are visible.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        auto store = engine::Store::Open(path);
        // Opening or reading may fail while the child is writing; an empty result just means
        // another try.
        auto count = store ? store->Query("SELECT COUNT(*) FROM scores") : std::nullopt;
        if (count && engine::AsInteger(count->front()[0]) > 50) break;
    }
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, so that nothing else holds the database when it is
    // opened again. The status then proves that the signal ended it and not an exit of its own.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    engine::log::Capture log;
    auto service = Service();
    ASSERT_TRUE(SignIn(*service));
    auto page = service->Leaderboard("league");
    ASSERT_TRUE(page);
    // One row means that the child signed in to the profile made before the fork and did not start
    // a second one.
    ASSERT_EQ(page->rows.size(), 1u);
    const int64_t best = page->rows[0].score;
    EXPECT_GT(best, 50);
    // Every committed post is there: scores 1 to the best, none missing.
    auto store = engine::Store::Open(path);
    auto count = store->Query("SELECT COUNT(*) FROM scores");
    // Any lost post below the best would make the count smaller than the best score.
    EXPECT_EQ(engine::AsInteger(count->front()[0]), best);
    // The database must still take writes after the crash, and the checks below show that it was
    // not treated as damaged and replaced.
    EXPECT_TRUE(Post(*service, "league", best + 1));
    EXPECT_EQ(log.Count("damaged"), 0);
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
}

}  // namespace
