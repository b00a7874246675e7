#include "battle/hud/GaugeBehaviour.h"

#include "engine/Fields.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/CharaAddiveColorAnimationBehaviour.h"
#include "script/CharaAlphaAnimationBehaviour.h"
#include "script/CharaRepeatFlash.h"
#include "shell/TimeUtil.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float GaugeFrontSpeed = 0.9f;
constexpr float GaugeBackSpeed = 0.15f;
constexpr float GaugeFillUpIncrement = 0.05f;
constexpr float GaugeFadeTime = 0.5f;

}  // namespace

void GaugeBehaviour::SetInStartWait() {
    m_InAnimation_ = true;
    FindMissingImages(true);
}

void GaugeBehaviour::SetInAnimation() {
    m_InAnimation_ = true;
    FindMissingImages(false);
    if (m_Front_) m_Front_->SetFillAmount(0);
    if (m_BackGauge_) m_BackGauge_->SetFillAmount(0);
    StartRootEnumerator(FillUp(), "NoName");
}

void GaugeBehaviour::ReloadAnimation() { StartRootEnumerator(Reload(), "NoName"); }

void GaugeBehaviour::FadeIn() { GetObject().AddComponent<CharaAlphaAnimationBehaviour>().setData(1, GaugeFadeTime, nullptr); }

void GaugeBehaviour::FadeOut() { GetObject().AddComponent<CharaAlphaAnimationBehaviour>().setData(0, GaugeFadeTime, nullptr); }

float GaugeBehaviour::TargetRate() const {
    if (!m_Value_ || !m_ValueMax_) return 1;
    const float value = m_Value_();
    const float max = m_ValueMax_();
    // A maximum of 0 or less would put NaN or a negative fraction into the fill for good.
    if (!(max > 0)) return 0;
    return value / max;
}

void GaugeBehaviour::ReadFields(const engine::FieldReader& fields) {
    fields.Read("Rate", Rate);
    fields.Read("DefaultWaitTime", DefaultWaitTime);
    fields.Read("Offset", Offset);
    fields.Read("FollowTarget", m_FollowTarget_);
    fields.Read("DestroyEndFollow", m_DestroyEndFollow_);
}

void GaugeBehaviour::WriteFields(engine::FieldWriter& fields) const {
    fields.Write("Rate", Rate);
    fields.Write("DefaultWaitTime", DefaultWaitTime);
    fields.Write("Offset", Offset);
    fields.Write("FollowTarget", m_FollowTarget_);
    fields.Write("DestroyEndFollow", m_DestroyEndFollow_);
}

void GaugeBehaviour::TvStart() {
    m_Front_ = engine::Ref<engine::Image>(GetImageAtName(FrontGaugeName, GetObject()));
    m_BackGauge_ = engine::Ref<engine::Image>(GetImageAtName(BackGaugeName, GetObject()));
}

void GaugeBehaviour::TvUpdate() {
    if (!m_InAnimation_) FillUpdate();
}

void GaugeBehaviour::TvDestroy() {
    Target = {};
    m_Front_ = {};
    m_BackGauge_ = {};
    m_ValueMax_ = nullptr;
    m_Value_ = nullptr;
    m_ChangeSprite_ = nullptr;
    m_OnFrontGaugeZero_ = nullptr;
    m_OnBackGaugeZero_ = nullptr;
    m_CheckGaugeZero_ = nullptr;
}

void GaugeBehaviour::OnEnable() { SwitchFrontEffects(true); }

void GaugeBehaviour::OnDisable() { SwitchFrontEffects(false); }

engine::Image* GaugeBehaviour::GetImageAtName(std::string_view vname, const engine::Object& t) {
    for (std::size_t i = 0; i < t.ChildCount(); ++i)
        if (const engine::Object& child = t.Child(i); child.Name() == vname) return child.GetComponent<engine::Image>();
    for (std::size_t i = 0; i < t.ChildCount(); ++i)
        if (engine::Image* image = GetImageAtName(vname, t.Child(i))) return image;
    return nullptr;
}

void GaugeBehaviour::FindMissingImages(bool empty) {
    if (!m_Front_) {
        m_Front_ = engine::Ref<engine::Image>(GetImageAtName(FrontGaugeName, GetObject()));
        if (empty && m_Front_) m_Front_->SetFillAmount(0);
    }
    if (!m_BackGauge_) {
        m_BackGauge_ = engine::Ref<engine::Image>(GetImageAtName(BackGaugeName, GetObject()));
        if (empty && m_BackGauge_) m_BackGauge_->SetFillAmount(0);
    }
}

