/*
 * Opens menu screens by asking their class for an instance and calling Appear on it, doing nothing
 * when Create answers null. The gem shop goes through its own Open, and a character change is
 * passed to the MyPage found in the current runtime. PopupBundles and PopupPictures open nothing;
 * they hand back bundle paths and the profile's preload. The class holds no state between calls.
 */
#include "ClientMenuDestinations.h"

#include "engine/Object.h"
#include "engine/Runtime.h"
#include "events/banner/Banner.h"
#include "events/challengelist/ChallengeList.h"
#include "home/MyPage.h"
#include "home/friends/FriendList.h"
#include "home/friends/FriendSearch.h"
#include "home/friends/Profile.h"
#include "settings/datalink/DataLink.h"
#include "settings/options/Option.h"
#include "shell/Information.h"
#include "shop/GemPurchase.h"
#include "ui/Thum205x205.h"
#include "ui/Thum205x500.h"

#include <utility>

void ClientMenuDestinations::OpenProfile() {
    if (Profile* profile = Profile::Create(nullptr, Profile::OpenType::EtcOpen)) profile->Appear();
}

void ClientMenuDestinations::OpenOption() {
    if (Option* option = Option::Create()) option->Appear();
}

void ClientMenuDestinations::OpenChallengeList(std::function<void()> afterDisappear) {
    ChallengeList* list = ChallengeList::Create(ChallengeListForm::List);
    // Without a list no disappearance will ever come, so the callback runs at once and the
    // caller's follow-up still happens.
    if (!list) {
        if (afterDisappear) afterDisappear();
        return;
    }
    list->AddAfterDisappearAction([afterDisappear = std::move(afterDisappear)](ViewBase&) {
        // Calling an empty std::function throws, so a caller may pass none.
        if (afterDisappear) afterDisappear();
    });
    list->Appear();
}

void ClientMenuDestinations::OpenInformation() {
    if (Information* information = Information::Create("")) information->Appear();
}

void ClientMenuDestinations::OpenGemPurchase() { GemPurchase::Open(PurchaseType::GemPurchase); }

std::vector<std::string> ClientMenuDestinations::PopupBundles() const {
    return {Profile::BundlePath,     Thum205x500::BundlePath,   Thum205x205::BundlePath,   Option::BundlePath,
            DataLink::BundlePath,    GemPurchase::BundlePath,   Information::BundlePath,   ChallengeList::BundlePath,
            FriendList::BundlePath,  FriendSearch::BundlePath};
}

void ClientMenuDestinations::CreateBanner(engine::Object& position) {
    Banner* banner = Banner::Create();
    if (!banner) return;
    banner->Appear();
    engine::Object& carousel = banner->GetObject();
    // Parent first: the local position and scale set next are relative to position.
    carousel.SetParent(&position, false);
    carousel.SetLocalPosition({0, 0, 0});
    carousel.SetLocalScale({1, 1, 1});
}

void ClientMenuDestinations::CharacterChangeExec() {
    const engine::Runtime* runtime = engine::Runtime::Current();
    // Without a runtime or a MyPage the request is dropped.
    if (MyPage* page = runtime ? runtime->FindObjectOfType<MyPage>() : nullptr) page->CharacterChangeExec();
}

std::optional<engine::Routine> ClientMenuDestinations::PopupPictures() const { return Profile::Preload(); }
