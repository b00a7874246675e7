/*
 * Shows a system message page by page: Create loads the template, looks up its nodes and fills
 * page 1, and NextText then raises the page number and has ShowText look the message up again. An
 * empty page marks the end of the message, and NextText closes the window there. The active state
 * of the cursor object doubles as the flag that says whether the page may be turned.
 */
#include "shell/MessageWindow.h"

#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "shell/MessageWindowInputListener.h"
#include "shell/SystemMessages.h"
#include "shell/TutorialWait.h"
#include "shell/ViewNodeLookup.h"

MessageWindowNodeGroup::MessageWindowNodeGroup(const engine::Object& root)
    : MessageText(FindNodeComponent<engine::Text>(root, "RefMessageWindow/RefMessageText1")),
      NextCursor(root.Find("RefNextCursor")),
      TouchArea(FindNodeComponent<engine::Button>(root, "RefTouchArea")) {}

MessageWindow* MessageWindow::Create(int32_t id, bool black) {
    MessageWindow* window = CreateView<MessageWindow>(BundlePath, black ? BlackTemplate : PlainTemplate);
    if (!window) return nullptr;
    // The nodes have to be looked up before SetupMessage: ShowText skips empty references, so page
    // 1 would stay unwritten without any sign of it.
    window->nodeGroup_ = MessageWindowNodeGroup(window->GetObject());
    window->SetupMessage(id);
    window->GetObject().SetName("MessageWindow");
    window->black_ = black;
    if (black) window->SetBackCoverVisible(false);
    return window;
}

std::optional<InputListenerClass> MessageWindow::InputListenerType() const {
    return InputListenerClass::Of<MessageWindowInputListener>();
}

void MessageWindow::SetupMessage(int32_t id) {
    messageId_ = id;
    page_ = 1;
    ShowText();
}

void MessageWindow::ShowText() {
    // Without a row the window shows nothing and a tap closes it, so that a waiting tutorial goes on.
    const auto row = GetSystemMessages().Find(messageId_);
    const SystemMessageText none;
    const SystemMessageText& message = row ? *row : none;
    const std::string* pages[] = {&message.text1, &message.text2, &message.text3};
    // A page number outside 1 to 3 gives an empty text, which is how NextText learns that a
    // message with three filled pages is over.
    const std::string text = page_ >= 1 && page_ <= 3 ? *pages[page_ - 1] : std::string();
    if (engine::Text* label = nodeGroup_.MessageText.Get()) label->SetText(text);
    if (!row || row->cursorActive != 0) return;
    // A message that is not advanced by touch is closed by whoever opened it.
    if (engine::Object* cursor = nodeGroup_.NextCursor.Get()) cursor->SetActive(false);
    if (engine::Button* touchArea = nodeGroup_.TouchArea.Get()) touchArea->GetObject().SetActive(false);
}

void MessageWindow::NextText() {
    engine::Object* cursor = nodeGroup_.NextCursor.Get();
    if (!cursor || !cursor->ActiveSelf()) return;
    ++page_;
    ShowText();
    const engine::Text* label = nodeGroup_.MessageText.Get();
    // With only text1 and text2 filled, the first call shows page 2; the second sets page 3, finds
    // the label empty and falls through to the closing steps. A missing label ends the message in
    // the same way.
    if (label && !label->GetText().empty()) {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(FeedPageSe);
        return;
    }
    GetTutorialWait().Release();
    Disappear();
}

void MessageWindow::Update() {
    PopupBase::Update();
    // Fitted again on every update, so that the area follows a change of the window's position or
    // of the canvas size.
    if (black_) FitTouchArea();
}

void MessageWindow::FitTouchArea() {
    engine::Button* touchArea = nodeGroup_.TouchArea.Get();
    engine::Object* canvas = GetRuntime().Find("MainCanvas");
    if (!touchArea || !canvas) return;
    auto* area = touchArea->GetObject().GetComponent<engine::RectTransform>();
    auto* canvasRect = canvas->GetComponent<engine::RectTransform>();
    if (!area || !canvasRect) return;
    // Cancels the window's own offset: with the window at (30, -120) the area goes to (-30, 120),
    // back on the origin of the window's parent, provided the window is neither scaled nor
    // rotated.
    touchArea->GetObject().SetLocalPosition(GetObject().LocalPosition() * -1.0f);
    const engine::Vector2 size = canvasRect->Size();
    area->SetSizeWithCurrentAnchors(0, size.x);
    area->SetSizeWithCurrentAnchors(1, size.y);
}

void MessageWindow::OnAfterAppear() {
    PopupBase::OnAfterAppear();
    engine::Object* cursor = nodeGroup_.NextCursor.Get();
    if (!cursor) return;
    engine::TweenSettings settings;
    settings.duration = CursorRiseSeconds;
    settings.ease = engine::Ease::easeInOutSine;
    settings.loop = engine::TweenLoop::PingPong;
    const engine::Vector3 from = cursor->LocalPosition();
    engine::Ref<engine::Object> target = cursor;
    // The cursor swings between its present height and 10 units above it, one second each way. The
    // callback holds a reference and tests it, so a step that runs after the cursor is gone writes
    // nothing.
    GetRuntime().Tweens().Value(*cursor, from, from + engine::Vector3{0, CursorRise, 0}, settings,
                                [target](engine::Vector3 position) {
                                    if (target) target->SetLocalPosition(position);
                                });
}
