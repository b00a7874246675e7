/*
 * Runs one unit command at a time: Run parses the piece, selects the shown picture of that name
 * and hands over to one method by type, or to the opacity change when there is only an alpha. The
 * motions themselves come from BaseAction. Fade-ins and opacity changes hold the runner through
 * the hub's IsWaitOn until FadeEnd, while slides and moves go through BaseAction::Move. A picture
 * that fades or slides out stays in the list until its end callback removes it.
 */
#include "scenario/UnitAction.h"

#include "content/AssetBundleCache.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Asset.h"
#include "scenario/GameUtility.h"
#include "scenario/ScenarioParams.h"
#include "scenario/view/Avg.h"

#include <algorithm>
#include <utility>

namespace {

bool IsShowType(const std::string& type) { return type == "fadein" || type == "cutin" || type == "slidein"; }
bool IsHideType(const std::string& type) { return type == "fadeout" || type == "cutout" || type == "slideout"; }

}  // namespace

void UnitAction::DoAction(const std::string& cmdMessage) {
    const auto ran = Run(cmdMessage);
    if (!ran) scenario_params::LogFailure("UnitAction", ran.Error());
}

engine::Result<void> UnitAction::Run(const std::string& cmdMessage) {
    m_commands_.clear();
    auto params = ScenarioUtility::GetParam(cmdMessage);
    if (!params) return engine::Fail(params.Error());
    m_commands_ = std::move(*params);
    const std::string name = scenario_params::Text(m_commands_, "unit");
    // Selected anew for each command, because removals shift the list without touching
    // m_SelectIndex_; the index is good only within the command that set it.
    GetSelectUnit(name);
    // Without a type only an alpha has an effect. An unknown type further down is passed over
    // without a failure.
    if (!m_commands_.contains("type")) return m_commands_.contains("alpha") ? UnitAlpha() : engine::Result<void>{};
    const std::string type = scenario_params::Text(m_commands_, "type");
    if (IsShowType(type)) return UnitDisplay(type, name);
    if (IsHideType(type)) return UnitHide(type);
    if (type == "move") return UnitMove();
    if (type == "shake") return UnitShake();
    if (type == "scale") return UnitScale();
    return {};
}

void UnitAction::GetSelectUnit(const std::string& name) {
    const auto found = std::find_if(m_UnitLists_.begin(), m_UnitLists_.end(),
                                    [&](const UnitListClass& unit) { return unit.fileName == name; });
    m_SelectIndex_ = found == m_UnitLists_.end() ? -1 : static_cast<std::int32_t>(found - m_UnitLists_.begin());
}

engine::Object* UnitAction::Selected() const {
    // Also nullptr when the entry is still listed but its picture has been destroyed elsewhere.
    return m_SelectIndex_ < 0 ? nullptr : m_UnitLists_[static_cast<std::size_t>(m_SelectIndex_)].img.Get();
}

engine::Result<void> UnitAction::UnitDisplay(const std::string& type, const std::string& name) {
    // A name already shown is left as it is, which keeps the names in the list unique.
    if (m_SelectIndex_ >= 0) return {};
    const bool slide = type == "slidein";
    const bool placed = m_commands_.contains("x1") && m_commands_.contains("y1");
    // Missing coordinates end the command quietly, unlike malformed ones, which fail it. A slide
    // needs both its start (x1, y1) and its end (x2, y2).
    if (!placed || (slide && !(m_commands_.contains("x2") && m_commands_.contains("y2")))) return {};
    const auto x1 = scenario_params::Float(m_commands_, "x1", 0);
    if (!x1) return engine::Fail(x1.Error());
    const auto y1 = scenario_params::Float(m_commands_, "y1", 0);
    if (!y1) return engine::Fail(y1.Error());
    const auto x2 = scenario_params::Float(m_commands_, "x2", 0);
    if (!x2) return engine::Fail(x2.Error());
    const auto y2 = scenario_params::Float(m_commands_, "y2", 0);
    if (!y2) return engine::Fail(y2.Error());
    const auto time = scenario_params::Float(m_commands_, "time", 1);
    if (!time) return engine::Fail(time.Error());
    const auto alpha = scenario_params::Float(m_commands_, "alpha", 100);
    if (!alpha) return engine::Fail(alpha.Error());

    // Loaded only after every number has been read, so that a malformed one leaves no unlisted
    // picture on the layer.
    auto loaded = LoadUnitFile(name);
    if (!loaded) return engine::Fail(loaded.Error());
    engine::Object& picture = **loaded;
    picture.SetLocalPosition({*x1, *y1, 0});
    if (type == "fadein") {
        // Starting from 0 makes FadeAlphaCanvasGroup take its rising branch. The command gives
        // opacity in percent: alpha 60 fades to 0.6.
        picture.GetComponent<engine::CanvasGroup>()->SetAlpha(0);
        ScenarioUtility::Instance().IsWaitOn = true;
        // The fade may outlast this component, so the callback holds a Ref and checks it before
        // use.
        FadeAlphaCanvasGroup(picture, *alpha / 100, *time, [self = engine::Ref<UnitAction>(this)] {
            if (self) self->FadeEnd();
        });
    } else if (slide) {
        // Only a slide moves on from (x1, y1); a cut-in simply stays there at full size and
        // opacity.
        Move(picture, {*x2, *y2}, *time, nullptr, engine::Ease::linear);
    }
    m_UnitLists_.push_back({name, engine::Ref<engine::Object>(picture)});
    return {};
}

