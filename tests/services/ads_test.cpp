// The advert rotation and what its callers are told, with and without a service behind it.
#include "services/ads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"

namespace {

// Ready for the zones it is told; ends each advert with the given result.
class FakeAds : public AdsService {
  public:
    std::vector<AdsZone> ready;
    // Read at the moment of each Show, so a test can change it between requests on the same
    // service.
    AdsResult ending = AdsResult::finished;
    std::vector<std::string> shown;

    bool IsReady(AdsZone zone) override {
        return std::find(ready.begin(), ready.end(), zone) != ready.end();
    }
    // Notes the zone before answering, and answers within the call, which Heard relies on.
    void Show(AdsZone zone, AdsCallback done) override {
        shown.push_back(Ads::ZoneName(zone));
        done(ending);
    }
};

class AdsTest : public ::testing::Test {
  protected:
    // Ads keeps its service and rotation between tests. The service is a local of the test and is
    // already gone here, so its pointer must be dropped before the next test asks for an advert.
    ~AdsTest() override {
        Ads::Use(nullptr);
        Ads::SetupZones({});
    }

    // What the callback heard from one request, or "none" when it was not called.
    template <typename Request>
    std::string Heard(Request request) {
        std::string heard = "none";
        int calls = 0;
        // The callback writes to locals by reference, so it has to come before the request
        // returns; a later one would find them gone.
        request([&](AdsResult r) {
            ++calls;
            heard = r == AdsResult::finished  ? "finished"
                    : r == AdsResult::skipped ? "skipped"
                                              : "failed";
        });
        // Zero calls pass here and show up as "none", while a second answer to one request is an
        // error.
        EXPECT_LE(calls, 1);
        return heard;
    }
};

TEST_F(AdsTest, TheStartUpRotationAlternatesAndEveryRequestFailsAtOnceWithoutAService) {
    engine::log::Capture log;
    Ads::SetupZones({AdsZone::video, AdsZone::rewardedVideo});
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Heard([](AdsCallback c) { Ads::ShowNextVideo(std::move(c)); }), "failed");
    }
    // Three requests over two zones go video, rewardedVideo, video, hence two and one.
    EXPECT_EQ(log.Count("[video]"), 2);
    EXPECT_EQ(log.Count("[rewardedVideo]"), 1);
    EXPECT_EQ(log.Count("no advertising service"), 3);
    Ads::ShowNextVideo(nullptr);  // a caller that does not listen
    Ads::SetupZones({});
    EXPECT_EQ(Heard([](AdsCallback c) { Ads::ShowNextVideo(std::move(c)); }), "failed")
        << "an empty rotation";
}

// The rotation moves on even when a zone shows nothing: video fails, rewardedVideo plays, none
// fails, and the fourth request is back at video.
TEST_F(AdsTest, AServiceShowsReadyZonesAndPassesTheirEndingOn) {
    FakeAds service;
    service.ready = {AdsZone::rewardedVideo};
    Ads::Use(&service);
    Ads::SetupZones({AdsZone::video, AdsZone::rewardedVideo, AdsZone::none});
    EXPECT_EQ(Heard([](AdsCallback c) { Ads::ShowNextVideo(std::move(c)); }), "failed")
        << "video is not ready";
    service.ending = AdsResult::skipped;
    EXPECT_EQ(Heard([](AdsCallback c) { Ads::ShowNextVideo(std::move(c)); }), "skipped");
    EXPECT_EQ(Heard([](AdsCallback c) { Ads::ShowNextVideo(std::move(c)); }), "failed")
        << "a none in the rotation shows nothing";
    service.ending = AdsResult::finished;
    EXPECT_EQ(Heard([](AdsCallback c) { Ads::ShowNextVideo(std::move(c)); }), "failed")
        << "round again to video";
    EXPECT_EQ(Heard([](AdsCallback c) { Ads::ShowVideo(AdsZone::rewardedVideo, std::move(c)); }),
              "finished");
    // Only the two adverts that really played are listed, one from the rotation and one asked for
    // directly. A zone that is not ready must never reach Show.
    EXPECT_EQ(service.shown, (std::vector<std::string>{"rewardedVideo", "rewardedVideo"}));
}

}  // namespace
