#pragma once
// The resulting piece of a combine or a transform: its status with the rise over its uncombined
// values, its passive skill, its exp and level. Closing it closes the open confirmation and rebuilds
// the selection grid.

#include "engine/Ref.h"
#include "shell/InputListener.h"
#include "shell/ViewBase.h"
#include "state/SaveEquipment.h"

#include <optional>

namespace engine {
class Object;
}
class MasterEquipment;

/// Main thread only.
class AlchemyCombineResult final : public ViewBase {
public:
    static constexpr const char* ClassName = "AlchemyCombineResult";
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_AlchemyResult";
    static constexpr const char* TemplatePath = "AlchemyResult.prefab";
    static constexpr const char* CloseSe = "se_cmn_popup_close";

    /// Under the popup root with its appear sequence started; nullptr (logged) when the template or
    /// the popup root is missing. base: the view destroyed on close, or nullptr.
    static AlchemyCombineResult* Create(SaveEquipment eq, engine::Object* base);

    /// Closes the open confirmation, rebuilds the grid, disappears and destroys the base.
    void Close();
    /// node's "value" shows value, its "rise"/"rise_value" shows rise.
    static void SetValue(engine::Object* node, int value, int rise);

    /// The category and type label names; empty for a value without one.
    static const char* CategoryLabelName(int categoryId);
    static const char* TypeLabelName(int attackType);
    /// The gauge's fill: the rate to the next level, full at the maximum level.
    static float GaugeFill(const SaveEquipment& equipment);

    const SaveEquipment& Equipment() const { return m_Equipment; }
    engine::Object* Base() const { return m_base.Get(); }
    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void Start() override;

private:
    void Fill();
    /// The disappear sequence of each open confirmation.
    static void CloseConfirmations();

    SaveEquipment m_Equipment;
    engine::Ref<engine::Object> m_base;
};

/// "ConfirmButton" closes the result with its sound; the back key closes it without one.
class AlchemyCombineResultInputListener final : public InputListener {
protected:
    void SetUp() override;
};
