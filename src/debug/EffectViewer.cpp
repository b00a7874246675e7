/*
 * Plays battle effects by name in a popup, with settings for placement, scale and tint. SetUp
 * resolves the template's nodes and Init fills the settings, the fields and the list of known
 * names; the click handlers then pick a name from that list and pass it to Load. Load clears the
 * view, builds the effect, applies the settings and registers OnMotionEnd, which restarts tint and
 * scale while repeat is on. The input listener binds buttons to handlers, and the debug button
 * opens the popup from the pause menu.
 */
#include "debug/EffectViewer.h"

#include "battle/flow/Battle.h"
#include "battle/flow/PauseManager.h"
#include "battle/flow/PauseMenu.h"
#include "content/AssetBundleCache.h"
#include "content/SaveResourceMetadata.h"
#include "engine/Button.h"
#include "engine/Fields.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "script/CharaAddiveColorAnimationBehaviour.h"
#include "script/CharaColorAnimationBehaviour.h"
#include "script/CharacterBodyBehaviour.h"
#include "script/CharacterBodyImage.h"
#include "script/CharacterManager.h"
#include "script/TvActionScript.h"
#include "shell/ViewNodeLookup.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace {

// The search goes on from the place of the last removal, so the text is passed over once. The part
// must not be empty: an empty one matches without shortening the text and the loop would not end.
std::string RemoveAll(std::string text, std::string_view part) {
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
    return text;
}

/// The shortest decimal text that reads back as the value.
std::string Decimal(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// A field the template lacks is skipped, so the remaining fields are still filled.
void Write(engine::InputField* field, const std::string& text) {
    if (field) field->SetText(text);
}

std::string LabelText(const engine::Ref<engine::Text>& label) {
    return label ? label->GetText() : std::string();
}

/// The object itself first, then its descendants depth first.
engine::Object* FindNamed(engine::Object& from, std::string_view name) {
    if (from.Name() == name) return &from;
    for (engine::Object* child : from.Children())
        if (engine::Object* found = FindNamed(*child, name)) return found;
    return nullptr;
}

// Accepts a null parent and gives null for one without children, so a failed group lookup needs no
// test of its own in Load.
engine::Object* FirstChild(engine::Object* parent) {
    if (!parent) return nullptr;
    const auto children = parent->Children();
    return children.empty() ? nullptr : children.front();
}

void StartColor(engine::Object& effect, engine::Color color) {
    auto& tint = effect.AddComponent<CharaColorAnimationBehaviour>();
    tint.EndDestroy = false;
    // The fourth component isn't used as opacity: it becomes the second argument, and the colour
    // passed on has alpha 1. {1, 1, 1, 0} is sent as {1, 1, 1, 1} and 0.
    tint.setData({color.r, color.g, color.b, 1}, color.a);
}

void StartAddive(engine::Object& effect, engine::Color addive) {
    effect.AddComponent<CharaAddiveColorAnimationBehaviour>().setData({addive.r, addive.g, addive.b, 1}, addive.a);
}

}  // namespace