engine::Result<void> UnitAction::UnitHide(const std::string& type) {
    engine::Object* picture = Selected();
    if (!picture) return {};
    const auto time = scenario_params::Float(m_commands_, "time", 1);
    if (!time) return engine::Fail(time.Error());
    if (type == "fadeout") {
        const auto alpha = scenario_params::Float(m_commands_, "alpha", 100);
        if (!alpha) return engine::Fail(alpha.Error());
        ScenarioUtility::Instance().IsWaitOn = false;
        FadeAlphaCanvasGroup(*picture, *alpha / 100, *time, RemoveLater(*picture));
    } else if (type == "cutout") {
        // No motion to wait for, so the time is read but not used and the picture goes at once.
        UnitRemove(engine::Ref<engine::Object>(*picture));
    } else {
        const engine::Vector3 at = picture->LocalPosition();
        const auto* area = picture->GetComponent<engine::RectTransform>();
        const float halfWidth = area ? area->LocalRect().width / 2 : 0;
        // The picture leaves by the side it stands on, with the exact centre counting as right.
        // One 200 wide at x -50 goes to -100 - 568 = -668, and at x 0 to 668. Its height on the
        // layer stays the same.
        const float x = at.x < 0 ? -halfWidth - SlideOutEdge : halfWidth + SlideOutEdge;
        Move(*picture, {x, at.y}, *time, RemoveLater(*picture), engine::Ease::linear);
    }
    return {};
}

std::function<void()> UnitAction::RemoveLater(engine::Object& picture) {
    // Holds the picture and not its index, since other commands may select another unit or shorten
    // the list before the motion ends.
    return [self = engine::Ref<UnitAction>(this), faded = engine::Ref<engine::Object>(picture)] {
        if (self) self->UnitRemove(faded);
    };
}

engine::Result<void> UnitAction::UnitMove() {
    engine::Object* picture = Selected();
    if (!picture) return {};
    const engine::Vector3 at = picture->LocalPosition();
    // An axis that is not given keeps its present value, so a move with x alone is purely
    // horizontal.
    const auto x = scenario_params::Float(m_commands_, "x", at.x);
    if (!x) return engine::Fail(x.Error());
    const auto y = scenario_params::Float(m_commands_, "y", at.y);
    if (!y) return engine::Fail(y.Error());
    const auto time = scenario_params::Float(m_commands_, "time", 1);
    if (!time) return engine::Fail(time.Error());
    Move(*picture, {*x, *y}, *time, nullptr, engine::Ease::linear);
    return {};
}

engine::Result<void> UnitAction::UnitShake() {
    engine::Object* picture = Selected();
    if (!picture) return {};
    const auto motion = scenario_params::ReadMotion(m_commands_);
    if (!motion) return engine::Fail(motion.Error());
    Shake(*picture, motion->w, motion->h, motion->time, nullptr);
    return {};
}

engine::Result<void> UnitAction::UnitScale() {
    engine::Object* picture = Selected();
    if (!picture || !m_commands_.contains("scale")) return {};
    const auto scale = scenario_params::Float(m_commands_, "scale", 1);
    if (!scale) return engine::Fail(scale.Error());
    const auto time = scenario_params::Float(m_commands_, "time", 1);
    if (!time) return engine::Fail(time.Error());
    Scale(*picture, *scale, *time, nullptr);
    return {};
}

