#pragma once
// Developer components whose steps are empty, kept so that debug scenes naming them still build.

#include "engine/Component.h"
#include "script/TvBehaviour.h"

#include <cstdint>

class NewBehaviourScript final : public engine::Component {};

class DebugClearErrorLog final : public engine::Component {};

class CharacterView_Load final : public engine::Component {};

class BossDebugButton final : public TvBehaviour {
public:
    /// Set in the template; read by nothing.
    int32_t QuestId = 0;

    void ReadFields(const engine::FieldReader& fields) override;

protected:
    void TvStart() override {}
    void TvUpdate() override {}
    void TvDestroy() override {}

private:
    static void StartDebugGetStageRequest(int32_t /*questId*/) {}
};

class ItemIdDebugButton final : public TvBehaviour {
protected:
    void TvStart() override {}
    void TvUpdate() override {}
    void TvDestroy() override {}
};
