#pragma once
// One formation panel of the board: its key, lane and place, its look, and the attackers that announced
// it as a target. Live panels register themselves by number.

#include "battle/party/FormationPanelNumber.h"
#include "engine/Component.h"
#include "engine/Ref.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Collider2D;
class Image;
class Object;
class Sprite;
}  // namespace engine

class FormationPanel final : public engine::Component {
public:
    enum class Appearance : int32_t { Normal = 0, Tracing = 1, ReturnDestination = 2, Warning = 4 };
    static constexpr int32_t INVALID_PANEL_NUMBER = -1;

    FormationPanelKey AssignedKey() const { return assignedKey; }
    /// The lane.
    uint8_t Column() const { return column; }
    /// The place along the lane.
    uint8_t Row() const { return row; }
    /// 0 when the key is no single panel key.
    int32_t PanelNumber() const { return formation_panel::NumberOf(assignedKey); }

    /// The children's colliders and the panel's own image, looked up on first use.
    engine::Collider2D* TouchCollider();
    engine::Collider2D* TraceCollider();
    engine::Image* image();

    int32_t GetAppearance() const { return appearance; }
    /// Redraws only when the flags change.
    void SetAppearance(Appearance flags);
    void ResetAppearance(Appearance flags);
    /// Warning, else Tracing, else ReturnDestination, else the normal sprite.
    void UpdateAppearance();
    /// Drops destroyed attackers, then shows Warning exactly while some attacker is listed.
    void UpdateWarningBlink();
    void AddDanger(engine::Object& attacker);
    /// Clears Warning at once when the last attacker goes.
    void RemoveDanger(engine::Object& attacker);
    std::size_t DangerCount() const { return dangerList.size(); }

    /// The first alive main member standing on this panel.
    engine::Object* GetPcGameObject() const;

    static FormationPanel* GetFromPanelKey(FormationPanelKey key);
    static FormationPanel* GetFromPanelNumber(int32_t number);
    /// Panels of a place, or of a lane, in number order.
    static std::vector<FormationPanel*> GetFromRow(int32_t row);
    static std::vector<FormationPanel*> GetFromColumn(int32_t column);
    /// "1_5_9": the numbered panels; "(dx_dy)" items (dx along the lanes, dy along the places) name
    /// panels around the origin, which the form without one resolves to nothing. No duplicates.
    static std::vector<FormationPanel*> Parse(std::string_view text);
    static std::vector<FormationPanel*> Parse(const FormationPanel& origin, std::string_view text);

    void ReadFields(const engine::FieldReader& fields) override;
    void WriteFields(engine::FieldWriter& fields) const override;

    std::shared_ptr<engine::Sprite> normalSprite;
    std::shared_ptr<engine::Sprite> tracingSprite;
    std::shared_ptr<engine::Sprite> returnDestinationSprite;
    std::shared_ptr<engine::Sprite> warningSprite;
    FormationPanelKey assignedKey = FormationPanelKey::None;
    uint8_t column = 0;
    uint8_t row = 0;

protected:
    void SetUp() override;
    void Update() override { UpdateWarningBlink(); }
    void OnDestroy() override;

private:
    static std::vector<FormationPanel*> Parse(const FormationPanel* origin, std::string_view text);
    static std::array<engine::Ref<FormationPanel>, formation_panel::PanelCount>& instances();
    void ChangeAppearance(int32_t value);

    int32_t appearance = 0;
    engine::Ref<engine::Collider2D> touchColliderCache;
    engine::Ref<engine::Collider2D> traceColliderCache;
    engine::Ref<engine::Image> imageCache;
    std::vector<engine::Ref<engine::Object>> dangerList;
};
