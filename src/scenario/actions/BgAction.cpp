/*
 * Each command is parsed into m_commands_ and sent by its "type" to one handler, which reads its
 * own keys from there. Two slots hold the pictures: bgLists_ the shown one and bgSubLists_ one
 * still fading in over it, which BgChange promotes. Fades end in callbacks that may run after
 * later commands have changed the slots, so they test their references and compare pictures before
 * they act. The sepia flag outlives single pictures, which is why a display applies the look again
 * at its end.
 */
#include "scenario/actions/BgAction.h"

#include "content/AssetBundleCache.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "scenario/GameUtility.h"
#include "scenario/ScenarioParams.h"
#include "scenario/view/Avg.h"
#include "script/TvStretchHeigh.h"
#include "shell/TalvaneDebug.h"
#include "ui/TweenExtra.h"

#include <utility>

namespace ScenarioScript {

namespace {

engine::Failure MissingKey(std::string_view key) { return engine::Fail("no \"" + std::string(key) + "\""); }

// The result has no trailing slash because PictureFile and NightTemplate begin with one.
std::string BundleOf(const std::string& name) { return std::string(ScenarioUtility::BgPath) + "/Pack_" + name; }

// Goes through the object's own runtime, so a fade callback can still use it after the BgAction is
// gone.
void DestroyObject(const engine::Ref<engine::Object>& object) {
    if (object) object->GetRuntime().Destroy(*object);
}

}  // namespace

void BgAction::DoAction(const std::string& cmdMessage) {
    const auto ran = Run(cmdMessage);
    if (!ran) scenario_params::LogFailure("BgAction", ran.Error());
}

// The parsed keys replace m_commands_ only when the parse succeeds. A command with neither "type"
// nor "alpha", or with an unknown type, counts as success and does nothing.
engine::Result<void> BgAction::Run(const std::string& cmdMessage) {
    auto params = ScenarioUtility::GetParam(cmdMessage);
    if (!params) return engine::Fail(params.Error());
    m_commands_ = std::move(*params);
    if (!m_commands_.contains("type")) return m_commands_.contains("alpha") ? AlphaBg() : engine::Result<void>{};
    const std::string type = scenario_params::Text(m_commands_, "type");
    if (type == "fadein" || type == "cutin") return Display(type);
    if (type == "fadeout" || type == "cutout") {
        // Read for "cutout" too, although only the fade uses it, so a malformed time abandons
        // either command.
        const auto time = scenario_params::Float(m_commands_, "time", 1);
        if (!time) return engine::Fail(time.Error());
        Hide(type, *time);
        return {};
    }
    if (type == "move") return MoveBg();
    if (type == "shake") return ShakeBg();
    if (type == "scale") return ScaleBg();
    if (type == "bgTime") return BgTime();
    return {};
}

engine::Result<void> BgAction::Display(const std::string& type) {
    const auto name = m_commands_.find("bg");
    if (name == m_commands_.end()) return MissingKey("bg");
    // Stored before the numbers are read, so the name is kept even when one of them is malformed.
    // BgTime takes the night bundle from it.
    BGName_ = name->second;
    const auto time = scenario_params::Float(m_commands_, "time", 1);
    if (!time) return engine::Fail(time.Error());
    const auto alpha = scenario_params::Float(m_commands_, "alpha", 100);
    if (!alpha) return engine::Fail(alpha.Error());
    const auto x = scenario_params::Float(m_commands_, "x", 0);
    if (!x) return engine::Fail(x.Error());
    const auto y = scenario_params::Float(m_commands_, "y", 0);
    if (!y) return engine::Fail(y.Error());
    ScenarioUtility& hub = ScenarioUtility::Instance();
    // Only the presence of "over" counts, not its value.
    engine::Object* parent = (m_commands_.contains("over") ? hub.ParentBgFront : hub.ParentBgBack).Get();
    if (!parent) return engine::Fail("the view has no background parent");
    // Script alphas are percent: 80 becomes 0.8, the level at which a fade-in ends.
    const float target = *alpha / 100;

    // With a background shown, the new picture goes through bgSubLists_ and stays at the local
    // origin; "x" and "y" place only a picture that replaces none.
    if (bgLists_) {
        // A change still fading in is completed first, so that its picture is not left behind.
        if (bgSubLists_) BgChange();
        auto incoming = LoadBackground(*parent, BGName_);
        // The shown picture stays when the new one cannot be loaded. LoadBgFile has logged the
        // reason, so this is no second failure.
        if (!incoming) return {};
        // The reference outlives the move of the record below, because the record only refers to
        // the picture and does not own it.
        engine::Object& picture = *incoming->img;
        bgSubLists_ = std::move(incoming);
        if (type == "fadein") {
            picture.GetComponent<engine::CanvasGroup>()->SetAlpha(0);
            FadeInAlphaCanvasGroup(picture, target, *time,
                                   [self = engine::Ref<BgAction>(this), faded = engine::Ref<engine::Object>(picture)] {
                                       // BgDestroy or a later display may have emptied or refilled
                                       // the incoming slot by now; promoting without this
                                       // comparison would cut short a different picture's fade.
                                       if (self && self->bgSubLists_ && self->bgSubLists_->img == faded) self->BgChange();
                                   });
            // No callback is needed here: BgChange destroys the old picture once the incoming one
            // has finished.
            if (engine::Object* shown = bgLists_->img.Get()) FadeOutAlphaCanvasGroup(*shown, 0, *time, nullptr);
        } else {
            BgChange();
        }
    } else {
        bgLists_ = LoadBackground(*parent, BGName_);
        if (!bgLists_) return {};
        engine::Object& picture = *bgLists_->img;
        picture.SetLocalPosition({*x, *y, 0});
        if (type == "fadein") {
            picture.GetComponent<engine::CanvasGroup>()->SetAlpha(0);
            FadeInAlphaCanvasGroup(picture, target, *time, nullptr);
        }
    }
    // Pictures built above do not have the look yet, so they would stand out in a sepia scene
    // without this call.
    SetSepia();
    return {};
}

// The move leaves bgSubLists_ null, which marks the cross-fade as over. Callers make sure that
// there is an incoming picture; otherwise the scene would be left without a background.
void BgAction::BgChange() {
    DestroyBackground(bgLists_);
    bgLists_ = std::move(bgSubLists_);
}

// A fade-out keeps the slot filled until its callback forgets the picture, while a cut-out empties
// it at once.
void BgAction::Hide(const std::string& type, float time) {
    if (!bgLists_) return;
    if (type == "fadeout") return FadeAway(*bgLists_, time);
    DestroyBackground(bgLists_);
}

engine::Result<void> BgAction::MoveBg() {
    engine::Object* picture = bgLists_ ? bgLists_->img.Get() : nullptr;
    if (!picture) return {};
    const engine::Vector3 at = picture->LocalPosition();
    // The current position is the default, so an axis left out does not move: from (10, 20), a
    // command with only "w" 100 goes to (100, 20).
    const auto w = scenario_params::Float(m_commands_, "w", at.x);
    if (!w) return engine::Fail(w.Error());
    const auto h = scenario_params::Float(m_commands_, "h", at.y);
    if (!h) return engine::Fail(h.Error());
    const auto time = scenario_params::Float(m_commands_, "time", 1);
    if (!time) return engine::Fail(time.Error());
    Move(*picture, {*w, *h}, *time, nullptr, engine::Ease::linear);
    return {};
}

engine::Result<void> BgAction::ShakeBg() {
    engine::Object* picture = bgLists_ ? bgLists_->img.Get() : nullptr;
    if (!picture) return {};
    const auto motion = scenario_params::ReadMotion(m_commands_);
    if (!motion) return engine::Fail(motion.Error());
    // Raised only after the numbers have been read, so that a malformed command cannot leave it
    // up, and before Shake, whose callback lowers it again.
    ScenarioUtility::Instance().IsWaitOn = true;
    Shake(*picture, motion->w, motion->h, motion->time, [] { ScenarioUtility::Instance().IsWaitOn = false; });
    return {};
}

engine::Result<void> BgAction::ScaleBg() {
    engine::Object* picture = bgLists_ ? bgLists_->img.Get() : nullptr;
    if (!picture || !m_commands_.contains("size")) return {};
    const auto size = scenario_params::Float(m_commands_, "size", 1);
    if (!size) return engine::Fail(size.Error());
    const auto time = scenario_params::Float(m_commands_, "time", 1);
    if (!time) return engine::Fail(time.Error());
    Scale(*picture, *size, *time, nullptr);
    return {};
}

engine::Result<void> BgAction::AlphaBg() {
    engine::Object* picture = bgLists_ ? bgLists_->img.Get() : nullptr;
    if (!picture) return {};
    const auto alpha = scenario_params::Float(m_commands_, "alpha", 100);
    if (!alpha) return engine::Fail(alpha.Error());
    const auto time = scenario_params::Float(m_commands_, "time", 0);
    if (!time) return engine::Fail(time.Error());
    // The level is recorded before it is applied; 50 is kept as 0.5. The presence of "time" then
    // chooses the tween, even for a time of 0; without it the group's alpha is set directly.
    bgLists_->alpha = *alpha / 100;
    if (m_commands_.contains("time"))
        TweenExtra::FadeTo(*picture, bgLists_->alpha, *time, 0, engine::TweenLoop::None, engine::Ease::easeOutExpo, {});
    else if (auto* group = picture->GetComponent<engine::CanvasGroup>())
        group->SetAlpha(bgLists_->alpha);
    return {};
}

// "night" and values other than "sepia" fall through to EndSepia, so a change of time ends the
// sepia look. Only the "sepia" branch returns before that.
engine::Result<void> BgAction::BgTime() {
    const auto look = m_commands_.find("time");
    if (look == m_commands_.end()) return MissingKey("time");
    if (look->second == "night") {
        // The old overlay goes first, so repeated night commands do not stack overlays.
        if (engine::Object* night = GetObject().FindDescendant(NightName)) night->GetRuntime().Destroy(*night);
        // The command's own "bg" counts only while no display has set a name.
        const std::string name = BGName_.empty() ? scenario_params::Text(m_commands_, "bg") : BGName_;
        const std::string bundle = BundleOf(name);
        Lend(bundle);
        Lend(NightBundle);
        if (engine::Object* area = Named(BackAreaName)) GameUtility::addChild(*area, bundle + NightTemplate, NightName);
    } else if (look->second == "sepia") {
        // Has to be set before SetSepia is called below, which does nothing while the flag is
        // down.
        IsSepia_ = true;
        // A second "sepia" takes the place of the overlay already shown instead of stacking on it.
        if (engine::Object* shown = Named(SepiaName)) shown->GetRuntime().Destroy(*shown);
        Lend(SepiaBundle);
        engine::Object* area = Named(MiddleAreaName);
        // Each step tolerates a null from the one before: without the area or the template there
        // is no overlay, but the images still take the look.
        engine::Object* overlay = area ? GameUtility::addChild(*area, SepiaTemplate, SepiaName) : nullptr;
        if (engine::Object* black = overlay ? overlay->Find("black") : nullptr) black->AddComponent<TvStretchHeigh>();
        SetSepia();
        return {};
    }
    EndSepia();
    return {};
}

// Also runs when no overlay is shown; the images are then still put back on the default material.
void BgAction::EndSepia() {
    if (engine::Object* overlay = Named(SepiaName)) overlay->GetRuntime().Destroy(*overlay);
    IsSepia_ = false;
    ApplyLook(false);
}

void BgAction::SetSepia() {
    if (IsSepia_) ApplyLook(true);
}

// Images with a character mask material keep it, since it carries that picture's own mask and
// tint, and only have its "_Sepia" switched. The others have their material replaced by one shared
// instance. The name is compared by prefix, so a suffix after it does not matter.
void BgAction::ApplyLook(bool sepia) {
    const std::string_view prefix = MaskMaterialPrefix;
    std::shared_ptr<engine::Material> plain;
    for (const char* areaName : {BackAreaName, CharaAreaName}) {
        engine::Object* area = Named(areaName);
        if (!area) continue;
        for (engine::Image* image : area->GetComponentsInChildren<engine::Image>()) {
            const auto& material = image->GetMaterial();
            if (material && material->Name().starts_with(prefix)) {
                material->SetInt("_Sepia", sepia ? 1 : 0);
                continue;
            }
            // Loaded when the first image needs it, so an area with mask materials alone loads
            // nothing.
            if (!plain) plain = AssetBundleCache::GetMaterial(sepia ? SepiaMaterial : DefaultMaterial);
            image->SetMaterial(plain);
        }
    }
}

// With both slots empty, the end callback of a cross-fade still running finds no incoming picture
// and does nothing.
void BgAction::BgDestroy() {
    m_commands_.clear();
    DestroyBackground(bgLists_);
    DestroyBackground(bgSubLists_);
}

// The slots are not emptied here: each fade's callback clears the one that holds its picture, so
// Shown() still returns the background meanwhile.
void BgAction::BgFadeDestroy(float time) {
    m_commands_.clear();
    for (const auto* background : {bgLists_.get(), bgSubLists_.get()})
        if (background) FadeAway(*background, time);
}

void BgAction::FadeAway(const BgListClass& background, float time) {
    engine::Object* picture = background.img.Get();
    if (!picture) return;
    // The callback keeps the object and not the record, because the record may move to the other
    // slot or be destroyed during the fade. The picture is destroyed even if the BgAction has
    // gone.
    FadeOut(*picture, time, [self = engine::Ref<BgAction>(this), faded = engine::Ref<engine::Object>(*picture)] {
        if (!faded) return;
        // A display may have taken the faded picture's place meanwhile: only the faded one goes.
        if (self) self->Forget(faded.Get());
        DestroyObject(faded);
    });
}

// Both slots are searched because BgChange may have promoted the picture since its fade began.
// This drops the record only; the caller destroys the object.
void BgAction::Forget(const engine::Object* picture) {
    for (auto* slot : {&bgLists_, &bgSubLists_})
        if (*slot && (*slot)->img.Get() == picture) slot->reset();
}

// Takes the slot itself and leaves it empty, so a second call is harmless.
void BgAction::DestroyBackground(std::unique_ptr<BgListClass>& background) {
    if (!background) return;
    DestroyObject(background->img);
    background.reset();
}

// All or nothing: a picture whose "puton" overlay cannot be loaded is given up as well.
std::unique_ptr<BgListClass> BgAction::LoadBackground(engine::Object& parent, const std::string& name) {
    engine::Object* picture = LoadBgFile(parent, name, true);
    if (!picture) return nullptr;
    auto background = std::make_unique<BgListClass>();
    background->fileName = name;
    background->img = picture;
    if (const auto puton = m_commands_.find("puton"); puton != m_commands_.end()) {
        // Gets no canvas group of its own; as a child of the picture it fades with the picture's
        // group.
        engine::Object* overlay = LoadBgFile(*picture, puton->second, false);
        if (!overlay) {
            // The picture is already in the scene and would stay there with no slot holding it.
            picture->GetRuntime().DestroyImmediate(*picture);
            return nullptr;
        }
        background->overImg = overlay;
    }
    return background;
}

engine::Object* BgAction::LoadBgFile(engine::Object& parent, const std::string& name, bool withGroup) {
    const std::string bundle = BundleOf(name);
    Lend(bundle);
    // Fetched before the child is made, so a missing picture leaves nothing behind in the scene.
    auto sprite = AssetBundleCache::GetSprite(bundle + PictureFile);
    if (!sprite) {
        TalvaneDebug::Log(NotFoundLog, TalvaneDebug::LogTarget::Standard);
        return nullptr;
    }
    engine::Object& picture = GameUtility::makeChild(parent, PictureName, GameUtility::COMPONENT_TYPE::IMAGE);
    if (withGroup) picture.AddComponent<engine::CanvasGroup>();
    auto* image = picture.GetComponent<engine::Image>();
    image->SetSprite(std::move(sprite));
    // Has to follow SetSprite, since the native size is taken from the sprite.
    image->SetNativeSize();
    image->SetRaycastTarget(false);
    picture.SetLocalPosition({0, 0, 0});
    picture.SetLocalScale(engine::Vector3::One());
    return &picture;
}

// A failure is only a warning and callers carry on; a picture that is really unavailable shows up
// later as a null sprite.
void BgAction::Lend(const std::string& bundlePath) const {
    const Avg* view = GetComponent<Avg>();
    const auto lent = view ? AssetBundleCache::LendAssetBundle(bundlePath, *view)
                           : engine::Result<void>(engine::Fail("no scenario view to lend " + bundlePath + " to"));
    if (!lent) engine::Log(engine::LogLevel::Warning, "BgAction: " + lent.Error());
}

engine::Object* BgAction::Named(const char* name) const { return GetObject().FindDescendant(name); }

}  // namespace ScenarioScript
