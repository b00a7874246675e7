#pragma once
// The base of every popup: it lives under one of the two popup roots, shares one dark back cover
// that sits right behind the topmost popup asking for it, plays the common popup animations, and
// answers whether it is the topmost popup.

#include "shell/ViewBase.h"

#include <vector>

class PopupBase : public ViewBase {
public:
    static constexpr const char* ParentNodePath = "SystemCanvas/PopupRoot";
    static constexpr const char* ErrorParentNodePath = "SystemCanvas/ErrorPopupRoot";
    static constexpr const char* BackCoverName = "BlackBoard";
    /// The cover's template, in a resident bundle.
    static constexpr const char* BackCoverBundle = "Download/UiScene/Pack_Common";
    static constexpr const char* BackCoverTemplate = "BlackBoard.prefab";

    /// Looked up on every read; nullptr when the base scene lacks it.
    static engine::Object* ParentNode();
    static engine::Object* ErrorParentNode();

    bool BackCoverVisible() const { return backCoverVisible_; }
    void SetBackCoverVisible(bool visible);
    /// Moves the popup above everything else, for good.
    void MoveToErrorParentNode();
    /// Disappear (or DisappearImmediately) on every active view under the popup root, depth first.
    /// The error root is left alone.
    static void CloseAll();
    static void CloseAllImmediately();
    /// Whether this is the last popup under the error root when that holds one, else under the
    /// popup root.
    bool IsNeareset() const;

    /// Rebuilds the back cover behind the topmost popup that wants it (the error root's first).
    static void UpdateBg();

    std::string InAnimationFileName() const override { return "CommonPopupIn"; }
    std::string InAnimationTag() const override { return "IN"; }
    std::string OutAnimationFileName() const override { return "CommonPopupOut"; }
    std::string OutAnimationTag() const override { return "OUT"; }

protected:
    /// The view's set-up, then under the popup root as its last child, then the cover.
    void SetUp() override;
    /// The cover is rebuilt from the popups that remain, then the view's destruction step.
    void OnDestroy() override;

private:
    static std::vector<PopupBase*> PopupsUnder(engine::Object* root);

    bool backCoverVisible_ = true;
};
