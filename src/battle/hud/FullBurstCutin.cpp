#include "battle/hud/FullBurstCutin.h"

#include "content/AssetBundleCache.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

void FullBurstCutin::Start() {
    const auto members = TemporaryData::BattleData().MainMember();
    const auto* record = m_MemberIndex < members.size() ? members[m_MemberIndex].get() : nullptr;
    if (auto* image = GetObject().GetComponent<engine::Image>(); image && record)
        AssetBundleCache::SetThumSprite1024x1024(*image, record->GetResourceId(), *this);
}

void FullBurstCutin::OnDestroy() { AssetBundleCache::CollectAssetBundle(*this); }
