#pragma once
// The way into the treasure hunt from the gacha screen: the button, and the popup that asks the server
// for the player's steps and hosts the reward road page.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "shell/InputListener.h"
#include "shell/PopupBase.h"

#include <cstdint>

class CommonPopup;
class NetworkIndicator;
class TreasureHuntPage;

/// On the gacha screen's template: its first button opens the treasure-hunt popup.
class TreasureHuntButton final : public engine::Component {
public:
    void OnClickTrasureHuntButton();
    /// The no-campaign answer's end: the button goes with its object.
    void TreasureHuntPriodError();

protected:
    void Start() override;
};

struct TreasureHuntPopUp_NodeGroup {
    TreasureHuntPopUp_NodeGroup() = default;
    explicit TreasureHuntPopUp_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> CloseButton;   ///< "Ref_PopFrame/Ref_CloseButton"
    engine::Ref<engine::Object> PagePosition;  ///< "Ref_PopFrame/Ref_PagePosition": the road page's parent
};

class TreasureHuntPopUp final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_TreasureHunt";
    static constexpr const char* TemplatePath = "TreasureHunt.prefab";
    static constexpr const char* InfoPath = "treasure/getTreasureInfo";

    /// Not yet appeared; the request goes once the appear sequence has ended. nullptr (logged) without
    /// its template.
    static TreasureHuntPopUp* Create();

    /// Sends "treasure/getTreasureInfo" through the blocking request popup; other codes than success
    /// keep their standard reactions.
    void GetTreasuteHuntReward();
    /// A campaign: the road page with its steps, the gacha's pages stopped. None: the popup goes and
    /// the no-campaign message opens.
    void Success(NetworkIndicator& indicator);
    /// The no-campaign message's OK: it closes and the treasure-hunt button goes.
    static void TreasureEroor(CommonPopup& message);

    int moveNum = 0;
    int getItemNum = 0;
    const TreasureHuntPopUp_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    /// The road page once the answer came; nullptr before and without a campaign.
    TreasureHuntPage* Page() const;

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void SetUp() override;
    void OnAfterAppear() override;
    void OnAfterDisappear() override;

private:
    TreasureHuntPopUp_NodeGroup m_NodeGroup;
    engine::Ref<TreasureHuntPage> page_;
    bool asked_ = false;
    // Kept as the popup carries them; nothing reads them.
    [[maybe_unused]] int count = 10;
    [[maybe_unused]] int moveCount = 0;
};

/// The close button closes the popup; so does the back key while it is the topmost popup.
class TreasureHuntPopUp_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
