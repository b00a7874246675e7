/*
 * Creates additive-looking map sparkles in batches from its per-frame update and keeps a ref to
 * each, whose number decides when it stops.
 */
#include "quest/routes/CreateSymbolToSymbol.h"

#include "content/AssetBundleCache.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "quest/map/SymbolToSymbolPos.h"

void CreateSymbolToSymbol::Update() {
    // Tested before the batch, so a list of exactly 500 still gets one more and can end at 507.
    if (list.size() > MaxSparkles) return;
    engine::Runtime& runtime = GetRuntime();
    const auto sprite = AssetBundleCache::GetSprite(SparkleSprite);
    const auto material = AssetBundleCache::GetMaterial(SparkleMaterial);
    engine::Object* layer = runtime.Find("Symbol");
    const int32_t count = runtime.GetRandom().Range(6, 8);
    for (int32_t i = 0; i < count; ++i) {
        engine::Object& sparkle = runtime.CreateObject("sparkle");
        sparkle.AddComponent<engine::RectTransform>();
        auto& image = sparkle.AddComponent<engine::Image>();
        image.SetSprite(sprite);
        image.SetNativeSize();
        image.SetMaterial(material);
        sparkle.AddComponent<SymbolToSymbolPos>();
        sparkle.SetParent(layer, true);
        // Set after the parent, so the offset is measured in the symbol layer's space.
        sparkle.SetLocalPosition({0.3f, 0.3f, 1});
        list.emplace_back(&sparkle);
    }
}
