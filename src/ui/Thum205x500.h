#pragma once
// The tall portrait card of a character, an element stone or an equipment. No input of its own.

#include "engine/Ref.h"
#include "shell/ViewBase.h"

#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace engine {
class Image;
}
class MasterChara;
class MasterElementStone;
class MasterEquipment;
class SaveCharacter;
class SaveElementStone;
class SaveEquipment;

/// Main thread only. Each card is filled once, at creation.
class Thum205x500 : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiParts/Pack_Thum205x500";
    static constexpr const char* TemplatePath = "Thum205x500.prefab";
    /// The equipment picture is drawn at 205 of its 512 pixels.
    static constexpr float EquipmentScale = 205.0f / 512.0f;
    /// The stone layout's offsets are made for a card this much larger.
    static constexpr float StoneLayoutFactor = 0.64f;

    // Each at the scene root; nullptr (logged) when the template cannot be loaded. An owned record
    // whose master row is missing leaves the card as the template has it (logged).
    static Thum205x500* Create(const MasterChara& chara);
    static Thum205x500* Create(const std::shared_ptr<SaveCharacter>& character);
    static Thum205x500* Create(const MasterElementStone& stone);
    static Thum205x500* Create(const std::shared_ptr<SaveElementStone>& stone);
    static Thum205x500* Create(const MasterEquipment& equipment);
    /// The frame with "+" for a combine count of exactly 1.
    static Thum205x500* Create(const std::shared_ptr<SaveEquipment>& equipment);

    /// The owned record shown when it is of that type; none for master rows.
    std::shared_ptr<SaveCharacter> ReferencedSaveCharacterData() const;
    std::shared_ptr<SaveElementStone> ReferencedSaveElementStoneData() const;
    std::shared_ptr<SaveEquipment> ReferencedSaveEquipmentData() const;
    /// The picture node of the last fill.
    const engine::Ref<engine::Object>& ThumImageNode() const { return m_ThumImageNode; }

protected:
    /// Resolves the background, picture and frame nodes.
    void SetUp() override;

private:
    using SaveRecord = std::variant<std::monostate, std::shared_ptr<SaveCharacter>, std::shared_ptr<SaveElementStone>,
                                    std::shared_ptr<SaveEquipment>>;

    static Thum205x500* CreateEmpty();
    void Fill(const MasterChara& chara);
    void Fill(const MasterElementStone& stone);
    void Fill(const MasterEquipment& equipment);
    /// Background and frame of the rarity; the picture node below the mask, which alone is shown.
    template <typename Row>
    engine::Image* ShowCard(const Row& row, std::string_view maskName, std::string_view pictureName);

    engine::Ref<engine::Object> m_BgNode;
    engine::Ref<engine::Object> m_ThumImageNode;
    engine::Ref<engine::Object> m_FrameNode;
    SaveRecord m_ReferencedSaveData;
};
