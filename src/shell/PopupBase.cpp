/*
 * Keeps popups under two scene roots and rebuilds their shared cover when a popup is set up, is
 * destroyed, moves to the error root or changes its wish for a cover. UpdateBg keeps no record of
 * the cover: it finds old ones by name, picks the last popup that wants one and places a new cover
 * at that popup's sibling index. The order of the objects thus decides both where the cover goes
 * and which popup counts as topmost.
 */
#include "shell/PopupBase.h"

#include "content/AssetBundleCache.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "shell/PopupSurroundings.h"

namespace {

engine::Object* FindInCurrentRuntime(const char* path) {
    engine::Runtime* runtime = engine::Runtime::Current();
    return runtime ? runtime->Find(path) : nullptr;
}

PopupBase* LastWantingCover(const std::vector<PopupBase*>& popups) {
    for (auto popup = popups.rbegin(); popup != popups.rend(); ++popup)
        if ((*popup)->BackCoverVisible()) return *popup;
    return nullptr;
}

/// Takes the active covers out at once; the objects go at the end of the frame.
void RemoveCovers(engine::Object* root) {
    if (!root) return;
    for (engine::Object* child : root->Children())
        if (child->Name() == PopupBase::BackCoverName && child->ActiveSelf()) {
            child->SetActive(false);
            root->GetRuntime().Destroy(*child);
        }
}

// Holds references, not pointers: closing one view may destroy another in the list, and the
// closing loops then skip the emptied entry.
std::vector<engine::Ref<ViewBase>> ViewsUnderPopupRoot() {
    std::vector<engine::Ref<ViewBase>> views;
    if (engine::Object* root = PopupBase::ParentNode())
        for (ViewBase* view : root->GetComponentsInChildren<ViewBase>()) views.emplace_back(view);
    return views;
}

}  // namespace

engine::Object* PopupBase::ParentNode() { return FindInCurrentRuntime(ParentNodePath); }

engine::Object* PopupBase::ErrorParentNode() { return FindInCurrentRuntime(ErrorParentNodePath); }

std::vector<PopupBase*> PopupBase::PopupsUnder(engine::Object* root) {
    return root ? root->GetComponentsInChildren<PopupBase>() : std::vector<PopupBase*>{};
}

void PopupBase::SetUp() {
    ViewBase::SetUp();
    // The popup has to be under the root before UpdateBg runs, which looks for candidates only
    // beneath the two roots.
    if (engine::Object* root = ParentNode()) GetObject().SetParent(root, false);
    UpdateBg();
}

void PopupBase::OnDestroy() {
    if (ParentNode()) UpdateBg();
    ViewBase::OnDestroy();
}

void PopupBase::SetBackCoverVisible(bool visible) {
    backCoverVisible_ = visible;
    UpdateBg();
}

void PopupBase::MoveToErrorParentNode() {
    if (engine::Object* root = ErrorParentNode()) GetObject().SetParent(root, false);
    UpdateBg();
}

void PopupBase::UpdateBg() {
    engine::Object* popupRoot = ParentNode();
    engine::Object* errorRoot = ErrorParentNode();
    RemoveCovers(popupRoot);
    RemoveCovers(errorRoot);

    PopupBase* chosen = LastWantingCover(PopupsUnder(errorRoot));
    if (!chosen) chosen = LastWantingCover(PopupsUnder(popupRoot));
    if (!chosen) return;

    if (auto loaded = AssetBundleCache::LoadAssetBundle(BackCoverBundle); !loaded) {
        engine::Log(engine::LogLevel::Error, "popup back cover: " + loaded.Error());
        return;
    }
    // Popups are found at any depth, so the parent need not be the root; the cover must be a
    // sibling of the chosen popup to lie right behind it.
    engine::Object& parent = *chosen->GetObject().Parent();
    const int index = chosen->GetObject().SiblingIndex();
    engine::Object* board =
        AssetBundleCache::GetInstantiatedTemplate(std::string(BackCoverBundle) + "/" + BackCoverTemplate, &parent);
    if (!board) {
        engine::Log(engine::LogLevel::Error, "popup back cover: no template");
        return;
    }
    board->SetName(BackCoverName);
    // With popups A and B at indexes 0 and 1 and B chosen, the cover takes index 1 and pushes B to
    // 2, which leaves it above A and below B.
    board->SetSiblingIndex(index);
    // In battle the cover still exists but is fully transparent (alpha 0), unless an event-quest
    // result popup is open.
    if (GetPopupSurroundings().InBattleScene() && !GetPopupSurroundings().EventQuestResultOpen())
        if (auto* image = board->GetComponent<engine::Image>()) image->SetColor({0, 0, 0, 0});
}

void PopupBase::CloseAll() {
    for (const auto& view : ViewsUnderPopupRoot())
        if (view) view->Disappear();
}

void PopupBase::CloseAllImmediately() {
    for (const auto& view : ViewsUnderPopupRoot())
        if (view) view->DisappearImmediately();
}

bool PopupBase::IsNeareset() const {
    engine::Object* errorRoot = ErrorParentNode();
    const auto errorPopups = PopupsUnder(errorRoot);
    const auto popups = errorPopups.empty() ? PopupsUnder(ParentNode()) : errorPopups;
    return !popups.empty() && popups.back() == this;
}
