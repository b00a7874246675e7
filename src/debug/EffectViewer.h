#pragma once
// A developer popup that previews one downloaded effect at a time: the effect names the download
// bookkeeping knows, stepped through or typed, built under the popup's view with the edit panel's
// material, placement, scale, rotation, frame span, repeat, scale tween and tints.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "shell/InputListener.h"
#include "shell/PopupBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Button;
class FieldReader;
class FieldWriter;
class InputField;
class Object;
class Text;
}  // namespace engine

struct EffectViewer_NodeGroup {
    EffectViewer_NodeGroup() = default;
    /// Missing nodes stay empty.
    explicit EffectViewer_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Button> PlayBack;
    engine::Ref<engine::Button> PlayEffect;
    engine::Ref<engine::Button> PlayNext;
    engine::Ref<engine::Button> Reset;
    engine::Ref<engine::Button> Close;
    engine::Ref<engine::Button> Edit;
    engine::Ref<engine::Button> Return;
    engine::Ref<engine::Button> Motion_Repeat;
    engine::Ref<engine::Object> LoopCheck;
    engine::Ref<engine::Object> WarningText;
    engine::Ref<engine::Object> EditPanel;
    engine::Ref<engine::Text> MaterialSelect;
    engine::Ref<engine::Text> PositionSelect;
    engine::Ref<engine::Text> ScaleToEaseType;
    engine::Ref<engine::InputField> Effect_Time_Text;
    engine::Ref<engine::InputField> Effect_Name_Text;
    engine::Ref<engine::InputField> Effect_Label_Text;
    engine::Ref<engine::InputField> Motison_Span_Text;
    engine::Ref<engine::InputField> Color_R_Text;
    engine::Ref<engine::InputField> Color_G_Text;
    engine::Ref<engine::InputField> Color_B_Text;
    engine::Ref<engine::InputField> Color_Time_Text;
    engine::Ref<engine::InputField> Add_R_Text;
    engine::Ref<engine::InputField> Add_G_Text;
    engine::Ref<engine::InputField> Add_B_Text;
    engine::Ref<engine::InputField> Add_Time_Text;
    engine::Ref<engine::InputField> Pos_X_Text;
    engine::Ref<engine::InputField> Pos_Y_Text;
    engine::Ref<engine::InputField> Scale_X_Text;
    engine::Ref<engine::InputField> Scale_Y_Text;
    engine::Ref<engine::InputField> Rot_Text;
    engine::Ref<engine::InputField> Scale_To_X_Text;
    engine::Ref<engine::InputField> Scale_To_Y_Text;
    engine::Ref<engine::InputField> Scale_To_Time_Text;
};

/// Main thread only.
class EffectViewer final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_EffectViewer";
    static constexpr const char* TemplatePath = "EffectViewerPopUp.prefab";
    static constexpr const char* ViewRootPath = "EffectViewerPopUp(Clone)/Ref_Panel/Ref_View";

    /// Shown as the template is authored, without the in animation; nullptr (logged) when the
    /// template cannot be loaded.
    static EffectViewer* Create();

    /// Default settings, the cached effect names appended to the list, the edit fields written.
    void Init();
    /// Clears the view and builds the named effect with the current settings. A name that does not
    /// reduce to a 32-bit decimal id is logged and builds nothing.
    void Load(const std::string& name);
    /// Destroys every object under the view root.
    void Reset();

    // The listener's handlers.
    void OnPlayEffect();
    void OnPlayBack();
    void OnPlayNext();
    void OnClose();
    void OnEdit();
    void OnReturn();
    void OnReset();
    void OnMotionRepeat();

    const EffectViewer_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    int32_t Id() const { return id; }
    void SetId(int32_t value) { id = value; }
    float Time() const { return time; }
    float Rot() const { return rot; }
    const std::string& EffectName() const { return effectName; }
    engine::Vector3 Pos() const { return pos; }
    engine::Vector3 Sacele() const { return scale; }
    engine::Vector3 ScaleTo() const { return scaleTo; }
    bool Repeat() const { return repeat; }
    void SetRepeat(bool value) { repeat = value; }
    const std::vector<std::string>& Dirs() const { return dirs; }
    engine::Object* Target() const { return target.Get(); }
    engine::Object* SelfObject() const { return selfObject.Get(); }
    const std::string& SelfName() const { return selfName; }
    /// In a battle, "self" comes from the boss group instead of the party; the template may set it.
    bool IsBoss() const { return isBoss; }
    void SetIsBoss(bool value) { isBoss = value; }

    void ReadFields(const engine::FieldReader& fields) override;
    void WriteFields(engine::FieldWriter& fields) const override;

    inline static std::string label = "effect_1";

protected:
    void SetUp() override;

private:
    void SetWarning(bool shown);
    const std::string& TypedName() const;
    void SetTypedName(const std::string& name);
    void StartScaleTween(engine::Object& effect) const;
    void OnMotionEnd();

    engine::Ref<engine::Object> target;
    engine::Ref<engine::Object> selfObject;
    std::string selfName;
    std::vector<std::string> dirs;
    int32_t id = 0;
    bool repeat = true;
    bool isBoss = false;
    std::string effectName = "e10001";
    float time = 0;
    float rot = 0;
    float scaleTotime = 0;
    engine::Vector3 pos{0, 0, 0};
    engine::Vector3 scale{1, 1, 0};
    engine::Vector3 scaleTo{1, 1, 0};
    int32_t span = 1;
    engine::Color color{1, 1, 1, 0};
    engine::Color addive{0, 0, 0, 0};
    EffectViewer_NodeGroup m_NodeGroup;
};

/// On the popup's root beside the viewer: the eight buttons' handlers, registered at start.
class EffectViewerInputListener final : public InputListener {
protected:
    void Start() override;
};

/// Opens the effect viewer when the button on its own object is clicked. On a pause menu the menu
/// goes without resuming, so the battle stays paused under the viewer until its Close; when the
/// viewer cannot open the menu stays.
class EffectDebugButton final : public engine::Component {
public:
    /// What a click does, for the button's object; nullptr when the viewer could not open.
    static EffectViewer* Open(engine::Object* from);

protected:
    void Start() override;
};
