#pragma once
// How the treasure hunt works: a popup whose page presents the campaign's featured character at its
// maximum level, with its detail, and the campaign's period.

#include "engine/Ref.h"
#include "gacha/TreasuresItemList.h"
#include "shell/InputListener.h"
#include "shell/PopupBase.h"
#include "shell/ViewBase.h"

#include <memory>
#include <optional>

class SaveCharacter;

struct TreasureHuntHowToPopUp_NodeGroup {
    TreasureHuntHowToPopUp_NodeGroup() = default;
    explicit TreasureHuntHowToPopUp_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> CloseButton;   ///< "Ref_PopFrame/Ref_CloseButton"
    engine::Ref<engine::Object> PagePosition;  ///< "Ref_PopFrame/Ref_PagePosition"
};

class TreasureHuntHowToPage;

class TreasureHuntHowToPopUp final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_TreasureHunt";
    static constexpr const char* TemplatePath = "TreasureHowTo.prefab";

    /// trasureChara: the featured character's reward row; none for a campaign without one, whose page
    /// shows no picture and no stats. Not yet appeared; nullptr (logged) without its template.
    static TreasureHuntHowToPopUp* Create(std::optional<TreasuresItemList> trasureChara);

    const TreasureHuntHowToPopUp_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    /// Built once the popup has appeared; nullptr before.
    TreasureHuntHowToPage* Page() const;

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void SetUp() override;
    void OnAfterAppear() override;

private:
    TreasureHuntHowToPopUp_NodeGroup m_NodeGroup;
    std::optional<TreasuresItemList> m_TrasureCharactor;
    engine::Ref<TreasureHuntHowToPage> page_;
};

class TreasureHuntHowToPopUp_InputListener final : public InputListener {
protected:
    void SetUp() override;
};

struct Character_Status_NodeGroup {
    engine::Ref<engine::Object> HP;   ///< ".../Ref_Character_Status/Text_HP"
    engine::Ref<engine::Object> ATK;  ///< ".../Ref_Character_Status/Text_ATK"
    engine::Ref<engine::Object> DEF;  ///< ".../Ref_Character_Status/Text_DEF"
};

struct TreasureHuntHowToPage_NodeGroup {
    TreasureHuntHowToPage_NodeGroup() = default;
    explicit TreasureHuntHowToPage_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> TreasureCharactor;  ///< "Ref_Scroll View/Ref_Viewport/Ref_Content/Ref_TreasureCharactor"
    engine::Ref<engine::Object> StatusButton;       ///< ".../Ref_Content/Ref_Button_Status"
    engine::Ref<engine::Object> CharacterStatus;    ///< ".../Ref_Content/Ref_Character_Status"
    Character_Status_NodeGroup Character_Status;
    engine::Ref<engine::Object> NotesPriodText;     ///< ".../Ref_Content/Notes/NotesPriodText"
};

class TreasureHuntHowToPage final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_TreasureHunt";
    static constexpr const char* TemplatePath = "TreasureHowTo_Page.prefab";

    /// Built under parent and filled; not yet appeared. nullptr (logged) without its template.
    static TreasureHuntHowToPage* Create(engine::Object* parent, std::optional<TreasuresItemList> trasureChara);

    /// HP, ATK and DEF of the character at its maximum level; empty without a character.
    void SetRewardCharacterStatus();
    void SetPriodText();
    /// The character's detail popup, without the attention mark; the gacha's pages turn again once
    /// it has gone. Nothing without a character.
    void StatusPopUp();

    const TreasureHuntHowToPage_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    /// None for a campaign without a character, or one whose master row is missing.
    const std::shared_ptr<SaveCharacter>& RewardCharacter() const { return m_rewardCharacter; }

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void SetUp() override;

private:
    void Fill(std::optional<TreasuresItemList> trasureChara);

    TreasureHuntHowToPage_NodeGroup m_NodeGroup;
    std::optional<TreasuresItemList> m_TreasureCharactor;
    std::shared_ptr<SaveCharacter> m_rewardCharacter;
};

class TreasureHuntHowToPage_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
