/*
 * Decodes the event top's templates ahead of time, while its request is in flight. Start puts the
 * component on an object of its own and joins the bundles' decodes into one routine, which Collect
 * advances each frame. The object goes once the routine has ended and Finish has been called,
 * whichever comes last. Drop is the other way out and does not wait for the routine.
 */
#include "events/top/EventTopDecode.h"

#include "content/AssetBundleCache.h"
#include "content/PicturePreloads.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "events/top/BannerSmall.h"
#include "events/top/EventTop.h"

#include <algorithm>
#include <exception>
#include <utility>

std::vector<std::string> EventTopDecode::Bundles(int32_t eventId) {
    return {EventTop::BundlePath, BannerSmall::EventBundlePath(eventId)};
}

engine::Ref<EventTopDecode> EventTopDecode::Start(engine::Runtime& runtime, int32_t eventId) {
    EventTopDecode& decode = runtime.CreateObject(ObjectName).AddComponent<EventTopDecode>();
    std::vector<engine::Routine> bundles;
    // One decode a bundle, side by side: each waits a frame for its bundle's file.
    for (std::string& bundle : Bundles(eventId)) {
        // Asked before the decode is created, so the list holds only bundles that were not loaded
        // beforehand; Drop unloads no others. The copy must also precede the move below.
        if (!AssetBundleCache::IsLoaded(bundle)) decode.loadedHere_.push_back(bundle);
        bundles.push_back(AssetBundleCache::DecodeTemplatesAsync({std::move(bundle)}));
    }
    decode.decode_ = LoadSideBySide(std::move(bundles));
    decode.Collect();
    return decode;
}

void EventTopDecode::Collect() {
    if (!decode_.Done()) {
        try {
            decode_.Advance();
        } catch (const std::exception& failure) {
            engine::Log(engine::LogLevel::Warning, std::string("event top: the templates' decode failed: ") + failure.what());
        }
    }
    if (finished_ && decode_.Done()) GetRuntime().Destroy(GetObject());
}

void EventTopDecode::Finish() {
    finished_ = true;
    Collect();
}

void EventTopDecode::Drop() {
    // The routine is let go before the bundles it works on are unloaded.
    decode_ = {};
    const auto& borrowers = AssetBundleCache::BorrowerList();
    for (const std::string& bundle : loadedHere_)
        if (std::none_of(borrowers.begin(), borrowers.end(),
                         [&](const AssetBundleBorrowerInfo& record) { return record.Path == bundle; }))
            AssetBundleCache::UnloadAssetBundle(bundle);
    GetRuntime().Destroy(GetObject());
}
