#pragma once
// The square card of a party slot: a large character picture or an element stone bust-up on a rarity
// background and frame, the attribute and attack type icons, the level, the role and event labels,
// or the empty-slot node. A long press opens the slot's or the stone's detail popup.

#include "shell/ViewBase.h"
#include "ui/PartyRole.h"
#include "ui/Thum205x205_NodeGroup.h"

#include <memory>
#include <optional>

class SaveCharacter;
class SaveElementStone;
class SaveParty;

/// Main thread only.
class Thum205x205 : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiParts/Pack_Thum205x205";
    static constexpr const char* TemplatePath = "Thum205x205.prefab";

    // Each loads the card under parent (the scene root for nullptr) and fills it; nullptr (logged)
    // when the template cannot be loaded.
    static Thum205x205* Create(const std::shared_ptr<SaveParty>& party, PartyRole role,
                               engine::Object* parent = nullptr);
    static Thum205x205* Create(const std::shared_ptr<SaveElementStone>& stone, engine::Object* parent = nullptr);
    static Thum205x205* Create(const SaveCharacter& character, engine::Object* parent = nullptr);

    /// The slot's character with the role's label and the event label; the empty slot without one.
    /// The attack type stays hidden.
    void SetSaveData(const std::shared_ptr<SaveParty>& party, PartyRole role);
    /// The stone's bust-up without the level; the empty slot for none.
    void SetSaveData(const std::shared_ptr<SaveElementStone>& stone);
    /// The character with its attack type, without labels; refers to nothing.
    void SetSaveData(const SaveCharacter& character);
    /// None hides the label; Leader to Sub show their number, the others their name.
    void AttachPartyRoleLabel(PartyRole role);
    void AttachProvisionalLabel(bool visible);
    void AttackTypeIconSetActive(bool active);

    const std::shared_ptr<SaveParty>& ReferencedParty() const { return m_ReferencedParty; }
    const std::shared_ptr<SaveElementStone>& ReferencedElementStone() const { return m_ReferencedElementStone; }
    const Thum205x205_NodeGroup& NodeGroup() const { return m_NodeGroup; }

    std::optional<InputListenerClass> InputListenerType() const override;

private:
    static Thum205x205* CreateEmpty(engine::Object* parent);
    /// The set node or the empty-slot node.
    void ShowFilled(bool filled);
    /// Background, character picture, frame and attribute of the character's master row; false (logged)
    /// when the row is missing.
    bool ShowCharacter(const SaveCharacter& character);

    Thum205x205_NodeGroup m_NodeGroup;
    std::shared_ptr<SaveParty> m_ReferencedParty;
    std::shared_ptr<SaveElementStone> m_ReferencedElementStone;
};
