// Boss word lines someone wrote, played on a boss with two parts, its three lane objects and an action
// under way that heals, revives its part and summons: each input line is "word subject p0 p1 p2 p3 p4"
// (a word that is no boss word picks one by its length). A line that does not read logs and does
// nothing; nothing may crash.

#include "battle/BattleComponents.h"
#include "battle/enemies/BossActioinScript.h"
#include "battle/enemies/BossActionNormal.h"
#include "battle/enemies/BossData.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "content/EffectType.h"
#include "content/MasterBossAction.h"
#include "content/MasterBossOriginalSkillActive.h"
#include "content/MasterBossParts.h"
#include "content/MasterBossSkillActive.h"
#include "content/MasterData.h"
#include "engine/Clock.h"
#include "engine/EngineComponents.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "script/ActionScriptWords.h"
#include "script/ScriptComponents.h"
#include "script/TimeSequenceData.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int32_t BossWordBossId = 900;
// Parts, action and monster base all carry this one label, which ties the rows to the boss.
constexpr const char* BossWordAi = "boss_word";
// The limit is compared with the line id, so lines skipped for having too few fields do not count
// towards it.
constexpr std::size_t BossWordMaxLines = 64;
constexpr int32_t BossWordSkill = 90;
/// The action's target: the parts, so that its recovery heals the lanes but its own part's.
constexpr int32_t BossWordAtParts = 10;