engine::Result<void> UnitAction::UnitAlpha() {
    engine::Object* picture = Selected();
    if (!picture) return {};
    const auto alpha = scenario_params::Float(m_commands_, "alpha", 100);
    if (!alpha) return engine::Fail(alpha.Error());
    const auto time = scenario_params::Float(m_commands_, "time", 1);
    if (!time) return engine::Fail(time.Error());
    // Raised only after both numbers have been read: a failure above must not leave the runner
    // waiting for a fade that never started.
    ScenarioUtility::Instance().IsWaitOn = true;
    FadeAlphaCanvasGroup(*picture, *alpha / 100, *time, [self = engine::Ref<UnitAction>(this)] {
        if (self) self->FadeEnd();
    });
    return {};
}

engine::Result<engine::Object*> UnitAction::LoadUnitFile(const std::string& name) {
    engine::Object* parent = ScenarioUtility::Instance().ParentUnit.Get();
    if (!parent) return engine::Fail("the view has no unit layer");
    // The name becomes part of the bundle path, so it is checked before the path is built.
    if (!scenario_params::IsPlainName(name)) return engine::Fail("the unit name \"" + name + "\" is not a plain name");
    const std::string bundle = std::string(ScenarioUtility::UnitPath) + "/Pack_" + name;
    const Avg* view = GetComponent<Avg>();
    if (!view) return engine::Fail("no scenario view to lend " + bundle + " to");
    // The bundle is lent to the view before the sprite is looked up under the bundle's path;
    // either step failing ends the load before an object is made.
    if (auto lent = AssetBundleCache::LendAssetBundle(bundle, *view); !lent) return engine::Fail(lent.Error());
    auto sprite = AssetBundleCache::GetSprite(bundle + PictureFile);
    if (!sprite) return engine::Fail("no picture " + bundle + PictureFile);
    engine::Object& picture = GameUtility::makeChild(*parent, PictureName, GameUtility::COMPONENT_TYPE::IMAGE);
    // Every fade here works on this group: UnitDisplay uses it without a check, and
    // FadeAlphaCanvasGroup does nothing on an object without one.
    picture.AddComponent<engine::CanvasGroup>();
    auto* image = picture.GetComponent<engine::Image>();
    // Copied out first, because the sprite handle is moved into the image on the next line.
    const engine::Rect rect = sprite->rect;
    image->SetSprite(std::move(sprite));
    image->SetRaycastTarget(false);
    if (engine::RectTransform* area = image->Rect()) {
        // Axis 0 is the width and axis 1 the height, which gives the picture the sprite's own
        // size.
        area->SetSizeWithCurrentAnchors(0, rect.width);
        area->SetSizeWithCurrentAnchors(1, rect.height);
    }
    picture.SetLocalPosition({0, 0, 0});
    // With the key rev, whatever its value, the picture is mirrored left to right by a negative x
    // scale.
    picture.SetLocalScale({m_commands_.contains("rev") ? -1.0f : 1.0f, 1, 1});
    return &picture;
}

void UnitAction::UnitRemove(const engine::Ref<engine::Object>& picture) {
    // Entries whose picture has already gone are swept out in the same pass. The picture itself
    // may be gone too by the time a late callback arrives, hence the check before Destroy.
    std::erase_if(m_UnitLists_, [&](const UnitListClass& unit) { return unit.img == picture || !unit.img; });
    if (picture) picture->GetRuntime().Destroy(*picture);
}

void UnitAction::FadeEnd() { ScenarioUtility::Instance().IsWaitOn = false; }

void UnitAction::UnitDestroy() {
    m_commands_.clear();
    // The list is emptied before the first picture is destroyed, so nothing can find a
    // half-destroyed entry in it. End callbacks still under way later find nothing to remove.
    for (const UnitListClass& unit : std::exchange(m_UnitLists_, {}))
        if (engine::Object* picture = unit.img.Get()) picture->GetRuntime().Destroy(*picture);
}

void UnitAction::UnitFadeDestroy(float time) {
    m_commands_.clear();
    // The entries stay listed while they fade, so a show command for the same name is ignored
    // until its picture has gone.
    for (const UnitListClass& unit : m_UnitLists_)
        if (engine::Object* picture = unit.img.Get()) FadeOut(*picture, time, RemoveLater(*picture));
}
