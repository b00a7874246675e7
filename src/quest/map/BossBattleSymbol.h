#pragma once
// The decoration of the boss-battle symbol: mist and four figures around its icon.

#include "content/IAssetBundleBorrowable.h"
#include "engine/Component.h"

/// Built once, on the first frame; the symbol shows exactly when episode 15 is cleared by then.
/// The symbol itself borrows the pictures' bundle and returns it when it goes.
class BossBattleSymbol final : public engine::Component, public IAssetBundleBorrowable {
public:
    static constexpr const char* BundlePath = "Download/Prefabs/Pack_Symbol_4shinma";
    static constexpr int32_t ShownAfterEpisodeId = 15;

protected:
    void Start() override;
    void OnDestroy() override;
};
