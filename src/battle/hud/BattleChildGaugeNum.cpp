/*
 * Gives one digit its parent, scale, picture and place; BattleChildGaugeDraw calls Draw for a new
 * value and UpdatePos again each frame.
 */
#include "battle/hud/BattleChildGaugeNum.h"

#include "content/AssetBundleCache.h"
#include "engine/Image.h"
#include "engine/Object.h"

#include <string>

void BattleChildGaugeNum::Draw(int no, int disit, engine::Object& root, float size, float x, float y, float interval) {
    engine::Object& self = GetObject();
    self.SetParent(&root, true);
    self.SetLocalScale({size, size, 1});
    if (engine::Object* picture = self.Find("Image"))
        if (auto* image = picture->GetComponent<engine::Image>()) {
            image->SetSprite(AssetBundleCache::GetSprite(std::string(DigitFolder) + std::to_string(no) + ".png"));
            image->SetNativeSize();
        }
    UpdatePos(disit, size, x, y, interval);
}

void BattleChildGaugeNum::UpdatePos(int disit, float size, float x, float y, float interval) {
    // Index 2 with size 1, interval 20 and x 5 lands at -35, while the ones digit stays at x.
    GetObject().SetLocalPosition({-static_cast<float>(disit) * size * interval + x, y, 0});
}
