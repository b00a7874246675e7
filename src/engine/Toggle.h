#pragma once
// A toggle: an on/off control with a check graphic, optionally one of a group.

#include "engine/Event.h"
#include "engine/Selectable.h"

namespace engine {

class ToggleGroup;

/// The value-changed event fires whenever isOn changes, from a click or from code; only
/// SetIsOnWithoutNotify stays quiet. The check graphic is enabled while the toggle is on.
class Toggle : public Selectable, public PointerClickHandler {
public:
    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    Event<bool>& OnValueChanged() { return onValueChanged_; }

    ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* group);
    void SetGraphic(Object* graphic);

    void OnPointerClick(PointerEventData& event) override;

    void ReadFields(const FieldReader& fields) override;
    void WriteFields(FieldWriter& fields) const override;

protected:
    void SetUp() override { UpdateGraphic(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void UpdateGraphic();

    bool isOn_ = true;
    Ref<Object> group_;
    Ref<Object> graphic_;
    Event<bool> onValueChanged_;
};

}  // namespace engine