void GaugeBehaviour::FillUpdate() {
    FindMissingImages(false);

    if (engine::Object* target = Target.Get()) {
        if (m_FollowTarget_) {
            GetObject().SetPosition(target->Position());
            GetObject().SetLocalPosition(GetObject().LocalPosition() + Offset);
        }
    } else if (m_DestroyEndFollow_) {
        GetRuntime().Destroy(GetObject());
        GetRuntime().Destroy(*this);
        return;
    }

    const float rate = TargetRate();
    const float step = TimeUtil::AnimationTimestep();
    if (engine::Image* front = m_Front_.Get()) {
        float speed = Rate * GaugeFrontSpeed;
        if (front->FillAmount() > rate) speed = -speed;
        if (front->FillAmount() != rate) {
            front->SetFillAmount(front->FillAmount() + speed * step);
            if (std::fabs(front->FillAmount() - rate) < std::fabs(speed * step)) front->SetFillAmount(rate);
        }
        if (m_ChangeSprite_)
            if (auto sprite = m_ChangeSprite_(m_PrevRate_, front->FillAmount())) front->SetSprite(std::move(sprite));
        UpdateBackFill(step);
        m_PrevRate_ = front->FillAmount();
    }
    FireZeroCallbacks();
}

void GaugeBehaviour::UpdateBackFill(float step) {
    engine::Image* back = m_BackGauge_.Get();
    if (!back) return;
    const float front = m_Front_->FillAmount();
    const float gap = back->FillAmount() - front;
    if (gap > Rate * GaugeBackSpeed * step) {
        m_Wait_ -= step;
        if (m_Wait_ <= 0) {
            const float trail = Rate * (step * GaugeBackSpeed);
            back->SetFillAmount(back->FillAmount() + (front > back->FillAmount() ? trail : -trail));
        }
    } else {
        m_Wait_ = DefaultWaitTime;
        back->SetFillAmount(front);
    }
}

bool GaugeBehaviour::FireZeroCallbacks() {
    if (m_CheckGaugeZero_ && !m_CheckGaugeZero_()) return true;
    // Each callback is taken out before it runs: it may set a new one, or destroy the gauge.
    engine::Ref<GaugeBehaviour> self(*this);
    if (m_BackGauge_ && m_BackGauge_->FillAmount() <= 0 && m_OnBackGaugeZero_) {
        OnGaugeZeroFunc zero = std::move(m_OnBackGaugeZero_);
        m_OnBackGaugeZero_ = nullptr;
        zero();
        if (!self) return false;
    }
    if (m_Front_ && m_Front_->FillAmount() <= 0 && m_OnFrontGaugeZero_) {
        OnGaugeZeroFunc zero = std::move(m_OnFrontGaugeZero_);
        m_OnFrontGaugeZero_ = nullptr;
        zero();
        if (!self) return false;
    }
    return true;
}

void GaugeBehaviour::SwitchFrontEffects(bool enabled) {
    engine::Image* front = m_Front_.Get();
    if (!front) return;
    if (auto* flash = front->GetObject().GetComponent<CharaRepeatFlash>()) flash->SetEnabled(enabled);
    if (auto* additive = front->GetObject().GetComponent<CharaAddiveColorAnimationBehaviour>()) additive->SetEnabled(enabled);
}

engine::Routine GaugeBehaviour::FillUp() {
    if (m_Front_) m_Front_->SetFillAmount(0);
    if (m_BackGauge_) m_BackGauge_->SetFillAmount(0);
    for (;;) {
        engine::Image* front = m_Front_.Get();
        if (front && front->FillAmount() < 1) {
            front->SetFillAmount(std::min(front->FillAmount() + GaugeFillUpIncrement, 1.0f));
            co_await engine::NextFrame{};
            continue;
        }
        if (m_BackGauge_) m_BackGauge_->SetFillAmount(1);
        // The back fill now stands level with the front, so its hold starts over, as in an update.
        m_Wait_ = DefaultWaitTime;
        m_InAnimation_ = false;
        co_return;
    }
}

engine::Routine GaugeBehaviour::Reload() {
    const float rate = TargetRate();
    while (!m_Front_) co_await engine::NextFrame{};
    m_Front_->SetFillAmount(rate);
    if (m_BackGauge_) m_BackGauge_->SetFillAmount(rate);
}
