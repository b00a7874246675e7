/*
 * Fills the button once, on its first frame, from the pair stored by Setup, and hands that pair to
 * the stored action on a tap. Setup therefore has to come before Start, and later HP changes are
 * not shown. Without a bench member the face is hidden; without HP the tap is never bound.
 */
#include "battle/hud/CharaChangeIcon.h"

#include "battle/hud/BattleHeaderUI.h"
#include "content/AssetBundleCache.h"
#include "content/MasterChara.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "state/session/TemporaryBattleCharacter.h"

#include <utility>

void CharaChangeIcon::Setup(const std::shared_ptr<TemporaryBattleCharacter>& current,
                            const std::shared_ptr<TemporaryBattleCharacter>& chara, SwapAction func) {
    m_Current = current;
    m_Character = chara;
    Func = std::move(func);
}

void CharaChangeIcon::Start() {
    engine::Object* face = GetObject().Find(FaceName);
    if (!face) return;
    const auto chara = m_Character.lock();
    if (!chara) {
        face->SetActive(false);
        return;
    }
    engine::Object* faceImageObject = face->Find(FaceName);
    engine::Image* faceImage = faceImageObject ? faceImageObject->GetComponent<engine::Image>() : nullptr;
    if (faceImage) {
        const auto row = chara->MasterChara();
        // The face is borrowed in this icon's name, which OnDestroy uses to give it back.
        faceImage->SetSprite(row ? AssetBundleCache::GetFaceIcon(row->GetResourceId(), *this) : nullptr);
    }
    if (engine::Object* gaugeObject = face->Find(GaugeName)) {
        if (auto* gauge = gaugeObject->GetComponent<engine::Image>()) {
            gauge->SetSprite(BattleHeaderUI::getHpSprite(chara->BaseAttribute(), false));
            const int32_t maxHp = chara->BaseMaxHp();
            // 50 of 200 HP fills 0.25; a maximum of 0 gives an empty gauge instead of a division
            // by zero.
            gauge->SetFillAmount(maxHp > 0 ? static_cast<float>(chara->Hp()) / static_cast<float>(maxHp) : 0.0f);
        }
    }
    auto* button = face->GetComponent<engine::Button>();
    if (chara->Hp() < 1) {
        if (button) button->SetEnabled(false);
        if (faceImage) faceImage->SetMaterial(AssetBundleCache::GetMaterial(GrayscaleMaterialPath));
        return;
    }
    if (!button) return;
    button->OnClick().Add([owner = engine::Ref<CharaChangeIcon>(*this)] {
        if (!owner || !owner->Func) return;
        // The members are locked only at the tap, so the action can receive null for one that has
        // gone.
        owner->Func(owner->m_Current.lock(), owner->m_Character.lock());
    });
}

void CharaChangeIcon::OnDestroy() { AssetBundleCache::CollectAssetBundle(*this); }
