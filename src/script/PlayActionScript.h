#pragma once
// Plays an action script on its object from the object's template alone: a start section, then an
// optional main and end section on the same player, each after the one before has ended.

#include "engine/Ref.h"
#include "script/TvBehaviour.h"

#include <string>

class TvActionScript;

/// The settings are template fields. The player sits under "ActionScriptPlayers", named file + "_" +
/// start section, with this object as its self, and stays there when the sequence ends. An empty start
/// section, or one the script lacks, is logged and ends the sequence at once without a player.
/// Destroying the object stops the sequence; the player plays its current section on.
class PlayActionScript final : public TvBehaviour {
public:
    std::string ActionScriptFileName;
    std::string StartTagName;
    std::string MainTagName;
    std::string EndTagName;
    /// Destroy this object once the sequence has ended.
    bool IsEndDelete = false;

    /// The sequence's player; nullptr before it is made and once it is gone.
    TvActionScript* Player() const { return player_.Get(); }

    void ReadFields(const engine::FieldReader& fields) override;
    void WriteFields(engine::FieldWriter& fields) const override;

protected:
    void TvStart() override;
    void TvUpdate() override {}
    void TvDestroy() override {}

private:
    engine::Routine Sequence();
    /// The player's section has ended, or the player is gone.
    bool SectionEnded() const;
    bool HasSection(const std::string& tag) const;

    engine::Ref<TvActionScript> player_;
};