// The paths start at the popup's root and must match the template's node names exactly. The viewer
// tests each reference before using it, so an empty one only disables its own control.
EffectViewer_NodeGroup::EffectViewer_NodeGroup(const engine::Object& root)
    : PlayBack(FindNodeComponent<engine::Button>(root, "Ref_Panel/Ref_Button_Back")),
      PlayEffect(FindNodeComponent<engine::Button>(root, "Ref_Panel/Ref_Button_Play")),
      PlayNext(FindNodeComponent<engine::Button>(root, "Ref_Panel/Ref_Button_Next")),
      Reset(FindNodeComponent<engine::Button>(root, "Ref_Panel/Ref_Button_Reset")),
      Close(FindNodeComponent<engine::Button>(root, "Ref_Panel/Ref_Button_Close")),
      Edit(FindNodeComponent<engine::Button>(root, "Ref_Panel/Ref_Button_Edit")),
      Return(FindNodeComponent<engine::Button>(root, "Ref_Edit/Ref_Button_Return")),
      Motion_Repeat(FindNodeComponent<engine::Button>(root, "Ref_Panel/Ref_Motion_Repeat")),
      LoopCheck(root.Find("Ref_Panel/Ref_Motion_Repeat/Ref_Check")),
      WarningText(root.Find("Ref_Panel/Ref_Text")),
      EditPanel(root.Find("Ref_Edit")),
      MaterialSelect(FindNodeComponent<engine::Text>(root, "Ref_Edit/Ref_Material_Select/Label")),
      PositionSelect(FindNodeComponent<engine::Text>(root, "Ref_Edit/Ref_Position_Select/Label")),
      ScaleToEaseType(FindNodeComponent<engine::Text>(root, "Ref_Edit/Ref_Scale_EaseType/Label")),
      Effect_Time_Text(FindNodeComponent<engine::InputField>(root, "Ref_Edit/Ref_Time")),
      Effect_Name_Text(FindNodeComponent<engine::InputField>(root, "Ref_Panel/Ref_EffectName")),
      Effect_Label_Text(FindNodeComponent<engine::InputField>(root, "Ref_Edit/Ref_Label")),
      Motison_Span_Text(FindNodeComponent<engine::InputField>(root, "Ref_Edit/Ref_Motion_Span")),
      Color_R_Text(FindNodeComponent<engine::InputField>(root, "Ref_Edit/Ref_Color_R")),
      Color_G_Text(FindNodeComponent<engine::InputField>(root, "Ref_Edit/Ref_Color_G")),
      Color_B_Text(FindNodeComponent<engine::InputField>(root, "Ref_Edit/Ref_Color_B")),
      Color_Time_Text(FindNodeComponent<engine::InputField>(root, "Ref_Edit/Ref_Color_Time")),
      Add_R_Text(FindNodeComponent<engine::InputField>(root, "Ref_Edit/Ref_Add_R")),
      Add_G_Text(FindNodeComponent<engine::InputField>(root, "Ref_Edit/Ref_Add_G")),
      Add_B_Text(FindNodeComponent<engine::InputField>(root, "Ref_Edit/Ref_Add_B")),
      Add_Time_Text(FindNodeComponent<engine::InputField>(root, "Ref_Edit/Ref_Add_Time")),
      Pos_X_Text(FindNodeComponent<engine::InputField>(root, "Ref_Edit/Ref_Position_X")),
      Pos_Y_Text(FindNodeComponent<engine::InputField>(root, "Ref_Edit/Ref_Position_Y")),
      Scale_X_Text(FindNodeComponent<engine::InputField>(root, "Ref_Edit/Ref_Scale_X")),
      Scale_Y_Text(FindNodeComponent<engine::InputField>(root, "Ref_Edit/Ref_Scale_Y")),
      Rot_Text(FindNodeComponent<engine::InputField>(root, "Ref_Edit/Ref_Rotation")),
      Scale_To_X_Text(FindNodeComponent<engine::InputField>(root, "Ref_Edit/Ref_Scale_To_X")),
      Scale_To_Y_Text(FindNodeComponent<engine::InputField>(root, "Ref_Edit/Ref_Scale_To_Y")),
      Scale_To_Time_Text(FindNodeComponent<engine::InputField>(root, "Ref_Edit/Ref_Scale_To_Time")) {}

// Gives null, after logging it, when the view could not be made; callers have to allow for that.
EffectViewer* EffectViewer::Create() {
    auto* viewer = AssetBundleCache::CreateView<EffectViewer>(BundlePath, TemplatePath);
    if (!viewer) engine::Log(engine::LogLevel::Warning, std::string("EffectViewer: no template ") + BundlePath);
    return viewer;
}

void EffectViewer::ReadFields(const engine::FieldReader& fields) {
    PopupBase::ReadFields(fields);
    fields.Read("isBoss", isBoss);
}

void EffectViewer::WriteFields(engine::FieldWriter& fields) const {
    PopupBase::WriteFields(fields);
    fields.Write("isBoss", isBoss);
}

void EffectViewer::SetUp() {
    PopupBase::SetUp();
    // The nodes must be resolved before Init, which writes the starting values into them.
    m_NodeGroup = EffectViewer_NodeGroup(GetObject());
    Init();
}

