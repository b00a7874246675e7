#pragma once
// Action-script players on a frame-stepped runtime at 8 frames a second (so that script times fall on
// frames exactly): the line cache, the character manager with the built-in templates, the scheduler,
// "ActionScriptPlayers", and command sets and a field that record what they are asked.

#include "MotionFixture.h"

#include "engine/Asset.h"
#include "script/ActionScriptCommandSet.h"
#include "script/BattleEnemyPort.h"
#include "script/BattleFieldPort.h"
#include "script/BattlePartyPort.h"
#include "script/CharacterManager.h"
#include "script/TimeEvent.h"
#include "script/TimeEventController.h"
#include "script/TimeSequenceData.h"
#include "script/TvActionScript.h"
#include "script/TvActionScriptResource.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace script_test {

/// Words of the boss set whose events record their first parameters when they play.
class RecordingBossSet final : public BossCommandSet {
public:
    std::shared_ptr<TimeEvent> SetEventData(int32_t code, const std::shared_ptr<const TimeSequenceData>& line) override {
        bound.push_back(code);
        auto event = CreateTimeEvent(line->CommandName(), line->Time());
        if (event) event->SetEvent([this, param = line->MainParam0()] { played.push_back(param); });
        return event;
    }
    std::vector<int32_t> bound;
    std::vector<std::string> played;
};

class RecordingTutorialSet final : public TutorialCommandSet {
public:
    std::shared_ptr<TimeEvent> SetEventData(int32_t code, const std::shared_ptr<const TimeSequenceData>& line) override {
        bound.push_back(code);
        return TutorialCommandSet::SetEventData(code, line);
    }
    std::vector<int32_t> bound;
};

/// Objects named in paused carry a pause behaviour in that state; CharacterPause is recorded.
struct PlayerFixtureField final : BattleFieldPort {
    std::optional<bool> IsPause(const engine::Object& object) const override {
        const auto found = paused.find(object.Name());
        if (found == paused.end()) return std::nullopt;
        return found->second;
    }
    void CharacterPause(engine::Object& object, bool pause) override {
        told.push_back(object.Name());
        paused[object.Name()] = pause;
    }
    std::map<std::string, bool> paused;
    std::vector<std::string> told;
};

/// Canvases named in worlds carry a background world switcher (true: the normal world); centres are
/// kept and the switches recorded in told.
struct WorldSwitchField : BattleFieldPort {
    std::optional<bool> IsBgWorldNormal(const engine::Object& canvas) const override {
        const auto found = worlds.find(canvas.Name());
        if (found == worlds.end()) return std::nullopt;
        return found->second;
    }
    bool AddBgWorldSwitcher(engine::Object& canvas) override {
        worlds.try_emplace(canvas.Name(), true);
        return true;
    }
    void SetBgWorldCenter(engine::Object& canvas, engine::Vector2 center) override { centers[canvas.Name()] = center; }
    void StartBGNormalToShadowWorld(engine::Object& canvas) override {
        told.push_back("shadow " + canvas.Name());
        worlds[canvas.Name()] = false;
    }
    void StartBGShadowWorldToNormal(engine::Object& canvas) override {
        told.push_back("normal " + canvas.Name());
        worlds[canvas.Name()] = true;
    }
    std::map<std::string, bool> worlds;
    std::map<std::string, engine::Vector2> centers;
    std::vector<std::string> told;
};

struct PlayerFixture : MotionFixture {
    void SetUp() override {
        MotionFixture::SetUp();
        TvActionScript::Reset();
        test.runtime.SetTargetFrameRate(FramesPerSecond);
        CopyBuiltinTemplates();
        scripts = &test.Create("TvActionScriptResource").AddComponent<TvActionScriptResource>();
        test.Create("CharacterManager").AddComponent<CharacterManager>();
        players = &test.Create(std::string(TvActionScript::PlayersRootName));
        scheduler = TimeEventController::getInstance();
    }
    void TearDown() override {
        SetBattleEnemyPort(nullptr);
        SetBattlePartyPort(nullptr);
        SetBattleFieldPort(nullptr);
        TvActionScript::Reset();
        MotionFixture::TearDown();
    }

    /// The battle's ports for this test; TearDown puts the defaults back.
    static void UsePorts(BattleFieldPort& field, BattlePartyPort& party, BattleEnemyPort& enemies) {
        SetBattleFieldPort(&field);
        SetBattlePartyPort(&party);
        SetBattleEnemyPort(&enemies);
    }
    /// The script text under the name in the line cache.
    void Script(const std::string& name, std::string text) const {
        engine::TextAsset asset;
        asset.bytes = std::move(text);
        scripts->Load(name, &asset);
    }
    /// A player on an object of its own, set up with the text as the script "Test".
    TvActionScript& Player(std::string text, engine::Object* self = nullptr, const std::string& objectName = "Player") {
        Script("Test", std::move(text));
        TvActionScript& player = test.Create(objectName).AddComponent<TvActionScript>();
        player.Setup("Test", self);
        return player;
    }
    /// Steps frames until the player's clock has reached the time.
    void StepTo(const TvActionScript& player, float clock) {
        while (player.Clock() < clock) test.Step();
    }
    /// A player of section "A" with the lines on an object "Player" that prepare readies before the
    /// player is added; the subject is registered under its name once the section has started, and
    /// the section's time-0 lines have played.
    TvActionScript& PlaySection(const std::string& lines, engine::Object* subject = nullptr,
                                const std::function<void(engine::Object&)>& prepare = {},
                                const std::string& subjectName = "obj") {
        Script("Test", "[A]\n" + lines);
        engine::Object& own = test.Create("Player");
        if (prepare) prepare(own);
        TvActionScript& player = own.AddComponent<TvActionScript>();
        player.Setup("Test", nullptr);
        player.LoadAction("A");
        if (subject) player.AddObject(subjectName, *subject);
        test.Step();
        return player;
    }
    static bool Played(const TvActionScript& player, std::size_t line) { return player.SequenceData().at(line)->IsPlayed(); }

    static constexpr int FramesPerSecond = 8;
    TvActionScriptResource* scripts = nullptr;
    engine::Object* players = nullptr;
    TimeEventController* scheduler = nullptr;
};

}  // namespace script_test
