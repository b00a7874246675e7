#pragma once
// The sort and filter popup of one list menu: toggles of the values that pass, the sort order chosen
// in the drumroll picker, and a decide button that saves the option and has the list screen rebuild.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "shell/PopupBase.h"
#include "ui/SortFlags.h"
#include "ui/SortingMenuNumber.h"
#include "ui/SortingOrderNodeGroup.h"

#include <cstdint>
#include <optional>

class SortingDrumroll;

class SortingOrder final : public PopupBase {
public:
    using SortingMenuNumber = ::SortingMenuNumber;
    using SortingType = ::SortingType;
    using CharacterSortFlag = ::CharacterSortFlag;
    using ElementStoneSortFlag = ::ElementStoneSortFlag;
    using EquipmentSortFlag = ::EquipmentSortFlag;

    static constexpr const char* BundlePath = "Download/UiPopup/Pack_SortingOrder";
    static constexpr const char* TemplatePath = "SortingOrder.prefab";
    static constexpr engine::Color m_EnableColor{1, 1, 1, 1};
    static constexpr engine::Color m_DisableColor{0.58f, 0.58f, 0.58f, 1};

    /// Under the popup root, showing the toggles of the menu's kind as its saved option has them; the
    /// caller makes it appear. The growth screens' numbers 0 and 1 are resolved by the enhancement
    /// chosen; unresolved they show the character toggles, read and saved under the empty key.
    /// nullptr (logged) when the template cannot be loaded.
    static SortingOrder* Create(SortingMenuNumber number);

    SortingType GetSortingType() const { return m_SortingType; }
    SortingMenuNumber SortingMenuNum() const { return m_SortingMenuNum; }
    int32_t PulldownSortingIndex() const { return m_PulldownSortingIndex; }
    const SortingOrderNodeGroup& NodeGroup() const { return m_NodeGroup; }
    /// Only the popup's own kind has one.
    const std::optional<CharacterSortFlag>& CharacterFlags() const { return m_CharacterSortFlag; }
    const std::optional<ElementStoneSortFlag>& ElementStoneFlags() const { return m_ElementStoneSortFlag; }
    const std::optional<EquipmentSortFlag>& EquipmentFlags() const { return m_EquipmentSortFlag; }
    /// The picker opened last; empty once it is gone.
    SortingDrumroll* Drumroll() const { return m_SortingDrumroll.Get(); }

    /// The order, and its label alone shown.
    void SetSortingIndex(int32_t index);
    /// Opens the picker at the current order.
    void Pulldown();

    /// Each flips one toggle of the popup's kind; values of another kind change nothing.
    void EnableCharacterRarity(Rarity value);
    void EnableCharacterType(AttackType value);
    void EnableCharacterRange(AttackRange value);
    void EnableCharacterAttribute(Attribute value);
    void EnableElementStoneRarity(Rarity value);
    void EnableElementStoneAttribute(Attribute value);
    void EnableEquipmentRarity(Rarity value);
    void EnableEquipmentType(AttackType value);
    void EnableEquipmentCategory(EquipmentCategory value);
    /// Every toggle of the kind off (on), and the order back to the first.
    void AllOff();
    void AllOn();

    /// Saves the option, has the list screen rebuild, and disappears.
    void SortExec();
    void CharacterSorting();
    void ElementStoneSorting();
    void EquipmentSorting();

    std::optional<InputListenerClass> InputListenerType() const override;

private:
    void Resolve(SortingMenuNumber number);
    void ShowKind();
    /// Calls visit(flags, buttons) for each toggle group of the popup's kind.
    template <typename Visit>
    void VisitToggleGroups(Visit visit);
    /// Every toggle of the kind tinted as its value stands, or all with one colour when given.
    void TintToggles(std::optional<bool> allOn);
    void SetAll(bool on);
    std::vector<engine::Ref<engine::Object>>* Labels();
    void RefreshList() const;

    SortingOrderNodeGroup m_NodeGroup;
    std::optional<CharacterSortFlag> m_CharacterSortFlag;
    std::optional<ElementStoneSortFlag> m_ElementStoneSortFlag;
    std::optional<EquipmentSortFlag> m_EquipmentSortFlag;
    engine::Ref<SortingDrumroll> m_SortingDrumroll;
    int32_t m_PulldownSortingIndex = 0;
    SortingMenuNumber m_SortingMenuNum = SortingMenuNumber::EnhancementBaseSelect;
    SortingType m_SortingType = SortingType::Character;
};
