#pragma once
// A stand-in advertising service for the desktop (--test-ads): each advert is a full-screen
// card that ends as finished after two seconds, or as skipped when clicked, so the flows that
// wait for an advert's end can be seen.

#include "services/ads_service.h"

class TestAds : public AdsService {
  public:
    static constexpr float kSeconds = 2;
    static constexpr const char* kLayout = "ui/test_ad";

    bool IsReady(AdsZone zone) override { return zone != AdsZone::none; }
    void Show(AdsZone zone, AdsCallback done) override;
};
