#pragma once
// One panel move of a party member: the member whose face icon started the command (none for a traced
// command) and the number of the panel the move ends on.

#include <cstdint>
#include <memory>

class TemporaryBattleCharacter;

/// A value, copied on assignment. The face-icon member is held weakly: the battle record owns it.
class PcMoveData {
public:
    /// The panel number of no panel.
    static constexpr int32_t INVALID_PANEL_NUMBER = -1;

    /// InvalidData.
    PcMoveData() = default;
    PcMoveData(std::weak_ptr<TemporaryBattleCharacter> touchedFaceIconCharacter, int32_t destinationPanel)
        : touchedFaceIconCharacter_(std::move(touchedFaceIconCharacter)), destinationPanel_(destinationPanel) {}
    /// The move with neither a face-icon member nor a destination.
    static PcMoveData InvalidData() { return {}; }

    /// nullptr for a traced command, or once the member's record is gone.
    std::shared_ptr<TemporaryBattleCharacter> TouchedFaceIconCharacter() const {
        return touchedFaceIconCharacter_.lock();
    }
    /// INVALID_PANEL_NUMBER without a destination.
    int32_t GetDestinationPanelNumber() const { return destinationPanel_; }

    /// Equal when both the face-icon member and the destination are.
    bool operator==(const PcMoveData& other) const {
        return !touchedFaceIconCharacter_.owner_before(other.touchedFaceIconCharacter_) &&
               !other.touchedFaceIconCharacter_.owner_before(touchedFaceIconCharacter_) &&
               destinationPanel_ == other.destinationPanel_;
    }

private:
    std::weak_ptr<TemporaryBattleCharacter> touchedFaceIconCharacter_;
    int32_t destinationPanel_ = INVALID_PANEL_NUMBER;
};