// Rebuilds the tables from nothing for each input, so that rows do not pile up and every run
// starts from the same boss. It has to run before the boss is created.
void BossWordRows() {
    MasterData::battleBossParts().clear();
    MasterData::battleBossAction().clear();
    // The id comes from the list size before the push, so arm_r gets id 1 in lane 1 and arm_l id 2
    // in lane 3.
    for (const auto& [label, lane] : {std::pair{"arm_r", 1}, std::pair{"arm_l", 3}})
        MasterData::battleBossParts().push_back(std::make_shared<const MasterBossParts>(
            static_cast<int32_t>(MasterData::battleBossParts().size()) + 1, BossWordAi, label, 0, "", "", "", "", lane, 10,
            1, 0, 100, 0, -1, 12.0f, -1));
    // The action heals, revives its part and summons, so that those words reach their bodies.
    MasterData::bossOriginalSkillActive().clear();
    MasterData::bossSkillActive().clear();
    // The braces zero the slots, so those after the three filled below stay 0.
    MasterOriginalSkillContents::Contents contents{};
    const EffectType effects[] = {EffectType::RECOVER, EffectType::REVIVAL, EffectType::REINFORCE_ENEMY_ID};
    for (std::size_t i = 0; i < std::size(effects); ++i) {
        // Skill 90 gives the ids 900, 901 and 902. Each id is both the slot's value and the key of
        // its row, which links the skill to its effects.
        contents[i] = BossWordSkill * 10 + static_cast<int32_t>(i);
        MasterData::bossOriginalSkillActive().emplace(
            contents[i], std::make_shared<const MasterBossOriginalSkillActive>(contents[i], static_cast<int32_t>(effects[i]),
                                                                               0.0f, 1, 0.5f, 0, 0.0f, 0, 0.0f, 0, 0.0f, 0, 0.0f));
    }
    MasterData::bossSkillActive().emplace(BossWordSkill, std::make_shared<const MasterBossSkillActive>(BossWordSkill, contents));
    MasterBossAction::Texts texts;
    texts.ai_label = BossWordAi;
    texts.label = "act";
    texts.script_id = "act";
    // The action belongs to arm_r, the part in lane 1, and not to arm_l.
    texts.act_parts_00 = "arm_r";
    const MasterBossAction::Corrections corrections{100, 100, 0, 0, -1, -1, -1, 0, -1, -1};
    MasterData::battleBossAction().push_back(std::make_shared<const MasterBossAction>(
        1, texts, 0, 0, -1, MasterBossAction::Weights{1, 1, 1, 0, 1, 0, 1}, 5, BossWordSkill, BossWordAtParts, corrections));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    BossWordRows();
    TemporaryData::Reset();
    TemporaryMonsterBase base;
    base.id = BossWordBossId;
    base.ai_label = BossWordAi;
    base.hp = 1000;
    base.attack = 100;
    TemporaryData::BattleData().monsterBaseList.push_back(base);
    const auto status = TemporaryBattleBoss::Create(BossWordBossId);
    if (!status) return 0;
    // The battle data, the BossData component and the controller all share this one status object,
    // so a change made through one is seen by the others.
    TemporaryData::BattleData().BossList() = {status};

    engine::ManualClock clock;
    engine::Runtime runtime{clock, engine::NullRenderer::Instance()};
    engine::RegisterEngineComponents(runtime.Registry());
    RegisterScriptComponents(runtime.Registry());
    RegisterBattleComponents(runtime.Registry());
    runtime.CreateObject("BossGroup");
    engine::Object& boss = runtime.CreateObject("b50001");
    engine::Object& plain = runtime.CreateObject("plain");
    boss.AddComponent<BossData>().mainData = status;
    auto& controller = boss.AddComponent<BossActionNormal>();
    controller.SetEnabled(false);
    controller.SetStatus(status);
    controller.SetupDamageCollision();
    // The controller and the status each keep a current action. Both are set to the same row so
    // that a word finds the same action whichever it asks.
    controller.CurrentAction = MasterData::battleBossAction().front();
    status->SetCullentAction(controller.CurrentAction);

    auto& set = boss.AddComponent<BossActioinScript>();
    std::map<std::string, engine::Ref<engine::Object>> named{{"self", &boss}, {"plain", &plain}};
    // A name that was never added gives null, so lines can also name subjects that do not exist.
    set.GetObjInDict = [&named](const std::string& name) -> engine::Object* {
        const auto found = named.find(name);
        return found == named.end() ? nullptr : found->second.Get();
    };
    // Adding under a name already in use replaces the earlier object, even for "self" and "plain".
    set.AddObject = [&named](const std::string& name, engine::Object& object) { named[name] = &object; };
    // This matches the action row's script_id, "act".
    set.ActionName = [] { return std::string("act"); };
    set.OnAttackDamage = [&controller](const std::string& action, int32_t index, int32_t count) {
        controller.OnAttackDamage(action, index, count);
    };

    std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
    std::string text;
    int32_t id = 0;
    while (std::getline(input, text) && static_cast<std::size_t>(id) < BossWordMaxLines) {
        std::istringstream words(text);
        // The list starts with a "0" and takes at most seven words, the word, its subject and five
        // parameters; further words are dropped.
        std::vector<std::string> fields{"0"};
        for (std::string field; words >> field && fields.size() < 8;) fields.push_back(field);
        // A blank line or a word without a subject stops here, before it uses up an id.
        if (fields.size() < 3) continue;
        // The input puts the word first, but the line wants the subject before it: "abc self 5"
        // becomes "0", "self", "abc", "5".
        std::swap(fields[1], fields[2]);
        auto code = ActionScriptWords::Code(fields[2]);
        // Words of other scripts have codes too, so the range is checked as well. The remainder is
        // taken over the number of boss codes, which keeps the pick between FirstCode and
        // LastCode: a word of three letters gives FirstCode + 3 if there are more than three
        // codes. The field itself keeps the text as written.
        if (!code || *code < BossActioinScript::FirstCode || *code > BossActioinScript::LastCode)
            code = BossActioinScript::FirstCode +
                   static_cast<int32_t>(fields[2].size() % (BossActioinScript::LastCode - BossActioinScript::FirstCode + 1));
        // The id goes up even when the line is refused, so refused lines count towards the limit
        // and ids are not reused.
        auto line = TimeSequenceData::Create(id++, fields);
        if (!line) continue;
        set.Play(*code, line.Value());
        // One frame passes after each played line, so the next word meets whatever this one has
        // started.
        runtime.Step();
    }
    // A few more frames let work begun by the last lines run on before the session data is reset.
    for (int frame = 0; frame < 4; ++frame) runtime.Step();
    TemporaryData::Reset();
    return 0;
}
