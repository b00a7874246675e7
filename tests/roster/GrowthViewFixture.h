#pragma once
// The character growth views on their sample templates at 8 frames a second: the roster registered
// with its ports, the main canvas and the popup roots, a sound service without sheets (each voice
// asked for is logged), one character of the master data with a menu voice row of seven awakening
// lines, and the views' scripts given by the test.

#include "PlayerFixture.h"

#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "content/MasterGameConstant.h"
#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "net/request/ResultScreens.h"
#include "roster/RosterViews.h"
#include "script/TvActionScriptViewPlayers.h"
#include "shell/ViewActionScripts.h"
#include "state/SaveData.h"
#include "state/session/ScriptMenuCharacterVoice.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryEnhancementData.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace roster_test {

struct GrowthViewFixture : script_test::PlayerFixture {
    static constexpr int32_t CharaId = 7;
    static constexpr const char* ResourceId = "c00007";
    /// Each section the views play ends after a quarter of a second (two frames).
    static constexpr const char* QuarterSection = "0 self wait time 0.25\n";

    void SetUp() override {
        PlayerFixture::SetUp();
        for (const char* bundle : {"Download/UiParts/Pack_CharaExtend", "Download/UiParts/Pack_ResultAwakening",
                                   "Download/UiScene/Pack_EnhancementBaseSelect"})
            if (!CopySample(bundle)) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
        MasterData::Reset();
        SaveData::Reset();
        TemporaryData::Reset();
        TemporaryEnhancementData::Reset();
        RegisterRosterViews(test.runtime.Registry());
        SetViewActionScripts(&viewPlayers);
        SetResultScreens(&screens);
        for (const char* script : {"CharaExtend", "CharaAwakening", "ElementAwakening"}) {
            std::string text;
            for (const char* section : {"OK", "CHARA_ADD_OK", "CHARA_SKILL_OK", "CHARA_SKILL_RANK_OK", "OUT"})
                text += std::string("[") + section + "]\n" + QuarterSection;
            Script(script, text);
        }
        engine::Object& adjustment = test.Create("MainAdjustmentCanvas");
        mainCanvas = &test.Create("MainCanvas", &adjustment);
        afterCanvas = &test.Create("AfterCanvasRoot");
        popupRoot = &test.Create("PopupRoot");

        MasterChara::Columns columns;
        columns.id = CharaId;
        columns.max_level = 80;
        columns.hp = 100;
        columns.max_hp = 900;
        columns.attack = 50;
        columns.max_attack = 450;
        columns.defense = 30;
        columns.max_defense = 270;
        MasterData::charaList().insert_or_assign(CharaId, std::make_shared<const MasterChara>(columns));
        // The awakening rates the status after an awakening reads, in percent.
        for (const auto& [name, rate] : {std::pair{"AWAKE_CHARA_BASE_RATE_1", "110"}, std::pair{"AWAKE_CHARA_BASE_RATE_2", "120"},
                                         std::pair{"AWAKE_CHARA_BASE_RATE_3", "130"}})
            MasterData::gameConstant()[name] = std::make_shared<const MasterGameConstant>(name, rate);
        ScriptMenuCharacterVoice::Lists lists;
        for (int entry = 0; entry < 7; ++entry) {
            lists[5].push_back("vo7_aw" + std::to_string(entry));
            lists[6].push_back("words " + std::to_string(entry));
        }
        lists[9] = {"vo7_skill2"};
        lists[10] = {"vo7_g1"};
        lists[11] = {"vo7_g2"};
        lists[12] = {"skill two unlocked"};
        lists[13] = {"first growth"};
        lists[14] = {"second growth"};
        TemporaryData::VoiceMap<ScriptMenuCharacterVoice> rows;
        rows.emplace(ResourceId, std::make_shared<const ScriptMenuCharacterVoice>(ResourceId, lists));
        TemporaryData::SetMenuCharacterVoiceList(std::move(rows));
        sound = &test.Create("SoundManager").AddComponent<SoundManager>();
        test.Step();
    }
    void TearDown() override {
        UnregisterRosterSeams();
        SetResultScreens(nullptr);
        SetViewActionScripts(nullptr);
        TemporaryEnhancementData::Reset();
        TemporaryData::Reset();
        SaveData::Reset();
        MasterData::Reset();
        PlayerFixture::TearDown();
    }

    /// The cues the sound service was asked for since the last call, as "sheet cue".
    std::vector<std::string> Heard() {
        std::vector<std::string> heard;
        static const std::string cueMark = "Cue Not Found: cue name = ";
        for (std::size_t at = logged.find(cueMark, heardFrom_); at != std::string::npos;
             at = logged.find(cueMark, at + 1)) {
            const std::size_t cue = at + cueMark.size();
            const std::size_t comma = logged.find(", acb = ", cue);
            const std::size_t end = logged.find('\n', comma);
            const std::string path = logged.substr(comma + 8, end - comma - 8);
            const std::size_t slash = path.rfind('/') + 1;
            heard.push_back(path.substr(slash, path.find('.', slash) - slash) + " " + logged.substr(cue, comma - cue));
        }
        heardFrom_ = logged.size();
        return heard;
    }
    /// The text of the node at the path below the object; "<none>" when there is no such text.
    static std::string TextAt(const engine::Object& root, const std::string& path) {
        const engine::Object* node = root.Find(path);
        const auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    static bool ShownAt(const engine::Object& root, const std::string& path) {
        const engine::Object* node = root.Find(path);
        return node && node->ActiveInHierarchy();
    }
    /// Clicks the first descendant named "OK".
    static void PressOk(engine::Object& root) {
        engine::Object* ok = root.FindDescendant("OK");
        ASSERT_NE(ok, nullptr);
        auto* button = ok->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr);
        button->OnClick().Raise();
    }
    /// Whether a player of the script's section is under "ActionScriptPlayers" or on the object.
    bool Playing(const engine::Object& self, const std::string& script, const std::string& section) const {
        const std::string name = script + "_" + section;
        for (const engine::Object* root : {static_cast<const engine::Object*>(players), &self})
            for (const engine::Object* child : root->Children())
                if (child->Name() == name) return true;
        return false;
    }

    /// Whether the view's out animation plays the section: its player goes with the view.
    static bool LeavingWith(const engine::Object& view, const std::string& section) {
        const engine::Object* player = view.Find("DisappearAnimation");
        const auto* script = player ? player->GetComponent<TvActionScript>() : nullptr;
        return script && script->CurrentAction() == section;
    }

    struct SceneAnswer final : ResultScreens {
        int32_t ActiveScene() const override { return scene; }
        int32_t scene = SceneTitle;
    };

    TvActionScriptViewPlayers viewPlayers;
    SceneAnswer screens;
    engine::Object* mainCanvas = nullptr;
    engine::Object* afterCanvas = nullptr;
    engine::Object* popupRoot = nullptr;
    SoundManager* sound = nullptr;

private:
    std::size_t heardFrom_ = 0;
};

}  // namespace roster_test
