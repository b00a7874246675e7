#pragma once
// The detail popups a long press on a thumbnail or card opens. Each call creates the popup of the
// record and makes it appear. Until the party-formation screens register theirs at start-up, no popup
// opens.

#include "state/SeamRegistration.h"

#include <functional>
#include <memory>
#include <utility>

class MasterChara;
class MasterElementStone;
class MasterEquipment;
class MasterItem;
class MasterMaterial;
class SaveCharacter;
class SaveElementStone;
class SaveEquipment;
class SaveItem;
class SaveMaterial;
class SaveParty;
class Thum320x500;

class DetailPopups {
public:
    virtual ~DetailPopups() = default;
    /// A team row's character with its stone and equipment.
    virtual void CharacterDetail(const std::shared_ptr<SaveParty>& /*party*/) {}
    virtual void CharacterDetail(const std::shared_ptr<SaveCharacter>& /*character*/, bool /*Attention*/) {}
    virtual void CharacterDetail(const std::shared_ptr<const MasterChara>& /*chara*/, bool /*acktiveskillInit*/) {}
    virtual void ElementStoneDetail(const std::shared_ptr<SaveElementStone>& /*stone*/) {}
    virtual void ElementStoneDetail(const std::shared_ptr<const MasterElementStone>& /*stone*/) {}
    virtual void EquipmentDetail(const std::shared_ptr<SaveEquipment>& /*equipment*/, bool /*Attention*/) {}
    /// card: the large card the popup shows, or nullptr for none.
    virtual void EquipmentDetail(const std::shared_ptr<const MasterEquipment>& /*equipment*/, Thum320x500* /*card*/) {}
    virtual void ItemDetail(const std::shared_ptr<SaveItem>& /*item*/) {}
    virtual void ItemDetail(const std::shared_ptr<const MasterItem>& /*item*/) {}
    virtual void ItemDetail(const std::shared_ptr<SaveMaterial>& /*material*/) {}
    virtual void ItemDetail(const std::shared_ptr<const MasterMaterial>& /*material*/) {}

    /// The same popups with an action run once the popup has gone; with no popup it runs at once.
    virtual void CharacterDetail(const std::shared_ptr<SaveCharacter>& /*character*/, bool /*Attention*/,
                                 std::function<void()> afterDisappear) {
        Run(std::move(afterDisappear));
    }
    virtual void ElementStoneDetail(const std::shared_ptr<const MasterElementStone>& /*stone*/,
                                    std::function<void()> afterDisappear) {
        Run(std::move(afterDisappear));
    }
    virtual void EquipmentDetail(const std::shared_ptr<SaveEquipment>& /*equipment*/, bool /*Attention*/,
                                 std::function<void()> afterDisappear) {
        Run(std::move(afterDisappear));
    }

protected:
    static void Run(std::function<void()> action) {
        if (action) action();
    }
};

/// nullptr restores the default; the implementation must outlive its registration.
inline void SetDetailPopups(DetailPopups* popups) { SeamRegistration<DetailPopups>::Set(popups); }
inline DetailPopups& GetDetailPopups() { return SeamRegistration<DetailPopups>::Get(); }