// Runs at set-up and again whenever Edit is pressed, so opening the edit panel puts these settings
// and the text fields back to their starting values.
void EffectViewer::Init() {
    effectName = "e10001";
    time = 0;
    label = "effect_1";
    span = 1;
    pos = {0, 0, 0};
    scale = {1, 1, 0};
    scaleTo = {1, 1, 0};
    rot = 0;
    color = {1, 1, 1, 0};
    addive = {0, 0, 0, 0};
    id = 0;
    for (const auto& [key, row] : SaveResourceMetadata::NameCache()) {
        if (key.find("Effect/Pack") == std::string::npos) continue;
        engine::Log(engine::LogLevel::Debug, key);
        // "Effect/Pack_e10001.assetbundle.bytes" becomes "e10001". The names keep the cache's
        // order, which is the order Back and Next step through and decides which name is shown
        // first.
        dirs.push_back(RemoveAll(RemoveAll(key, "Effect/Pack_"), ".assetbundle.bytes"));
    }
    const EffectViewer_NodeGroup& nodes = m_NodeGroup;
    // With no effect known the name field stays empty, so Play, Back and Next warn.
    Write(nodes.Effect_Name_Text.Get(), dirs.empty() ? std::string() : dirs.front());
    Write(nodes.Effect_Time_Text.Get(), Decimal(time));
    Write(nodes.Effect_Label_Text.Get(), label);
    Write(nodes.Motison_Span_Text.Get(), std::to_string(span));
    Write(nodes.Pos_X_Text.Get(), Decimal(pos.x));
    Write(nodes.Pos_Y_Text.Get(), Decimal(pos.y));
    Write(nodes.Scale_X_Text.Get(), Decimal(scale.x));
    Write(nodes.Scale_Y_Text.Get(), Decimal(scale.y));
    Write(nodes.Rot_Text.Get(), Decimal(rot));
    Write(nodes.Color_R_Text.Get(), Decimal(color.r));
    Write(nodes.Color_G_Text.Get(), Decimal(color.g));
    Write(nodes.Color_B_Text.Get(), Decimal(color.b));
    Write(nodes.Add_Time_Text.Get(), "0");
    Write(nodes.Add_R_Text.Get(), Decimal(addive.r));
    Write(nodes.Add_G_Text.Get(), Decimal(addive.g));
    Write(nodes.Add_B_Text.Get(), Decimal(addive.b));
    Write(nodes.Color_Time_Text.Get(), "0");
    Write(nodes.Scale_To_X_Text.Get(), Decimal(scaleTo.x));
    Write(nodes.Scale_To_Y_Text.Get(), Decimal(scaleTo.y));
    Write(nodes.Scale_To_Time_Text.Get(), Decimal(scaleTotime));
}

void EffectViewer::Reset() {
    engine::Object* view = GetRuntime().Find(ViewRootPath);
    // Only the children are destroyed; the view root stays, as Load needs it as the parent of the
    // next effect.
    if (!view) return;
    for (engine::Object* child : view->Children()) GetRuntime().Destroy(*child);
}

void EffectViewer::Load(const std::string& name) {
    engine::Runtime& runtime = GetRuntime();
    engine::Object* view = runtime.Find(ViewRootPath);
    // The previous effect goes first, even if the new name then turns out to be unusable.
    if (view)
        for (engine::Object* child : view->Children()) runtime.Destroy(*child);
    const std::string digits = RemoveAll(name, "e");
    int32_t effectId = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), effectId);
    // The whole rest must be a number that fits: "e10001" gives 10001, while "e", "e10x" and
    // "e3000000000" are rejected as empty, trailing text and overflow.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        engine::Log(engine::LogLevel::Warning, "EffectViewer: \"" + name + "\" names no 32-bit effect id");
        return;
    }
    CharacterManager* manager = CharacterManager::getInstance();
    // The full name goes along with the number. Without a character manager or a view root nothing
    // is built, and the null ends in the warning below.
    engine::Object* effect =
        manager && view ? manager->LoadCharacterEx("e", effectId, LabelText(m_NodeGroup.MaterialSelect), name, view) : nullptr;
    // Set before the test, so that a failed build clears the old target and OnMotionEnd has
    // nothing to work on.
    target = effect;
    if (!effect) {
        engine::Log(engine::LogLevel::Warning, "EffectViewer: effect " + name + " was not built");
        return;
    }
    auto* body = effect->GetComponentInChildren<CharacterBodyBehaviour>(true);
    if (body) body->SetIsMotionEndDestroy(true);
    effect->SetLocalPosition({0, 0, -30});
    // The effect template carries no script player: the placement word and "self" need one.
    auto* script = effect->GetComponent<TvActionScript>();
    if (!script) script = &effect->AddComponent<TvActionScript>();
    // Outside a battle there is no self object to give and the script goes on without one.
    if (engine::Object* battle = runtime.Find("Battle")) {
        // For a boss, self is the first child of "Default" under "BossGroup"; otherwise it is the
        // first child of "BattleParty".
        engine::Object* group = isBoss ? FindNamed(*battle, "BossGroup") : FindNamed(*battle, "BattleParty");
        if (group && isBoss) group = group->Find("Default");
        // Without the group or a member in it the self object is left as it was.
        if (engine::Object* self = FirstChild(group)) {
            script->SetSelfObject(self);
            selfObject = self;
            selfName = self->Name();
        } else {
            engine::Log(engine::LogLevel::Warning, "EffectViewer: the battle holds no self object");
        }
    }
    // Placement follows the choice of self, so the script already has its self object when it
    // reads the position word.
    script->SetPosition(*effect, LabelText(m_NodeGroup.PositionSelect), pos.x, pos.y);
    effect->SetLocalScale(scale);
    effect->SetLocalEulerZ(rot);
    auto* image = effect->GetComponentInChildren<CharacterBodyImage>(true);
    if (image) {
        image->SetMotionSpanFrame(span);
        image->SetMotionRepeat(repeat);
    }
    // A target of 1 by 1 means no scaling, so the starting settings create no tween.
    if (scaleTo.x != 1 || scaleTo.y != 1) StartScaleTween(*effect);
    StartColor(*effect, color);
    StartAddive(*effect, addive);
    if (image) {
        const engine::Ref<EffectViewer> self = this;
        // The event belongs to the effect's image, which may outlive the popup; the reference
        // turns a late call into nothing.
        image->setMotionEndEvent([self] {
            if (self) self->OnMotionEnd();
        });
    }
}

