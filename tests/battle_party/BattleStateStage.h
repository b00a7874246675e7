#pragma once
// A bare battle view on "Battle" held in the state a test asks for: disabled, it tests nothing, and
// its warning and clear effects are disabled too, so that they hold their states.

#include "battle/flow/Battle.h"
#include "battle/flow/QuestClearEffect.h"
#include "battle/flow/WarningEffect.h"
#include "engine/Object.h"
#include "support/TestRuntime.h"

namespace battle_party_testing {

class BattleStateStage {
public:
    explicit BattleStateStage(testing_support::TestRuntime& test)
        : test_(test), view_(test.Create("Battle").AddComponent<Battle>()) {
        view_.SetEnabled(false);
    }

    Battle& View() { return view_; }

    /// Enters the fight, the warning or the clear; a clear is entered from the fight, in one frame.
    void Enter(Battle::Status state) {
        switch (state) {
        case Battle::Status::Battle:
            // Without a warning effect the warning ends at once.
            view_.StartWarningEffect({}, {});
            break;
        case Battle::Status::Warning:
            Held<WarningEffect>("WarningEffect");
            view_.StartWarningEffect({}, {});
            break;
        case Battle::Status::Clear:
            Held<QuestClearEffect>("QuestClearEffect");
            Enter(Battle::Status::Battle);
            // Nothing holds the clear test: the enabled view's next frame enters the clear.
            view_.SetEnabled(true);
            test_.Step();
            view_.SetEnabled(false);
            break;
        default:
            break;
        }
    }

private:
    template <typename Effect> void Held(const char* name) {
        if (view_.GetObject().GetComponentInChildren<Effect>(true)) return;
        test_.Create(name, &view_.GetObject()).template AddComponent<Effect>().SetEnabled(false);
    }

    testing_support::TestRuntime& test_;
    Battle& view_;
};

}  // namespace battle_party_testing
