/*
 * Passes advert requests to the installed service and makes sure a request that cannot be shown
 * still answers failed, so callers can wait on the callback alone. ShowNextVideo takes the zones
 * in turn and hands each to ShowVideo, where the checks are.
 */
#include "services/ads.h"

#include "engine/log.h"

namespace Ads {
namespace {

AdsService* gService = nullptr;
std::vector<AdsZone> gZones;
size_t gZoneIndex = 0;

void Fail(const AdsCallback& callback) {
    if (callback) callback(AdsResult::failed);
}

}  // namespace

void Use(AdsService* service) {
    gService = service;
}

void SetupZones(std::vector<AdsZone> zones) {
    gZones = std::move(zones);
    gZoneIndex = 0;
}

void ShowVideo(AdsZone zone, AdsCallback callback) {
    if (zone == AdsZone::none) return Fail(callback);
    if (!gService) {
        engine::log::Info(std::string(ZoneName(zone)) + " advert: no advertising service");
        return Fail(callback);
    }
    if (!gService->IsReady(zone)) return Fail(callback);
    gService->Show(zone, std::move(callback));
}

void ShowNextVideo(AdsCallback callback) {
    if (gZones.empty()) return Fail(callback);
    const AdsZone zone = gZones[gZoneIndex];
    // The turn passes on before the advert is tried, so a zone that isn't ready does not block the
    // rotation: three zones run 0, 1, 2, 0.
    gZoneIndex = (gZoneIndex + 1) % gZones.size();
    engine::log::Info(std::string("[") + ZoneName(zone) + "]");
    ShowVideo(zone, std::move(callback));
}

const char* ZoneName(AdsZone zone) {
    switch (zone) {
        case AdsZone::video:
            return "video";
        case AdsZone::rewardedVideo:
            return "rewardedVideo";
        case AdsZone::none:
            break;
    }
    return "none";
}

}  // namespace Ads
