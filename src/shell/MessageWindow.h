#pragma once
// The popup in which the tutorial talks to the player: up to three pages of a system message, a
// blinking next-page cursor and a touch area that turns the page.

#include "engine/Ref.h"
#include "shell/PopupBase.h"

#include <cstdint>

namespace engine {
class Button;
class Text;
}  // namespace engine

struct MessageWindowNodeGroup {
    MessageWindowNodeGroup() = default;
    explicit MessageWindowNodeGroup(const engine::Object& root);

    engine::Ref<engine::Text> MessageText;   ///< "RefMessageWindow/RefMessageText1"
    engine::Ref<engine::Object> NextCursor;  ///< "RefNextCursor"
    engine::Ref<engine::Button> TouchArea;   ///< "RefTouchArea"
};

/// The black form has no back cover, and its touch area covers the whole main canvas.
class MessageWindow final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_MessageWindow";
    static constexpr const char* PlainTemplate = "MessageWindow.prefab";
    static constexpr const char* BlackTemplate = "MessageWindowBlack.prefab";
    static constexpr const char* FeedPageSe = "se_cmn_feedPage";
    /// Units the cursor rises, and the seconds it takes.
    static constexpr float CursorRise = 10;
    static constexpr float CursorRiseSeconds = 1;

    /// On page 1 under the popup root; the caller then calls Appear. nullptr (logged) when the
    /// template cannot be loaded.
    static MessageWindow* Create(int32_t id, bool black);
    /// Shows the message from page 1.
    void SetupMessage(int32_t id);
    /// Turns the page; after the last page releases the tutorial's wait and closes the window.
    /// Nothing while the cursor is hidden.
    void NextText();
    const MessageWindowNodeGroup& NodeGroup() const { return nodeGroup_; }
    int32_t MessageId() const { return messageId_; }
    int32_t Page() const { return page_; }

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void Update() override;
    void OnAfterAppear() override;

private:
    void ShowText();
    void FitTouchArea();

    MessageWindowNodeGroup nodeGroup_;
    int32_t messageId_ = 0;
    int32_t page_ = 1;
    bool black_ = false;
};
