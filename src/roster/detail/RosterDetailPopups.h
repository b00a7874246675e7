#pragma once
// The detail popups that the thumbnails, the cards and the home screen open: each call creates the
// popup of the record and makes it appear; a record the popup cannot show opens nothing.

#include "ui/DetailPopups.h"

class RosterDetailPopups final : public DetailPopups {
public:
    void CharacterDetail(const std::shared_ptr<SaveParty>& party) override;
    void CharacterDetail(const std::shared_ptr<SaveCharacter>& character, bool Attention) override;
    void CharacterDetail(const std::shared_ptr<const MasterChara>& chara, bool acktiveskillInit) override;
    void ElementStoneDetail(const std::shared_ptr<SaveElementStone>& stone) override;
    void ElementStoneDetail(const std::shared_ptr<const MasterElementStone>& stone) override;
    void EquipmentDetail(const std::shared_ptr<SaveEquipment>& equipment, bool Attention) override;
    void EquipmentDetail(const std::shared_ptr<const MasterEquipment>& equipment, Thum320x500* card) override;
    void ItemDetail(const std::shared_ptr<SaveItem>& item) override;
    void ItemDetail(const std::shared_ptr<const MasterItem>& item) override;
    void ItemDetail(const std::shared_ptr<SaveMaterial>& material) override;
    void ItemDetail(const std::shared_ptr<const MasterMaterial>& material) override;
    void CharacterDetail(const std::shared_ptr<SaveCharacter>& character, bool Attention,
                         std::function<void()> afterDisappear) override;
    void ElementStoneDetail(const std::shared_ptr<const MasterElementStone>& stone,
                            std::function<void()> afterDisappear) override;
    void EquipmentDetail(const std::shared_ptr<SaveEquipment>& equipment, bool Attention,
                         std::function<void()> afterDisappear) override;
};