// Scales the "Body" child and not the effect's root, which keeps the scale set by Load. An effect
// without that child is left unscaled.
void EffectViewer::StartScaleTween(engine::Object& effect) const {
    engine::Object* scaled = effect.Find("Body");
    if (!scaled) return;
    engine::TweenSettings settings;
    settings.duration = scaleTotime;
    settings.ease = TvActionScript::GetEaseType(LabelText(m_NodeGroup.ScaleToEaseType));
    const engine::Vector3 from = scaled->LocalScale();
    // The tween starts from the body's present scale, and depth keeps its value because the target
    // reuses from.z.
    GetRuntime().Tweens().Value(*scaled, from, {scaleTo.x, scaleTo.y, from.z}, settings,
                                [body = engine::Ref<engine::Object>(*scaled)](engine::Vector3 value) {
                                    // The body is looked up through its reference at each step, as
                                    // it may be destroyed while the tween runs.
                                    if (engine::Object* object = body.Get()) object->SetLocalScale(value);
                                });
}

void EffectViewer::OnMotionEnd() {
    engine::Object* effect = target.Get();
    // Does nothing once the effect is gone, with repeat off, or while a tween runs on the effect
    // object.
    if (!effect || !repeat || GetRuntime().Tweens().IsTweening(*effect)) return;
    // The old tints are removed at once rather than with Destroy, because new ones are added to
    // the same object a few lines below.
    if (auto* tint = effect->GetComponent<CharaColorAnimationBehaviour>()) GetRuntime().DestroyImmediate(*tint);
    if (auto* tint = effect->GetComponent<CharaAddiveColorAnimationBehaviour>()) GetRuntime().DestroyImmediate(*tint);
    if (auto* body = effect->GetComponentInChildren<CharacterBodyBehaviour>(true)) {
        // Puts the material back to plain white with nothing added, so the new round doesn't start
        // from the colours the last one left.
        body->SetMaterialColor(engine::Color::White());
        body->SetMaterialAddiveColor({0, 0, 0, 0});
    }
    // White gives 1 x 1 x 1 = 1 and needs no tint; {0.5, 1, 1} gives 0.5 and starts one.
    if (color.r * color.g * color.b != 1) StartColor(*effect, color);
    StartAddive(*effect, addive);
    // Must come before the tween, which reads its start from the body: after a round that ended at
    // 2, a tween to 2 would otherwise run from 2 to 2 and show no change.
    if (engine::Object* scaled = effect->Find("Body")) scaled->SetLocalScale({1, 1, 1});
    StartScaleTween(*effect);
}

void EffectViewer::SetWarning(bool shown) {
    if (engine::Object* warning = m_NodeGroup.WarningText.Get()) warning->SetActive(shown);
}

const std::string& EffectViewer::TypedName() const {
    // The function returns a reference, so the empty fallback has to outlive the call.
    static const std::string none;
    return m_NodeGroup.Effect_Name_Text ? m_NodeGroup.Effect_Name_Text->GetText() : none;
}

void EffectViewer::SetTypedName(const std::string& name) { Write(m_NodeGroup.Effect_Name_Text.Get(), name); }

void EffectViewer::OnPlayEffect() {
    const std::string name = TypedName();
    // Only an exact match with a listed name is loaded. The warning text stands for an unlisted
    // name; an effect that fails to build is only logged.
    if (std::find(dirs.begin(), dirs.end(), name) == dirs.end()) {
        SetWarning(true);
        return;
    }
    Load(name);
    SetWarning(false);
}

