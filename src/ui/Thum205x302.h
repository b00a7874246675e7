#pragma once
// The character card of a party-edit column: picture, name, level, attack range and type icons, and
// HP, attack and defence as they count in a given team. No input of its own.

#include "engine/Routine.h"
#include "shell/ViewBase.h"
#include "state/SaveUser.h"
#include "ui/PartyRole.h"
#include "ui/Thum205x302_NodeGroup.h"

class SaveCharacter;

/// Main thread only.
class Thum205x302 : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiScene/Pack_Party";
    static constexpr const char* TemplatePath = "Thum205x302.prefab";
    /// The card pictures by rarity, inside the bundle.
    static constexpr const char* ImageFolder = "Thum205x302/Image";

    /// At the scene root, the stats with the passives of the team's saved party rows; the role and
    /// event labels hidden. A character whose rows are missing leaves the card as the template has it
    /// (logged); an attack range outside 0 to 4 shows no range icon. nullptr (logged) when the
    /// template cannot be loaded.
    static Thum205x302* Create(const SaveCharacter& character, PartyAttribute team);
    /// Decodes on worker threads, one step per frame, the pictures that Create shows for the members
    /// of the team's saved party rows, so that their cards find them decoded.
    static engine::Routine Preload(PartyAttribute team);
    /// None hides the label; Leader to Sub show their number, the others their name.
    void SetRoleIconVisible(PartyRole role);
    void SetProvisionalLabelVisible(bool visible);

    const Thum205x302_NodeGroup& NodeGroup() const { return m_NodeGroup; }

private:
    void Fill(const SaveCharacter& character, PartyAttribute team);

    Thum205x302_NodeGroup m_NodeGroup;
};
