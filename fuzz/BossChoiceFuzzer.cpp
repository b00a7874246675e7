// A boss built from action and part rows someone changed: the input is a "boss_action.csv" text, a
// NUL byte and a "boss_parts.csv" text, read against the sample boss skill tables. The boss then
// chooses a few hundred actions, plays each through its modes and takes hits, with every draw from a
// generator seeded by the input; the run must end and never crash.

#include "SampleMasterTables.h"

#include "battle/rules/BattleRandom.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "battle/rules/TemporaryBattleBossParts.h"
#include "content/MasterBossAction.h"
#include "content/MasterBossOriginalSkillActive.h"
#include "content/MasterBossParts.h"
#include "content/MasterBossSkillActive.h"
#include "content/MasterData.h"
#include "content/TableCsvReader.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

namespace {

// This id goes on the monster base entry and into the Create call, so both uses have to change
// together.
constexpr int32_t BossStatusId = 900;
constexpr int Steps = 300;

/// The rows of the text that read; a row whose cells do not read is left out.
template <typename Row>
void ReadRows(std::string_view text, MasterData::List<Row>& rows) {
    // The reader gets its own string, as the text is only a view into the input. Text that does
    // not load leaves the list as it was, which here means empty.
    auto reader = TableCsvReader::LoadFromMemory(std::string(text));
    if (!reader) return;
    while (reader->Step()) {
        try {
            // A FromRow that throws never reaches push_back, so a bad row leaves no half-made
            // entry and the loop goes on with the next one.
            rows.push_back(Row::FromRow(*reader));
        } catch (const std::exception&) {
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    // These two skill tables are loaded once for the whole process. Each input clears only the
    // action and part lists, so the skills stay in place between runs.
    fuzz_sample::LoadSampleMap("boss_original_skill_active.csv", MasterData::bossOriginalSkillActive());
    fuzz_sample::LoadSampleMap("boss_skill_active.csv", MasterData::bossSkillActive());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    // The lists outlive a run, so without clearing, rows of the last input would mix with this
    // one's and a result could not be repeated from its input alone.
    MasterData::battleBossAction().clear();
    MasterData::battleBossParts().clear();
    ReadRows(input.substr(0, split), MasterData::battleBossAction());
    // Without a NUL the whole input is action text. The guard matters because npos + 1 wraps to 0,
    // which would read the same text again as parts.
    if (split != std::string_view::npos) ReadRows(input.substr(split + 1), MasterData::battleBossParts());
    // At least one row is needed below, both for front() and for drawing a row index.
    if (MasterData::battleBossAction().empty()) return 0;

    engine::ManualClock clock;
    engine::Runtime runtime{clock, engine::NullRenderer::Instance()};
    engine::Random random(static_cast<uint32_t>(std::hash<std::string_view>{}(input)));
    // The battle rules are handed a pointer to a local, so the Reset at the end has to come before
    // this function returns.
    BattleRandom::Use(&random);

    TemporaryData::Reset();
    auto& bases = TemporaryData::BattleData().monsterBaseList;
    TemporaryMonsterBase base;
    base.id = BossStatusId;
    // With the label of the first row that read, the boss shares its label with at least one
    // action.
    base.ai_label = MasterData::battleBossAction().front()->ai_label();
    base.hp = 10000;
    bases.push_back(base);
    // The draws for CreateEnemy and DeleteEnemy run from 30 to 34, so they hit these three ids as
    // well as two, 30 and 34, that have no entry.
    for (const auto& [id, label] : {std::pair{31, "boss_reinforce_1"}, {32, "boss_reinforce_m2"}, {33, "boss_reinforce_3m"}}) {
        TemporaryMonsterBase summon;
        summon.id = id;
        summon.label = label;
        bases.push_back(summon);
    }

    const auto built = TemporaryBattleBoss::Create(BossStatusId);
    if (!built) std::abort();
    TemporaryBattleBoss& boss = *built;
    const auto& rows = MasterData::battleBossAction();
    int32_t usablePanels = 9;
    // The count is captured by reference, so a later change to usablePanels shows in the next call
    // without setting the callback again.
    boss.ActivePanelCount = [&usablePanels] { return usablePanels; };
    std::shared_ptr<const MasterBossAction> previous;
    for (int step = 0; step < Steps; ++step) {
        // One draw of sixteen values decides what is disturbed in this step: 0 to 3 change the
        // state first, 4 turns off the flag given to GetNextActionTag, and the rest change
        // nothing.
        const int32_t roll = random.Range(0, 16);
        if (roll == 0) usablePanels = random.Range(0, 10);
        if (roll == 1) boss.CreateEnemy(random.Range(30, 35));
        if (roll == 2) boss.DeleteEnemy(random.Range(30, 35));
        if (roll == 3) {
            const auto& named = rows[static_cast<std::size_t>(random.Range(0, static_cast<int32_t>(rows.size())))];
            previous = boss.GetActionByLabel(named->label());
        }
        (void)boss.IsCertainAction();
        auto action = boss.GetNextActionTag(previous.get(), roll != 4);
        if (!action) {
            // With no action to play, time still has to pass for the parts, so each RepopTime
            // drops by one. The continue keeps previous for the next choice.
            for (const auto& part : boss.GetPartsList()) part->RepopTime -= 1;
            continue;
        }
        boss.SetCullentAction(action);
        boss.SelectPanel(*action);
        boss.SelectPanel(action->script_id());
        boss.ModeResetDamage();
        // The draw can be 0, in which case the action ends without a hit. Damage may also be
        // negative, down to -200.
        for (int frame = random.Range(0, 40); frame > 0; --frame) {
            boss.UpdateTimeCount();
            const int32_t damage = random.Range(-200, 2000);
            boss.ModeAddDamage(damage);
            boss.Damage(damage, random.Range(0, 4), random.Range(0, 8) == 0);
            if (boss.IsActionCancel()) break;
        }
        if (random.Range(0, 3) == 0) boss.ModeChangeInValid();
        boss.SetCullentAction(nullptr);
        // The current action is already cleared on the boss, but the local pointer still holds the
        // row. The count goes up before IsNextMode is asked, so the answer takes in this play.
        boss.ModeCountUp(*action);
        if (boss.IsNextMode(*action)) boss.NextModeChange(*action);
        (void)boss.TargetPanelIdList();
        // The move comes last because it empties action; the row then serves as the previous
        // action of the next choice.
        previous = std::move(action);
    }
    BattleRandom::Reset();
    return 0;
}
