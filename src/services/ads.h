#pragma once
// Video adverts at the game's natural breaks, from a rotation of zones. Every request reports
// back, shown or not, so the game goes on either way. With no advertising service installed,
// each request is logged and fails at once.

#include <vector>

#include "services/ads_service.h"

namespace Ads {

// The service the requests go to; null for none. The caller keeps it alive while in use.
void Use(AdsService* service);

// The rotation, restarted at its first zone.
void SetupZones(std::vector<AdsZone> zones);
// The zone's advert, or failed at once when there is none to show.
void ShowVideo(AdsZone zone, AdsCallback callback);
// The rotation's next zone; an empty rotation fails at once.
void ShowNextVideo(AdsCallback callback);

// The placement's name: "video", "rewardedVideo" ("none" for none).
const char* ZoneName(AdsZone zone);

}  // namespace Ads
