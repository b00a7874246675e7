/*
 * Builds a page dot from its template and flips it between two forms by switching one node on and
 * the other off.
 */
#include "settings/tutorial/TutorialPager.h"

TutorialPagerNodeGroup::TutorialPagerNodeGroup(const engine::Object& root)
    : PagerOn(root.Find("Ref_Pager_On")), PagerOff(root.Find("Ref_Pager_Off")) {}

TutorialPager* TutorialPager::Create(engine::Object* parent) {
    TutorialPager* pager = CreateView<TutorialPager>(BundlePath, TemplatePath, parent);
    if (!pager) return nullptr;
    pager->m_NodeGroup = TutorialPagerNodeGroup(pager->GetObject());
    // Needs the nodes bound above, or nothing would be switched.
    pager->SetPagerActive(false);
    return pager;
}

void TutorialPager::SetPagerActive(bool active) {
    if (engine::Object* on = m_NodeGroup.PagerOn.Get()) on->SetActive(active);
    if (engine::Object* off = m_NodeGroup.PagerOff.Get()) off->SetActive(!active);
}

// Read from the lit node itself; without that node the answer is false.
bool TutorialPager::PagerActive() const {
    const engine::Object* on = m_NodeGroup.PagerOn.Get();
    return on && on->ActiveSelf();
}
