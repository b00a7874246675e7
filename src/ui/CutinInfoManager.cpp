/*
 * Runs a queue of banners from Update, one step a frame. While no banner object is alive the front
 * request is shown; otherwise the frame only checks whether the banner has played out, and
 * destroys it if so. The next request waits for a later Update, which finds the reference empty.
 */
#include "ui/CutinInfoManager.h"

#include "content/AssetBundleCache.h"
#include "content/SoundManager.h"
#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"

#include <algorithm>
#include <string>

void CutinInfoManager::RequestCutin(CutinInfoNode node) { m_RequestQueue_.push_back(node); }

bool CutinInfoManager::HoldsCutin(CutinInfoNode node) const {
    // ShowNext takes a request off the queue before showing it, so the current kind has to be
    // compared as well. Between banners the current kind is None, and asking for None then gives
    // true.
    return currentCutinInfo_ == node || std::find(m_RequestQueue_.begin(), m_RequestQueue_.end(), node) != m_RequestQueue_.end();
}

void CutinInfoManager::Update() {
    if (!m_CurrentCutin_) {
        if (!m_RequestQueue_.empty()) ShowNext();
        return;
    }
    if (!CurrentHasEnded()) return;
    GetRuntime().Destroy(*m_CurrentCutin_);
    currentCutinInfo_ = CutinInfoNode::None;
}

void CutinInfoManager::ShowNext() {
    const CutinInfoNode node = m_RequestQueue_.front();
    m_RequestQueue_.pop_front();
    engine::Object* banner = AssetBundleCache::GetInstantiatedTemplate(TemplatePath, &GetObject());
    if (!banner) {
        // Without the template the banner cannot show; the queue goes on with the next one.
        engine::Log(engine::LogLevel::Warning, "information banner: no template " + std::string(TemplatePath));
        currentCutinInfo_ = CutinInfoNode::None;
        return;
    }
    currentCutinInfo_ = node;
    m_CurrentCutin_ = engine::Ref<engine::Object>(banner);
    // HiddenRouteOpen, for example, gives "Ref_Node_pos/Ref_HiddenRouteOpen".
    const std::string path = std::string(NodeParent) + "/Ref_" + std::string(CutinInfoNodeName(node));
    if (engine::Object* shown = banner->Find(path)) shown->SetActive(true);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(Sound);
}

bool CutinInfoManager::CurrentHasEnded() const {
    const auto* animator = m_CurrentCutin_->GetComponent<engine::Animator>();
    if (!animator) return false;
    const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo();
    // A normalized time of 1 means one full play of the state, so both tests are needed: another
    // state may reach 1 while the banner is still on show.
    return state.IsName(OutState) && state.normalizedTime >= 1;
}
