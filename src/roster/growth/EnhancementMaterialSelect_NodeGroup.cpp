#include "roster/growth/EnhancementMaterialSelect_NodeGroup.h"

#include "engine/Button.h"
#include "engine/Object.h"

StateNodeGroup::StateNodeGroup(const engine::Object* root) : Root(const_cast<engine::Object*>(root)) {}

LevelNodeGroup::LevelNodeGroup(const engine::Object* /*root*/) {}

EnhancementMaterialSelect_NodeGroup::EnhancementMaterialSelect_NodeGroup(const engine::Object& /*root*/) {}

EnhancementMaterialSelectPage_NodeGroup::EnhancementMaterialSelectPage_NodeGroup(const engine::Object& root)
    : ScrollViewport(root.Find("Ref_Scroll View/Ref_Viewport")),
      ScrollContent(root.Find("Ref_Scroll View/Ref_Viewport/Ref_Content")),
      EmptyText(root.Find("Ref_text_to_equipment_nodata")) {}
