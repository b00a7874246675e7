#pragma once
// The set-up shared by the benchmarks that show thumbnails: the packed sample's resident bundles and
// the 256×256 thumbnail pictures, loaded, and master rows for the ids of the sample pictures.

#include "content/AssetBundleCache.h"
#include "content/AttackType.h"
#include "content/EquipmentCategory.h"
#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "content/MasterElementStone.h"
#include "content/MasterEquipment.h"
#include "content/Rarity.h"
#include "content/Thum256x256TextureResource.h"
#include "engine/BuiltinResources.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "ui/extensions/Attribute.h"

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>

/// Needs CLIENT_BUILTIN_DIR defined for the benchmark; aborts when a resident bundle is missing. The
/// caller destroys the pictures' object and resets the bundle cache.
inline Thum256x256TextureResource& LoadThumbnailPictures(engine::Runtime& runtime) {
    AssetBundleCache::Reset();
    AssetBundleCache::UseBuiltinResources(std::make_shared<engine::BuiltinResources>(CLIENT_BUILTIN_DIR));
    for (const char* resident :
         {"Download/Other/Pack_Material", "Download/UiScene/Pack_Common", "Download/Other/Pack_ActionScript"})
        if (!AssetBundleCache::LoadAssetBundle(resident)) {
            std::cerr << "no sample bundle " << resident << " in " << CLIENT_BUILTIN_DIR << "\n";
            std::abort();
        }
    auto& pictures = runtime.CreateObject("ThumbnailSet").AddComponent<Thum256x256TextureResource>();
    pictures.Setup();
    while (!pictures.IsLoadEnd()) runtime.Step();
    return pictures;
}

/// Characters 10001 to lastCharacter, element stones 20001 to 20003 and equipment of groups 1, 3 and 4,
/// their rarities and attributes by id: the ids the sample pictures are drawn for.
inline void AddPictureMasterRows(int32_t lastCharacter) {
    for (int32_t id = 10001; id <= lastCharacter; ++id) {
        MasterChara::Columns columns;
        columns.id = id;
        columns.name = "Chara";
        columns.rarity = static_cast<Rarity>(id % 4 + 1);
        columns.attribute = static_cast<Attribute>(id % 4 + 1);
        MasterData::charaList().insert_or_assign(id, std::make_shared<MasterChara>(columns));
    }
    for (int32_t id = 20001; id <= 20003; ++id)
        MasterData::elementStoneList().insert_or_assign(
            id, std::make_shared<MasterElementStone>(id, "Stone", static_cast<Attribute>(id % 4 + 1),
                                                     static_cast<Rarity>(id % 4 + 1), 1, 1.0f, 10, 0, 0, 0, 0, ""));
    for (const int32_t group : {1, 3, 4})
        MasterData::equipmentList().insert_or_assign(
            30000 + group, std::make_shared<MasterEquipment>(30000 + group, group, "Piece", EquipmentCategory::Weapon,
                                                             Rarity::SR, AttackType::Attack, 1, 2, 1, 2, 1, 2, 10, 5, 0,
                                                             0.0f, 100, 100, 10, 50, 0, "", 0));
}
