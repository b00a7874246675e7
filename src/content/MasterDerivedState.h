#pragma once
// What a master-data load builds in SaveData from the master rows: the guest users and the
// quest-progress tree. The client state's records register their builder; until then none is built.

class MasterDerivedState {
public:
    virtual ~MasterDerivedState() = default;
    /// One guest user per row of MasterData::guestUser, keyed by id.
    virtual void CreateSaveGuestUser() {}
    /// The four quest-progress maps from MasterData::quest, questGroup, questEpisode and mapSymbol.
    virtual void CreateSaveQuest() {}
};
