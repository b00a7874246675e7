#pragma once
// Counts the timed buffs of one battle character down, removes the ended ones and shows the buff and
// debuff marks over the character; a class-wide switch stops every buff timer.

#include "engine/Component.h"

#include <memory>

class TemporaryBattleStatusBase;

class CharacterBuffStatus final : public engine::Component {
public:
    /// Class-wide: whether buff timers count down.
    static bool BuffUpdatable() { return buffUpdatable_; }
    static void SetBuffUpdatable(bool updatable) { buffUpdatable_ = updatable; }
    static void Reset() { buffUpdatable_ = true; }

    void AttachReferenceDataObject(std::shared_ptr<TemporaryBattleStatusBase> record) { referenceDataObject_ = std::move(record); }
    const std::shared_ptr<TemporaryBattleStatusBase>& ReferenceDataObject() const { return referenceDataObject_; }

protected:
    void Update() override;

private:
    /// Shows the child mark while the state holds; a boss's mark at twice its size.
    void UpdateMark(const char* name, bool state, bool boss);
    void PlayFormationBuffMarks() const;

    inline static bool buffUpdatable_ = true;
    std::shared_ptr<TemporaryBattleStatusBase> referenceDataObject_;
};
