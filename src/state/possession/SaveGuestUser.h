#pragma once
// A guest member that quests lend: one row of the guest-user master table with the character,
// element stone and equipment it brings and the fixed party slot they fill.

#include <memory>

class MasterGuestUser;
class SaveCharacter;
class SaveElementStone;
class SaveEquipment;
class SaveParty;

/// Made by Create: the party slot links back to the shared record weakly.
class SaveGuestUser {
public:
    /// Throws std::out_of_range when the master tables lack the row's character or equipment.
    static std::shared_ptr<SaveGuestUser> Create(std::shared_ptr<const MasterGuestUser> row);
    /// One record per row of MasterData::guestUser into SaveData::GuestUserList, keyed by id; the first
    /// of rows with one id wins.
    static void CreateSaveGuestUser();

    std::shared_ptr<const MasterGuestUser> master;
    /// Every id 0; answers with this guest's possessions.
    std::shared_ptr<SaveParty> party;
    std::shared_ptr<SaveCharacter> character;
    /// nullptr when the row names none.
    std::shared_ptr<SaveElementStone> element_stone;
    std::shared_ptr<SaveEquipment> equipment1;
    std::shared_ptr<SaveEquipment> equipment2;
    std::shared_ptr<SaveEquipment> equipment3;
};
