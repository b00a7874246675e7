#pragma once
// Turns the trigger contacts of an enemy's box collider into its state: its stop line stops it, a party
// member blocks it, and leaving the field's end line can run a callback.

#include "engine/Component.h"
#include "engine/TriggerHandler.h"

#include <functional>

namespace engine {
class Object;
}

class EnemyCollider final : public engine::Component, public engine::TriggerHandler {
public:
    using EndFunc = std::function<void()>;

    static constexpr const char* EndLineName = "EndLineX";
    /// Enemies of the two farthest lines stop there only while their front is short of this x.
    static constexpr float FarLineLimit = 498;

    /// Run once when the enemy stops touching "EndLineX".
    EndFunc OnOutofEndLine;
    /// Whether the enemy counts among those holding the front line.
    bool IsHitFront = true;
    /// At the first stop-line contact the collider clears the party contact and removes itself.
    bool IsHitFrontDelete = false;

    /// Run once when the enemy starts touching its stop line.
    void SetOnHitFrontLine(EndFunc callback) { m_OnHitFrontLine = std::move(callback); }
    /// Stop-line contact drives the enemy's front-line flag.
    void SetCheckFront(bool check) { m_CheckFront = check; }

    /// The object is the enemy's stop line: its line for action ids 3 to 8, else the party's front line.
    bool LineHitCheck(const engine::Object& hit) const;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    EndFunc m_OnHitFrontLine;
    bool m_CheckFront = true;
    bool m_PcHit = false;
};
