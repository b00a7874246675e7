/*
 * Looks up the large card's nodes from its root; the picture node is provisional until a fill
 * replaces it.
 */
#include "ui/Thum320x500_NodeGroup.h"

#include "engine/Object.h"

Thum320x500_NodeGroup::Thum320x500_NodeGroup(const engine::Object& root)
    : ThumImage(root.Find("Ref_Main/Ref_ImageMask/Ref_Image")),
      Background(root.Find("Ref_Main/Ref_Background")),
      Frame(root.Find("Ref_Main/Ref_Frame")),
      RarityIcon(root.Find("Ref_Main/Ref_Rarity")) {}
