#pragma once
// The detail popups over the thumbnails' set-up (the packed sample bundles and master set, the resident
// bundles, the shared thumbnail set, the log): the scripts' and the roster's view types (the roster's
// seams registered as at start-up), the character manager, a sound service over silent middleware with
// the session's menu voices, and owned records made from server rows.

#include "ThumbnailFixture.h"
#include "content/SoundManager.h"
#include "content/SoundPlayer.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "net/RosterRecords.h"
#include "platform/Audio.h"
#include "roster/RosterViews.h"
#include "script/CharaMotionSpriteResouces.h"
#include "script/CharacterManager.h"
#include "script/ScriptComponents.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/possession/SaveParty.h"
#include "state/session/MenuCharacterVoiceTable.h"
#include "state/session/TemporaryData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace roster_testing {

// Rows of the sample master set; each test says what it uses of them.
constexpr int32_t Swordsman = 10001;  // skill 2 from level 20; two common voices
constexpr int32_t Archer = 10002;     // three common voices
constexpr int32_t Hero = 10013;       // Fire, defence type, long range
constexpr int32_t Rider = 10015;      // a test leaves only empty names in its menu voice row
constexpr int32_t FlameStone = 20001;
constexpr int32_t Sword = 30001;      // weapon, attack type, max level 40, skill levels to 5
constexpr int32_t Cloak = 30003;      // body, defence type
constexpr int32_t ExperienceOrb = 30009;  // hidden material without skill levels, max level 1

/// An owned character from a server row, its status computed, in the user's list.
inline std::shared_ptr<SaveCharacter> OwnCharacter(int32_t id, int32_t charaId, int32_t level, int32_t exp = 0,
                                                   int32_t awakeningCount = 1) {
    net::wire::UserCharacter row;
    row.id = std::to_string(id);
    row.chara_id = std::to_string(charaId);
    row.level = std::to_string(level);
    row.experience = std::to_string(exp);
    row.awakening_cnt = std::to_string(awakeningCount);
    auto character = std::make_shared<SaveCharacter>(row);
    SaveData::CharacterList().push_back(character);
    return character;
}
inline std::shared_ptr<SaveEquipment> OwnPiece(int32_t id, int32_t equipmentId, int32_t level, int32_t exp = 0,
                                               bool locked = false) {
    net::wire::UserEquipment row;
    row.id = std::to_string(id);
    row.equipment_id = std::to_string(equipmentId);
    row.level = std::to_string(level);
    row.experience = std::to_string(exp);
    row.skill_passive_level = "2";
    row.locked = locked ? "1" : "0";
    auto piece = std::make_shared<SaveEquipment>(row);
    SaveData::EquipmentList().push_back(piece);
    return piece;
}
inline std::shared_ptr<SaveElementStone> OwnStone(int32_t id, int32_t stoneId, int32_t grade, int32_t skillLevel = 3) {
    auto stone = std::make_shared<SaveElementStone>(stoneId, grade, skillLevel);
    stone->id = id;
    SaveData::ElementStoneList().push_back(stone);
    return stone;
}

inline bool Active(const engine::Ref<engine::Object>& node) { return node && node->ActiveSelf(); }
template <typename T>
bool Active(const engine::Ref<T>& component) {
    return component && component->GetObject().ActiveSelf();
}
inline std::string TextOf(const engine::Ref<engine::Object>& node) {
    const auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
    return text ? text->GetText() : std::string("<no text>");
}
inline float FillOf(const engine::Ref<engine::Object>& node) {
    const auto* image = node ? node->GetComponent<engine::Image>() : nullptr;
    return image ? image->FillAmount() : -1;
}
/// The keys of the icons shown.
template <typename Set>
std::vector<typename Set::key_type> ShownIcons(const Set& icons) {
    std::vector<typename Set::key_type> shown;
    for (const auto& [key, node] : icons)
        if (Active(node)) shown.push_back(key);
    return shown;
}

/// The thumbnails' set-up, with the roster's detail popups registered in place of the recorded ones.
class DetailPopupTest : public thum_testing::ThumbnailTest {
protected:
    void SetUp() override {
        ThumbnailTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        TemporaryData::Reset();
        const auto voices = TemporaryData::CreateMenuCharacterVoiceList();
        ASSERT_TRUE(voices.Ok()) << voices.Error();
        MenuCharacterVoiceTable::Register();
        engine::ComponentRegistry& registry = test.runtime.Registry();
        RegisterScriptComponents(registry);
        RegisterRosterViews(registry);
        test.Create("CharaMotionSpriteResouces").AddComponent<CharaMotionSpriteResouces>();
        test.Create("CharacterManager").AddComponent<CharacterManager>();
        audio_ = std::make_shared<platform::Audio>();
        audio_->UpdateWith(test.runtime);
        SoundManager::UseAudio(audio_);
        test.Create("SoundManager").AddComponent<SoundManager>();
        test.Step();
    }
    void TearDown() override {
        UnregisterRosterSeams();
        SetMenuVoiceTable(nullptr);
        SoundManager::UseAudio(nullptr);
        TemporaryData::Reset();
        ThumbnailTest::TearDown();
    }

    /// Appears and steps until the in-animation has ended and the listener is attached.
    template <typename View>
    View& Shown(View* view) {
        View& shown = Made(view);
        if (!view) return shown;
        shown.Appear();
        for (int frame = 0; frame < 60 && shown.IsRunningAppearEnumeartor(); ++frame) test.Step();
        test.Step();
        return shown;
    }
    static void Click(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        button->OnClick().Raise();
    }
    void PressBack() {
        pointer->Source().KeyPress(engine::KeyCode::Escape);
        test.Step();
    }
    /// Steps until the popup's object is gone.
    template <typename View>
    bool StepUntilGone(const engine::Ref<View>& view, int frames = 60) {
        for (int frame = 0; frame < frames && view; ++frame) test.Step();
        return !view;
    }
    /// The views of the type under the popup root.
    template <typename View>
    std::vector<View*> PopupsOf() {
        return PopupRoot().GetComponentsInChildren<View>(true);
    }

    /// The cues the voice players play now, among the names given.
    static std::vector<std::string> PlayingVoices(const std::vector<std::string>& cues) {
        std::vector<std::string> playing;
        const SoundManager* sound = SoundManager::Instance();
        for (int key = 1; sound && key <= 32; ++key)
            if (const SoundPlayer* player = sound->VoicePlayer(key))
                for (const std::string& cue : cues)
                    if (player->IsPlaying(cue)) playing.push_back(cue);
        return playing;
    }

private:
    std::shared_ptr<platform::Audio> audio_;
};

}  // namespace roster_testing
