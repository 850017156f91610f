#pragma once
// What the game asks of an advertising service: whether a placement has an advert ready, and
// to show it, reporting how it ended. The game reaches it only through Ads.

#include <functional>

enum class AdsZone { none = 0, video = 1, rewardedVideo = 2 };
enum class AdsResult { failed, skipped, finished };

using AdsCallback = std::function<void(AdsResult)>;

class AdsService {
  public:
    virtual ~AdsService() = default;
    virtual bool IsReady(AdsZone zone) = 0;
    // Shows the zone's advert; done is called once it has ended, however it ended.
    virtual void Show(AdsZone zone, AdsCallback done) = 0;
};