void EffectViewer::OnPlayBack() {
    const auto found = std::find(dirs.begin(), dirs.end(), TypedName());
    // The position is taken from the typed name at each press, so stepping starts from what the
    // field shows, not from the last effect played.
    id = found == dirs.end() ? -1 : static_cast<int32_t>(found - dirs.begin());
    if (id == -1) {
        SetWarning(true);
        return;
    }
    // Wraps from the first name to the last: with three names, 0 becomes 3 and then 2.
    if (id < 1) id = static_cast<int32_t>(dirs.size());
    id = id - 1;
    SetWarning(false);
    const std::string name = dirs[static_cast<std::size_t>(id)];
    SetTypedName(name);
    Load(name);
}

void EffectViewer::OnPlayNext() {
    const auto found = std::find(dirs.begin(), dirs.end(), TypedName());
    id = found == dirs.end() ? -1 : static_cast<int32_t>(found - dirs.begin());
    if (id == -1) {
        SetWarning(true);
        return;
    }
    // Wraps the other way: with three names, 1 goes to 2 and 2 goes to 0.
    id = id < static_cast<int32_t>(dirs.size()) - 1 ? id + 1 : 0;
    SetWarning(false);
    const std::string name = dirs[static_cast<std::size_t>(id)];
    SetTypedName(name);
    Load(name);
}

void EffectViewer::OnClose() {
    if (GetRuntime().Find("Battle")) {
        Battle* battle = Battle::Instance();
        // Speed and pause are restored only for a battle that is disabled at this moment; a
        // running one is left alone. The popup closes in either case.
        if (battle && !battle->Enabled()) {
            battle->SetButtleSpeed();
            PauseManager::ResumeForPauseMenuEnd();
        }
    }
    Disappear();
}

void EffectViewer::OnEdit() {
    if (engine::Object* panel = m_NodeGroup.EditPanel.Get()) panel->SetActive(true);
    Init();
}

void EffectViewer::OnReturn() {
    if (engine::Object* panel = m_NodeGroup.EditPanel.Get()) panel->SetActive(false);
}

void EffectViewer::OnReset() {
    Reset();
    SetWarning(false);
}

void EffectViewer::OnMotionRepeat() {
    // The flag is read by Load and by OnMotionEnd. Switching it off lets the current round finish
    // and keeps the next motion end from restarting tint and scale.
    repeat = !repeat;
    if (engine::Object* check = m_NodeGroup.LoopCheck.Get()) check->SetActive(repeat);
}

void EffectViewerInputListener::Start() {
    auto* viewer = GetObject().GetComponent<EffectViewer>();
    if (!viewer) return;
    // The handlers keep a reference to the viewer and test it at each click. The node group is
    // used only during this call, to find the buttons.
    const engine::Ref<EffectViewer> self = viewer;
    const EffectViewer_NodeGroup& nodes = viewer->NodeGroup();
    // Binds one button to one member function; a button missing from the template is passed over
    // and the rest are still bound.
    const auto add = [&](const engine::Ref<engine::Button>& button, void (EffectViewer::*handler)()) {
        if (engine::Button* found = button.Get()) AddClickListener(*found, [self, handler] {
                if (EffectViewer* open = self.Get()) (open->*handler)();
            });
    };
    add(nodes.PlayEffect, &EffectViewer::OnPlayEffect);
    add(nodes.PlayBack, &EffectViewer::OnPlayBack);
    add(nodes.PlayNext, &EffectViewer::OnPlayNext);
    add(nodes.Close, &EffectViewer::OnClose);
    add(nodes.Edit, &EffectViewer::OnEdit);
    add(nodes.Return, &EffectViewer::OnReturn);
    add(nodes.Reset, &EffectViewer::OnReset);
    add(nodes.Motion_Repeat, &EffectViewer::OnMotionRepeat);
}

EffectViewer* EffectDebugButton::Open(engine::Object* from) {
    PauseMenu* menu = from ? from->GetComponentInParent<PauseMenu>() : nullptr;
    EffectViewer* viewer = EffectViewer::Create();
    // Opened from outside a pause menu, there is nothing to close and the result is passed on as
    // it is, null included.
    if (!menu) return viewer;
    // The menu goes only once the viewer is there to take input over the paused battle.
    if (!viewer) {
        engine::Log(engine::LogLevel::Warning, "EffectDebugButton: the viewer did not open; the pause menu stays");
        return nullptr;
    }
    menu->Disappear();
    return viewer;
}

void EffectDebugButton::Start() {
    auto* button = GetObject().GetComponent<engine::Button>();
    if (!button) return;
    const engine::Ref<engine::Object> self = GetObject();
    // The reference may be empty by the time of the click; Open takes the null as having no menu.
    button->OnClick().Add([self] { Open(self.Get()); });
}
