#pragma once
// One page dot of the function-description popup: lit for the page on show, dark for the others.

#include "engine/Ref.h"
#include "shell/ViewBase.h"

struct TutorialPagerNodeGroup {
    TutorialPagerNodeGroup() = default;
    explicit TutorialPagerNodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> PagerOn;   ///< "Ref_Pager_On"
    engine::Ref<engine::Object> PagerOff;  ///< "Ref_Pager_Off"
};

class TutorialPager final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_PagerPopUp";
    static constexpr const char* TemplatePath = "PagerPopUp_Pager.prefab";

    /// A dark dot under parent; nullptr (logged) when the template cannot be had.
    static TutorialPager* Create(engine::Object* parent = nullptr);
    void SetPagerActive(bool active);
    /// Whether the lit form shows.
    bool PagerActive() const;
    const TutorialPagerNodeGroup& NodeGroup() const { return m_NodeGroup; }

private:
    TutorialPagerNodeGroup m_NodeGroup;
};
