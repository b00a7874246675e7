/*
 * Supplies the derived views with an animation check, a background and a close step that runs the
 * end action before the view disappears.
 */
#include "content/download/DownloadOpeningView.h"

#include "content/AssetBundleCache.h"
#include "engine/Animator.h"
#include "engine/CanvasGroup.h"
#include "engine/Runtime.h"

bool DownloadOpeningView::AnimationPlayedThrough() const {
    const engine::Animator* animator = GetObject().GetComponent<engine::Animator>();
    return !animator || animator->GetCurrentAnimatorStateInfo().normalizedTime >= 1;
}

void DownloadOpeningView::Prepare(const std::string& bundlePath, std::function<void()> endAction) {
    if (!GetObject().GetComponent<engine::CanvasGroup>()) GetObject().AddComponent<engine::CanvasGroup>();
    m_EndAction = std::move(endAction);
    engine::Object* parent = GetRuntime().Find(BackParentName);
    back_ = AssetBundleCache::GetInstantiatedTemplate(bundlePath + "/" + BackTemplate, parent);
}

void DownloadOpeningView::Close() {
    if (m_EndAction) {
        // The action is moved out and the member cleared before the call, so a nested Close cannot
        // run it again.
        const std::function<void()> action = std::move(m_EndAction);
        m_EndAction = nullptr;
        action();
    }
    Disappear();
}

void DownloadOpeningView::OnDestroy() {
    // The background hangs under another parent, so destroying the view would not remove it.
    if (engine::Object* back = back_.Get()) GetRuntime().Destroy(*back);
    ViewBase::OnDestroy();
}
