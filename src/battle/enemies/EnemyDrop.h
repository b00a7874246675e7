#pragma once
// The drops of a defeated enemy: added by its death routine, it marks the enemy's drop records
// collected and launches coins, bags and boxes that bounce under "DamagePopupRoot".

#include "script/TvBehaviour.h"

#include <memory>
#include <vector>

namespace engine {
class Object;
}
struct TemporaryDropItem;

class EnemyDrop final : public TvBehaviour {
public:
    static constexpr const char* CoinSe = "se_btl_dropItem_appear_coin";
    static constexpr const char* ObjectSe = "se_btl_dropItem_appear_object";
    static constexpr int32_t CoinCount = 6;

    /// The enemy's drop list: the battle record's drops it carries and its own Glint drop.
    std::vector<std::shared_ptr<TemporaryDropItem>> DropList;

    /// Marks every drop collected and launches the coins, boxes and bags from the enemy's local
    /// position. Run once, when the behaviour starts.
    void SetupDrop();

protected:
    void TvStart() override { SetupDrop(); }
    void TvUpdate() override {}
    void TvDestroy() override {}

private:
    /// A bag or a box: id 1001 or 1002, mirrored at random; at its end it turns into its pickup.
    void LaunchCounterDrop(int32_t id, bool mirrored, engine::Object* root);
};
