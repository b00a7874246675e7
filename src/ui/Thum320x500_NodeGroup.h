#pragma once
// The nodes of the large element stone and equipment card, found once by their paths below its root.

#include "engine/Ref.h"

namespace engine {
class Object;
}

struct Thum320x500_NodeGroup {
    Thum320x500_NodeGroup() = default;
    /// Missing nodes stay empty.
    explicit Thum320x500_NodeGroup(const engine::Object& root);

    /// "Ref_Main/Ref_ImageMask/Ref_Image", then the picture node of the fill.
    engine::Ref<engine::Object> ThumImage;
    engine::Ref<engine::Object> Background;  ///< "Ref_Main/Ref_Background"
    engine::Ref<engine::Object> Frame;       ///< "Ref_Main/Ref_Frame"
    engine::Ref<engine::Object> RarityIcon;  ///< "Ref_Main/Ref_Rarity"
};
