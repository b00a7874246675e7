#pragma once
// The regular login bonus board: today's seven-day sheet with its resting stamps, a timed
// presentation of spotlights and today's stamp, on day 7 the swap to the next sheet, and the four
// messages of the presenting character.

#include "shell/ViewBase.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Object;
}
struct TemporaryLoginBonusReward;

/// Main thread only. A full-screen view under "SceneManager": no input listener, no back key.
class LoginBonus final : public ViewBase {
public:
    using CloseAction = std::function<void()>;

    static constexpr const char* BundlePath = "Download/UiScene/Pack_LoginBonus";
    static constexpr const char* TemplatePath = "LoginBonus.prefab";
    static constexpr const char* StampPath = "Download/UiScene/Pack_LoginBonus/Stamp.prefab";
    static constexpr const char* StampStayPath = "Download/UiScene/Pack_LoginBonus/Stamp_Stay.prefab";
    static constexpr const char* SpotlightPath = "Download/UiScene/Pack_LoginBonus/Spotlight.prefab";
    static constexpr const char* Spotlight1Day7Path = "Download/UiScene/Pack_LoginBonus/Spotlight/spotlight_1_day7.png";
    static constexpr const char* Spotlight2Day7Path = "Download/UiScene/Pack_LoginBonus/Spotlight/spotlight_2_day7.png";
    static constexpr const char* EffectBundlePath = "download/Prefabs/Pack_pic0003_EnvEffect";
    static constexpr const char* EffectPath = "download/Prefabs/Pack_pic0003_EnvEffect/pic0003_EnvEffect.prefab";

    /// The board view named "LoginBonus" under "SceneManager" (a scene root without it), active, at
    /// local position 0 and scale 1; nullptr (logged) when the template cannot be loaded.
    static LoginBonus* Create();
    /// Fills both sheets from the tables and SaveData::LoginBonus and wires Skip and the background.
    /// A sheet without rewards runs the close action; a table or period date that cannot be read goes
    /// to LoginBonusManager::TableFailure instead (the close action without a manager); either way the
    /// board is destroyed at once. Called once, right after Create.
    void Init(CloseAction closeAction);
    /// Closes at once: the presentation stops, the board disappears and the close action runs.
    void Skip(const CloseAction& closeAction);
    /// Skip once the presentation has ended; nothing before.
    void Next(const CloseAction& closeAction);
    /// The spotlight on the day's cell of the current sheet; nullptr when it cannot be made.
    engine::Object* StartSpotlight(int32_t day);
    /// The stamp on the reward slot.
    void StartStamp(engine::Object& slot);
    /// The name of what the reward gives, by its type; empty for an unknown type or id.
    static std::string GetName(const TemporaryLoginBonusReward& reward);

    /// The offset of a spotlight from the cell it lights.
    static constexpr float SpotlightOffsetX = 212;
    static constexpr float SpotlightOffsetY = -261;

    std::string text1;
    std::string text2;
    std::string text3;
    std::string text4;
    bool IsEnd() const { return isEnd; }

    void ReadFields(const engine::FieldReader& fields) override;
    void WriteFields(engine::FieldWriter& fields) const override;

protected:
    void Start() override;
    /// After the view's routines: "chara" and then "message_window" are moved to the end of the
    /// board's children, so that they are drawn above spotlights and stamps.
    void Update() override;

private:
    engine::Routine Step();
    /// The object at the path below the board; nullptr (logged) when the template lacks it.
    engine::Object* Node(const std::string& path) const;
    void SetMessage(const std::string& message);
    /// Row i of the rewards into slot i of the sheet ("BoardAction" or "BoardActionNext"): up to six
    /// day cells and the two day-7 slots; slots without a row stay empty.
    void FillSheet(const std::string& sheet, const std::vector<TemporaryLoginBonusReward>& rewards, bool log);
    void FillSlot(const std::string& slotPath, const std::string& namePath, const TemporaryLoginBonusReward& reward);
    void SetSheetsToOut(bool toOut);
    /// Ends the board during Init: the close action, the object destroyed at once.
    void Abandon(const CloseAction& closeAction);
    /// Abandon after a table fault: the manager's table failure in place of the close action.
    void Fail(const std::string& message, const CloseAction& closeAction);

    engine::Ref<engine::Object> text;
    engine::Ref<engine::Object> chara_;
    engine::Ref<engine::Object> messageWindow_;
    bool isEnd = false;
    bool closed_ = false;
    Enumerator step_;
};
