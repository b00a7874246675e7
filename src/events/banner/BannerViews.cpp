/*
 * Ties two type names to the home carousel's view and its settle effect; templates refer to them
 * by these strings.
 */
#include "events/banner/BannerViews.h"

#include "engine/ComponentRegistry.h"
#include "events/banner/Banner.h"
#include "events/banner/BannerEffectDestroy.h"

void RegisterBannerViews(engine::ComponentRegistry& registry) {
    registry.Add<Banner>("Banner");
    registry.Add<BannerEffectDestroy>("BannerEffectDestroy");
}
