/*
 * Builds and fills the popup of one element stone, from a master row or from an owned stone. Both
 * Create forms store the master row first and then run a fill inside CreateFilled, which destroys
 * the popup if a lookup throws std::out_of_range. ShowMaster looks up the nodes and writes the
 * level 1 view; ShowOwned runs it first and then overwrites what the owned stone has of its own.
 * The stored row is shared, so the magnifier can still read it after the fill.
 */
#include "roster/detail/ElementStoneDetail.h"

#include "content/AssetBundleCache.h"
#include "content/MasterElementSkillActive.h"
#include "content/MasterElementSkillPassive.h"
#include "content/MasterElementStone.h"
#include "content/MasterFormationPattern.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "roster/detail/DetailInputListeners.h"
#include "shell/ImageViewer.h"
#include "shell/ViewNodeLookup.h"
#include "state/possession/SaveElementStone.h"
#include "ui/Thum320x500.h"

#include <string>

using thumbnail::SetText;

ElementStoneDetail_NodeGroup::ElementStoneDetail_NodeGroup(const engine::Object& root)
    : CloseButton(FindNodeComponent<engine::Button>(root, "Ref_Close_Button")),
      NameText(root.Find("Ref_Name_Text")),
      Thum320x500Position(root.Find("Ref_Thum320x500_Position")),
      FormationIcon(root.Find("Ref_Formation/Ref_Formation_Icon")),
      FormationLevelText(root.Find("Ref_Formation/Ref_Formation_Level_Text")),
      FormationEffectText(root.Find("Ref_Formation/Ref_Formation_Effect_Text")),
      BlessText(root.Find("Ref_Bless/Ref_Bless_Text")),
      SubEffect1Text(root.Find("Ref_SubEffect/Ref_SubEffect_01_Text")),
      SubEffect2Text(root.Find("Ref_SubEffect/Ref_SubEffect_02_Text")),
      ImageButton(FindNodeComponent<engine::Button>(root, "Ref_Loupe_Button")),
      AttributeIcons(detail_nodes::FindAttributeIcons(root, "Ref_Attribute")),
      AwakeningIcons(detail_nodes::FindAwakeningMarks(root, "Ref_Awakening")),
      ProfileRoot(root.Find("Ref_Profile")),
      ProfileText(root.Find("Ref_Profile/Ref_Profile_Text")) {}

ElementStoneDetail* ElementStoneDetail::Create(std::shared_ptr<const MasterElementStone> masterElementStone) {
    if (!masterElementStone) return nullptr;
    return detail_nodes::CreateFilled<ElementStoneDetail>("element stone detail", [&](ElementStoneDetail& popup) {
        // ShowMaster dereferences this member, so it must be set first. Moving out of the captured
        // argument works because the fill runs once.
        popup.m_MasterElementStone = std::move(masterElementStone);
        popup.ShowMaster();
    });
}

ElementStoneDetail* ElementStoneDetail::Create(const SaveElementStone& saveElementStone) {
    auto master = saveElementStone.MasterElementStone();
    // Checked before anything is built, so a stone without a master row leaves no popup to
    // destroy; the log names both the row and the stone.
    if (!master) {
        engine::Log(engine::LogLevel::Warning, "element stone detail: no stone row " +
                                                   std::to_string(saveElementStone.element_stone_id) + " for stone " +
                                                   std::to_string(saveElementStone.id) + "; no popup");
        return nullptr;
    }
    return detail_nodes::CreateFilled<ElementStoneDetail>("element stone detail", [&](ElementStoneDetail& popup) {
        popup.m_MasterElementStone = std::move(master);
        popup.ShowOwned(saveElementStone);
    });
}

void ElementStoneDetail::ShowMaster() {
    // The nodes must be found before any text or icon is set, as a default node group holds only
    // empty Refs.
    m_NodeGroup = ElementStoneDetail_NodeGroup(GetObject());
    const MasterElementStone& stone = *m_MasterElementStone;
    SetText(m_NodeGroup.NameText, stone.name());
    // The card is optional: when none is made, the rest of the popup is still filled.
    if (Thum320x500* card = Thum320x500::Create(stone))
        card->GetObject().SetParent(m_NodeGroup.Thum320x500Position.Get(), false);
    detail_nodes::ShowOnly(m_NodeGroup.AttributeIcons, stone.attribute());
    // If this or a later lookup throws std::out_of_range, the fill ends halfway and FillOrDrop
    // removes the popup.
    const MasterFormationPattern& pattern = stone.MasterFormationPattern();
    if (engine::Image* icon = thumbnail::ImageOf(m_NodeGroup.FormationIcon))
        icon->SetSprite(AssetBundleCache::GetFormationIcon(pattern.pattern1(), pattern.pattern2(), pattern.pattern3()));
    detail_nodes::ShowAwakeningMarks(m_NodeGroup.AwakeningIcons, 0);
    SetText(m_NodeGroup.FormationLevelText, "1");
    SetText(m_NodeGroup.FormationEffectText, stone.ElementSkillActive().description());
    SetText(m_NodeGroup.BlessText, detail_nodes::RemoveBreaks(stone.MainSkillPassive().description()));
    // Both sub effects are blanked here, so an owned stone without them shows empty lines and not
    // text left in the template.
    SetText(m_NodeGroup.SubEffect1Text, "");
    SetText(m_NodeGroup.SubEffect2Text, "");
    SetText(m_NodeGroup.ProfileText, stone.description());
}

void ElementStoneDetail::ShowOwned(const SaveElementStone& saveElementStone) {
    // Has to come first: it finds the nodes, and its level 1 values would otherwise overwrite
    // those of the owned stone.
    ShowMaster();
    detail_nodes::ShowAwakeningMarks(m_NodeGroup.AwakeningIcons, saveElementStone.GetAwakeningCount());
    SetText(m_NodeGroup.FormationLevelText, std::to_string(saveElementStone.skill_level));
    // Without a first passive of its own the stone keeps the main passive text that ShowMaster
    // wrote.
    if (const auto bless = saveElementStone.Pssive1())
        SetText(m_NodeGroup.BlessText, detail_nodes::RemoveBreaks(bless->description()));
    if (const auto sub = saveElementStone.Pssive2()) SetText(m_NodeGroup.SubEffect1Text, sub->description());
    if (const auto sub = saveElementStone.Pssive3()) SetText(m_NodeGroup.SubEffect2Text, sub->description());
}

void ElementStoneDetail::OnThumButtonClick() {
    if (ImageViewer* viewer = ImageViewer::Create(m_MasterElementStone->GetResourceId())) viewer->Appear();
}

std::optional<InputListenerClass> ElementStoneDetail::InputListenerType() const {
    return InputListenerClass::Of<ElementStoneDetail_InputListener>();
}
