#include "roster/detail/RosterDetailPopups.h"

#include "roster/detail/CharacterDetail.h"
#include "roster/detail/ElementStoneDetail.h"
#include "roster/detail/EquipmentDetail.h"
#include "roster/detail/ItemDetail.h"

#include <functional>
#include <utility>

namespace {

void Show(PopupBase* popup) {
    if (popup) popup->Appear();
}

/// The action runs once the popup has disappeared, or at once when there is no popup.
void Show(PopupBase* popup, std::function<void()> afterDisappear) {
    if (!popup) {
        if (afterDisappear) afterDisappear();
        return;
    }
    if (afterDisappear) popup->AddAfterDisappearAction([action = std::move(afterDisappear)](ViewBase&) { action(); });
    popup->Appear();
}

}  // namespace

void RosterDetailPopups::CharacterDetail(const std::shared_ptr<SaveParty>& party) {
    if (party) Show(::CharacterDetail::Create(*party));
}

void RosterDetailPopups::CharacterDetail(const std::shared_ptr<SaveCharacter>& character, bool Attention) {
    if (character) Show(::CharacterDetail::Create(*character, Attention));
}

void RosterDetailPopups::CharacterDetail(const std::shared_ptr<const MasterChara>& chara, bool acktiveskillInit) {
    Show(::CharacterDetail::Create(chara, acktiveskillInit));
}

void RosterDetailPopups::ElementStoneDetail(const std::shared_ptr<SaveElementStone>& stone) {
    if (stone) Show(::ElementStoneDetail::Create(*stone));
}

void RosterDetailPopups::ElementStoneDetail(const std::shared_ptr<const MasterElementStone>& stone) {
    Show(::ElementStoneDetail::Create(stone));
}

void RosterDetailPopups::EquipmentDetail(const std::shared_ptr<SaveEquipment>& equipment, bool Attention) {
    Show(::EquipmentDetail::Create(equipment, Attention));
}

void RosterDetailPopups::EquipmentDetail(const std::shared_ptr<const MasterEquipment>& equipment, Thum320x500* card) {
    Show(::EquipmentDetail::Create(equipment, card));
}

void RosterDetailPopups::ItemDetail(const std::shared_ptr<SaveItem>& item) {
    if (item) Show(::ItemDetail::Create(*item));
}

void RosterDetailPopups::ItemDetail(const std::shared_ptr<const MasterItem>& item) {
    if (item) Show(::ItemDetail::Create(*item));
}

void RosterDetailPopups::ItemDetail(const std::shared_ptr<SaveMaterial>& material) {
    if (material) Show(::ItemDetail::Create(*material));
}

void RosterDetailPopups::ItemDetail(const std::shared_ptr<const MasterMaterial>& material) {
    if (material) Show(::ItemDetail::Create(*material));
}

void RosterDetailPopups::CharacterDetail(const std::shared_ptr<SaveCharacter>& character, bool Attention,
                                         std::function<void()> afterDisappear) {
    Show(character ? ::CharacterDetail::Create(*character, Attention) : nullptr, std::move(afterDisappear));
}

void RosterDetailPopups::ElementStoneDetail(const std::shared_ptr<const MasterElementStone>& stone,
                                            std::function<void()> afterDisappear) {
    Show(::ElementStoneDetail::Create(stone), std::move(afterDisappear));
}

void RosterDetailPopups::EquipmentDetail(const std::shared_ptr<SaveEquipment>& equipment, bool Attention,
                                         std::function<void()> afterDisappear) {
    Show(::EquipmentDetail::Create(equipment, Attention), std::move(afterDisappear));
}
