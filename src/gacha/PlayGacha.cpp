/*
 * Carries a draw from the server's answer to its presentation. onGachaSuccess blocks the scene's
 * input, applies the answer, instantiates the presentation and gives its GachaRoot the rewards,
 * the gacha and an end callback. Input stays blocked until that callback runs GachaClear, so each
 * path that ends without a presentation has to release the scene itself.
 */
#include "gacha/PlayGacha.h"

#include "content/AssetBundleCache.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "gacha/Gacha.h"
#include "gacha/GachaDrawAnswer.h"
#include "gacha/GachaRoot.h"
#include "net/request/NetworkErrorHandlingMethods.h"
#include "net/request/NetworkIndicator.h"

#include <string>
#include <utility>
#include <vector>

void PlayGacha::onGachaSuccess(NetworkIndicator& answer) {
    if (Gacha* scene = Gacha::Instance()) scene->SetRaycast(true);
    const net::wire::ResponseData* data = answer.ReceivedData();
    // A missing answer is turned into the same kind of failure as one that cannot be applied, so
    // both take the single error path below.
    auto rewards = data ? GachaDrawAnswer::Apply(*data) : engine::Fail("no answer was received");
    if (!rewards) {
        engine::Log(engine::LogLevel::Error, "gacha/start: " + rewards.Error() + "; nothing of the draw was applied");
        GachaClear();
        NetworkErrorHandlingMethods::OnIllegalRequest(answer);
        return;
    }
    engine::Runtime* runtime = engine::Runtime::Current();
    engine::Object* sceneManager = runtime ? runtime->Find("SceneManager") : nullptr;
    engine::Object* presentation = AssetBundleCache::GetInstantiatedTemplate(GachaRoot::TemplatePath);
    GachaRoot* root = presentation ? presentation->GetComponent<GachaRoot>() : nullptr;
    if (!root) {
        // The draw is applied; without its presentation, whose results popup would release the scene, the
        // scene takes input and its pages turn again as after a refusal.
        engine::Log(engine::LogLevel::Error, std::string("gacha/start: no presentation in ") + GachaRoot::TemplatePath);
        // The template may have been instantiated and only lack its GachaRoot; the object is then
        // removed so that it does not stay in the scene.
        if (presentation && runtime) runtime->Destroy(*presentation);
        OnRefused();
        return;
    }
    presentation->SetName(GachaRoot::ObjectName);
    if (sceneManager) presentation->SetParent(sceneManager, true);
    // Position and scale are relative to the parent, so they are set after the object has been
    // moved under it.
    presentation->SetLocalPosition({0, 0, 0});
    presentation->SetLocalScale({1, 1, 1});
    std::vector<std::shared_ptr<TemporaryReward>> drawn = std::move(rewards).Value();
    root->RewardQueue.assign(drawn.begin(), drawn.end());
    // The callback calls a static method and captures nothing, so it does not depend on this
    // handler still existing when the presentation ends.
    root->End = [] { GachaClear(); };
    root->GachaData = gachaData_;
}

void PlayGacha::GachaClear() {
    if (Gacha* scene = Gacha::Instance()) scene->SetRaycast(false);
}

void PlayGacha::OnRefused() {
    if (Gacha* scene = Gacha::Instance()) {
        // Unlike GachaClear, this also sets IsDetailAnim, which lets the scene's pages turn again.
        scene->SetRaycast(false);
        scene->IsDetailAnim = true;
    }
}
