#pragma once
// The possession scene: one category page at a time under a row of tabs (items with materials,
// characters, element stones, equipment, the sell page), with the stat form, the sort buttons and the
// equipment count the pages share. The sort popup rebuilds a page through SwitchCategory.

#include "roster/possession/PossessionItemTabType.h"
#include "roster/possession/Possession_NodeGroup.h"
#include "shell/ViewBase.h"
#include "state/session/PossessionCategory.h"
#include "ui/Thum205x115ExtendForm.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

/// Main thread only.
class Possession final : public ViewBase {
public:
    static constexpr std::array ItemForms{Thum205x115ExtendForm::PossessionCount};
    static constexpr std::array SellEquipmentForms{
        Thum205x115ExtendForm::Lv,     Thum205x115ExtendForm::PassiveSkillName, Thum205x115ExtendForm::PassiveSkillLv,
        Thum205x115ExtendForm::Hp,     Thum205x115ExtendForm::Attack,           Thum205x115ExtendForm::Defense,
        Thum205x115ExtendForm::SalesValue};
    static constexpr const char* FormKeyPrefix = "thum205x115form(scene:";

    /// The forms the category steps through, in order.
    static std::span<const Thum205x115ExtendForm> FormsOf(PossessionCategory category);
    /// The form a first visit shows: the sell page's last, every other category's first.
    static Thum205x115ExtendForm DefaultFormOf(PossessionCategory category);
    /// The key of the category's stored form in the player's store.
    static std::string KeyOf(PossessionCategory category);

    /// Starts the switch to the category (the one shown rebuilds); dropped while a switch runs.
    void SwitchCategory(PossessionCategory category);
    /// The item page of the tab; dropped while a switch runs.
    void SwitchItemListTab(PossessionItemTabType tab);
    /// The next form of the category's list on every thumbnail of the page, stored.
    void SwitchForm();

    Thum205x115ExtendForm ReadThum205x115ExtendForm() const;
    void WriteThum205x115ExtendForm() const;
    std::string GetPlayerCachesKey() const { return KeyOf(m_PossessionCategory); }

    // Whether the saved filter of sort menu 12, 13 or 14 narrows its list.
    static bool IsElementSotneFiltering();
    static bool IsEquipmentFiltering();
    static bool IsSellEquipmentFiltering();

    /// The count text of the category shown: every owned piece, "/", the storage size.
    void UpdateEquipmentCount();

    int32_t SelectNumber() const { return m_SelecteNum; }
    void SetSelectNumber(int32_t id) { m_SelecteNum = id; }
    /// The form pages give the thumbnails they build.
    Thum205x115ExtendForm CurrentForm() const { return m_Thum205x115ExtendForm; }
    const Possession_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    PossessionCategory CurrentCategory() const { return m_PossessionCategory; }
    PossessionItemTabType ItemListTab() const { return m_ItemListTab; }
    bool IsSwitching() const { return *m_Switching; }
    /// The page view under the category's page position; nullptr while none is there.
    ViewBase* Page(PossessionCategory category) const;

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void SetUp() override;
    void Start() override;

private:
    engine::Routine SwitchCategoryEnumerator(PossessionCategory category);

    Possession_NodeGroup m_NodeGroup;
    PossessionCategory m_PossessionCategory = PossessionCategory::Item;
    PossessionItemTabType m_ItemListTab = PossessionItemTabType::Item;
    Thum205x115ExtendForm m_Thum205x115ExtendForm = Thum205x115ExtendForm::PossessionCount;
    int32_t m_SelecteNum = -1;
    Enumerator m_SwitchCategoryEnumerator;
    /// From the call until the routine ends or is dropped; set before its first step, which may call in.
    /// Shared with the routine, which may outlive the view's members while the view is destroyed.
    std::shared_ptr<bool> m_Switching = std::make_shared<bool>(false);
};
