#pragma once
// The large card of an element stone or an equipment. No input of its own.

#include "shell/ViewBase.h"
#include "ui/Thum320x500_NodeGroup.h"

#include <memory>
#include <string_view>
#include <variant>

class MasterElementStone;
class MasterEquipment;
class SaveElementStone;
class SaveEquipment;

/// Main thread only. Each card is filled once, at creation.
class Thum320x500 : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiParts/Pack_Thum320x500";
    static constexpr const char* TemplatePath = "Thum320x500.prefab";

    // Each at the scene root; nullptr (logged) when the template cannot be loaded. An owned record
    // whose master row is missing leaves the card as the template has it (logged).
    static Thum320x500* Create(const MasterElementStone& stone);
    static Thum320x500* Create(const std::shared_ptr<SaveElementStone>& stone);
    static Thum320x500* Create(const MasterEquipment& equipment);
    /// The rarity with "+" for a combined piece.
    static Thum320x500* Create(const std::shared_ptr<SaveEquipment>& equipment);

    /// The owned record shown when it is of that type; none for master rows.
    std::shared_ptr<SaveElementStone> ReferencedSaveElementStoneData() const;
    std::shared_ptr<SaveEquipment> ReferencedSaveEquipmentData() const;
    const Thum320x500_NodeGroup& NodeGroup() const { return m_NodeGroup; }

private:
    using SaveRecord = std::variant<std::monostate, std::shared_ptr<SaveElementStone>, std::shared_ptr<SaveEquipment>>;

    static Thum320x500* CreateEmpty();
    void Fill(const MasterElementStone& stone);
    void Fill(const MasterEquipment& equipment);
    /// Background, frame and rarity; the picture below the mask, which alone of the two is shown.
    template <typename Row>
    void ShowCard(const Row& row, std::string_view maskName, std::string_view pictureName);

    Thum320x500_NodeGroup m_NodeGroup;
    SaveRecord m_ReferencedSaveData;
};
