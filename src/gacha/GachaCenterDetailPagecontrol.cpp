/*
 * Builds a row of page dots and passes taps on by polling: a click only stores the dot's number,
 * and popPressedNo hands it out once. Reset must run before SetNo, which finds the dots by their
 * child order.
 */
#include "gacha/GachaCenterDetailPagecontrol.h"

#include "content/AssetBundleCache.h"
#include "engine/Button.h"
#include "engine/Ref.h"
#include "sdk/core/TryParseInt32.h"

#include <string>

void GachaCenterDetailPagecontrol::Reset(int count) {
    // Destroyed at the frame's end, so the old dots leave the list now.
    for (engine::Object* dot : GetObject().Children()) {
        dot->SetParent(nullptr, false);
        GetRuntime().Destroy(*dot);
    }
    // The click handlers hold checked references, since either the control or the dot may be gone
    // when one runs.
    const engine::Ref<GachaCenterDetailPagecontrol> self(this);
    for (int i = 0; i < count; ++i) {
        engine::Object* dot = AssetBundleCache::GetInstantiatedTemplate(DotTemplate, &GetObject());
        if (!dot) return;
        dot->SetName(std::to_string(i));
        engine::Button* button = dot->GetComponent<engine::Button>();
        if (!button) button = dot->GetComponentInChildren<engine::Button>(true);
        // A dot without a button still shows its page; it just cannot be tapped.
        if (!button) continue;
        const engine::Ref<engine::Object> named(dot);
        button->OnClick().Add([self, named] {
            if (!self || !named) return;
            if (const auto no = Tessera::TryParseInt32(named->Name())) self->m_PressedNo = *no;
        });
    }
}

void GachaCenterDetailPagecontrol::SetNo(int no) {
    const auto dots = GetObject().Children();
    for (std::size_t i = 0; i < dots.size(); ++i) {
        // A number outside the row matches no dot, so all of them go dim.
        const bool lit = static_cast<int>(i) == no;
        if (engine::Object* on = dots[i]->Find(OnName)) on->SetActive(lit);
        if (engine::Object* off = dots[i]->Find(OffName)) off->SetActive(!lit);
    }
}

// Taps are not queued: tapping 1 and then 3 before the next call yields 3, then -1.
int GachaCenterDetailPagecontrol::popPressedNo() {
    const int pressed = m_PressedNo;
    m_PressedNo = -1;
    return pressed;
}
