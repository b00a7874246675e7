/*
 * Runs the alchemy top scene from node lookup to teardown. SetUp resolves the scene's nodes, and
 * Start then uses them for the standing picture, the fire and the badge, while the appearance
 * waits for the scene fade. The generate entry opens a recipe list whose closing leads back into
 * Refresh, so the badge is worked out again after each visit. Asset bundles are borrowed in the
 * view's name and given up in OnDestroy.
 */
#include "roster/alchemy/AlchemyTop.h"

#include "content/AssetBundleCache.h"
#include "content/MasterData.h"
#include "content/MasterExchange.h"
#include "content/SoundManager.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "net/request/ServerNotices.h"
#include "roster/alchemy/AlchemyTopInputListener.h"
#include "roster/exchange/ExchangeList.h"
#include "script/CharacterBodyImage.h"
#include "script/CharacterManager.h"
#include "shell/Badge.h"
#include "shell/TutorialSteps.h"
#include "shell/scenes/SceneManager.h"

#include <string>

std::optional<InputListenerClass> AlchemyTop::InputListenerType() const {
    return InputListenerClass::Of<AlchemyTopInputListener>();
}

// Has to run before Start, which takes the picture, background and badge nodes from m_NodeGroup; a
// default group holds only empty references.
void AlchemyTop::SetUp() {
    ViewBase::SetUp();
    m_NodeGroup = AlchemyTop_NodeGroup(GetObject());
}

void AlchemyTop::Start() {
    ViewBase::Start();
    if (engine::Image* picture = m_NodeGroup.ImageCharacter.Get()) AssetBundleCache::SetStanding(*picture, Standing, *this);
    BuildFire();
    // The fade can end after this view has gone, so the callback tests a Ref instead of relying on
    // a bare this. Without a scene manager there is no fade to wait for and the view appears at
    // once.
    const engine::Ref<AlchemyTop> self = this;
    if (Talvane::SceneManager* scenes = Talvane::SceneManager::Instance()) {
        scenes->FadeFinish([self] {
            if (self) self->Appear();
        });
    } else {
        Appear();
    }
    Refresh();
}

void AlchemyTop::BuildFire() {
    if (auto lent = AssetBundleCache::LendAssetBundle(EffectBundlePath, *this); !lent) {
        engine::Log(engine::LogLevel::Error, lent.Error());
        return;
    }
    engine::Object* effect = AssetBundleCache::GetInstantiatedTemplate(EffectPath);
    if (!effect) return;
    // The instance has no place in the scene yet, so the branch without a background node must
    // destroy it itself. Once it is parented, the later returns can simply leave it: the
    // background then shows without its fire.
    if (engine::Object* background = m_NodeGroup.BG.Get()) {
        effect->SetParent(background, false);
        effect->SetLocalPosition({0, 0, 0});
        effect->SetLocalScale({1, 1, 1});
    } else {
        engine::Log(engine::LogLevel::Warning, "alchemy top: the scene has no \"Ref_BG\"; the fire goes with the scene");
        GetRuntime().Destroy(*effect);
        return;
    }
    engine::Object* root = effect->FindDescendant(FireRootName);
    if (!root) {
        engine::Log(engine::LogLevel::Warning, std::string("alchemy top: the background effect has no \"") + FireRootName + "\"");
        return;
    }
    CharacterManager* characters = CharacterManager::getInstance();
    engine::Object* fire = characters ? characters->LoadCharacterEx("e", FireEffectId, FireMaterial, FireMotion, root) : nullptr;
    if (!fire) return;
    if (CharacterBodyImage* body = fire->GetComponentInChildren<CharacterBodyImage>(true)) {
        body->SetMotionRepeat(true);
        body->SetMotionSpanFrame(2);
    }
}

void AlchemyTop::OnAfterAppear() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(TransitionSe);
    GetTutorialSteps().OpenDescriptionOfFunctionPopup(DescriptionOfFunctionType::Alchemy, {});
    ViewBase::OnAfterAppear();
}

void AlchemyTop::OnDestroy() {
    AssetBundleCache::CollectAssetBundle(*this);
    ViewBase::OnDestroy();
}

void AlchemyTop::Refresh() {
    // Expired notices go first, so that the question further down is answered from what still
    // counts. The old badge is removed before that question too, which is why a "no" leaves the
    // position empty.
    ServerNotices::RemoveExpiredBadges();
    engine::Object* position = m_NodeGroup.AlchemyGenerateButtonBadgePosition.Get();
    if (!position) return;
    // Taken out of the position at once, so that a second call in the same frame finds none.
    for (engine::Object* child : position->Children()) {
        child->SetActive(false);
        child->SetParent(nullptr, false);
        GetRuntime().Destroy(*child);
    }
    if (!ServerNotices::AlchemyGenerationShouldPutBadge()) return;
    if (Badge* badge = Badge::Create("!")) badge->GetObject().SetParent(position, false);
}

void AlchemyTop::OpenGenerate() {
    std::shared_ptr<const MasterExchange> shop;
    // The first row of the type wins and null rows are skipped. The shared pointer keeps the
    // chosen row alive while the list is created from it.
    for (const auto& row : MasterData::exchange())
        if (row && row->type() == ExchangeType::Alchemy) {
            shop = row;
            break;
        }
    if (!shop) {
        engine::Log(engine::LogLevel::Warning, "alchemy top: the exchange table has no alchemy shop; the recipe list stays shut");
        return;
    }
    ExchangeList* list = ExchangeList::Create(*shop);
    if (!list) return;
    const engine::Ref<AlchemyTop> self = this;
    // The list may outlast this view, so its closing action also goes through a Ref. It is
    // registered before Appear, so no closing can be missed.
    list->AddAfterDisappearAction([self](ViewBase&) {
        if (self) self->Refresh();
    });
    list->Appear();
}
