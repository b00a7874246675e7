// Answers to the friend calls that someone changed, taken into the user-state mirror over the sample
// master tables and shown in a friend row on the packed sample bundles: the first byte picks the call
// (bit 0: "friend/list" or "friend/search") and the row's display (the rest of it), the second the
// party attribute the row shows, the rest is the answer's payload. Never a crash or a throw, no null
// record in a list, no more support candidates than the quest map keeps, and the row fills for the
// first record of each list in every display.

#include "SampleMasterTables.h"

#include "content/AssetBundleCache.h"
#include "content/MasterChara.h"
#include "content/MasterCharaSkillActive.h"
#include "content/MasterData.h"
#include "content/MasterElementSkillActive.h"
#include "content/MasterElementSkillPassive.h"
#include "content/MasterElementStone.h"
#include "content/MasterEquipment.h"
#include "content/MasterEquipmentSkillPassive.h"
#include "engine/BuiltinResources.h"
#include "engine/Clock.h"
#include "engine/EngineComponents.h"
#include "engine/InputServices.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "home/friends/FriendListItem.h"
#include "home/friends/HomeFriendsViews.h"
#include "net/ResponseData.h"
#include "net/WireCodec.h"
#include "shell/BaseScene.h"
#include "shell/ShellControls.h"
#include "shell/ViewTypes.h"
#include "state/SaveData.h"
#include "state/possession/PossessionOverwrites.h"
#include "state/possession/SaveFriendDetail.h"
#include "ui/UiViews.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

/// What the quest map keeps of an answer: the first followed players, then recommended ones.
constexpr std::size_t FriendFuzzHelperFollowed = 10;
// The limit for both sources together: recommended players fill what the followed ones leave, so 3
// followed players leave room for 17.
constexpr std::size_t FriendFuzzHelperLimit = 20;
// Frames stepped after each change of display, so that the row is also updated by the engine and
// not only filled.
constexpr int FriendFuzzFrames = 4;

// Copies at most count rows from the front; a shorter list is copied whole.
net::wire::List<net::wire::FriendDetail> FriendFuzzFirst(const net::wire::List<net::wire::FriendDetail>& rows, std::size_t count) {
    return {rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(std::min(rows.size(), count))};
}

// Fills the four lists of the mirror from one answer. The support candidates come from the follow
// list ordered by login, not from the one ordered by follow time that fills the follow list
// itself.
void FriendFuzzTakeList(const net::wire::ResponseData& answer) {
    PossessionOverwrites::OverwriteFollowUserList(answer.FollowListOrderFollowTime);
    PossessionOverwrites::OverwriteFollowerUserList(answer.FollowerListOrderFollowerTime);
    PossessionOverwrites::OverwriteRecommendUserList(answer.RecommendList);
    const auto followed = FriendFuzzFirst(answer.FollowListOrderLoginAt, FriendFuzzHelperFollowed);
    // Both calls below go to this one list, so it is emptied once, before the first; emptying it
    // between them would lose the followed players.
    SaveData::HelperUserList().clear();
    PossessionOverwrites::OverwriteHelperUserList(followed);
    // At most 10 rows are followed, so this unsigned subtraction cannot wrap; it gives 10 to 20.
    PossessionOverwrites::OverwriteHelperUserList(FriendFuzzFirst(answer.RecommendList, FriendFuzzHelperLimit - followed.size()));
}

// Looks at the record and at the FriendMaster inside it, as the row is filled from such records
// later. The name only tells in the error output which list failed.
void FriendFuzzCheck(const SaveData::List<SaveFriendDetail>& list, const char* name) {
    for (const auto& record : list) {
        if (!record || !record->FriendMaster) {
            std::fprintf(stderr, "friend_answer_fuzzer: a null record in %s\n", name);
            std::abort();
        }
    }
}

/// The records whose first one each list's row shows.
std::vector<std::shared_ptr<SaveFriendDetail>> FriendFuzzShown(bool search, const net::wire::ResponseData& answer) {
    std::vector<std::shared_ptr<SaveFriendDetail>> shown;
    // A search answer carries a single record and goes into none of the lists, so the row is fed
    // from the answer directly.
    if (search) {
        shown.push_back(SaveFriendDetail::Create(answer.FriendDetail));
        return shown;
    }
    // Empty lists are skipped, so this gives at most four records, and none when the answer filled
    // no list.
    for (const auto* list : {&SaveData::FollowUserList(), &SaveData::FollowerUserList(), &SaveData::RecommendUserList(),
                             &SaveData::HelperUserList()})
        if (!list->empty()) shown.push_back(list->front());
    return shown;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    // The tables are loaded once for the whole process. Each input resets only SaveData, so the
    // master data stays in place between inputs.
    fuzz_sample::LoadSampleMap<MasterChara>("chara.csv", MasterData::charaList());
    fuzz_sample::LoadSampleMap<MasterCharaSkillActive>("chara_skill_active.csv", MasterData::charaSkillActive());
    fuzz_sample::LoadSampleMap<MasterElementStone>("element_stone.csv", MasterData::elementStoneList());
    fuzz_sample::LoadSampleMap<MasterElementSkillActive>("element_skill_active.csv", MasterData::elementSkillActive());
    fuzz_sample::LoadSampleMap<MasterElementSkillPassive>("element_skill_passive.csv", MasterData::elementSkillPassive());
    fuzz_sample::LoadSampleMap<MasterEquipment>("equipment.csv", MasterData::equipmentList());
    fuzz_sample::LoadSampleMap<MasterEquipmentSkillPassive>("equipment_skill_passive.csv", MasterData::equipmentSkillPassive());
    AssetBundleCache::UseBuiltinResources(std::make_shared<engine::BuiltinResources>(CLIENT_BUILTIN_DIR));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Two bytes of choices come before the payload, which may itself be empty.
    if (size < 2) return 0;
    auto answer = net::ReadRecord<net::wire::ResponseData>(std::string_view(reinterpret_cast<const char*>(data) + 2, size - 2));
    // A payload that does not read ends the run before any state is touched.
    if (!answer) return 0;
    const bool search = (data[0] & 1) != 0;
    // Bit 0 is already used for the call, so the other seven bits pick one of three displays: a
    // first byte of 5 is a search with display (5 >> 1) % 3 = 2.
    const auto display = static_cast<FriendListItemDisplay>((data[0] >> 1) % 3);
    const auto attribute = static_cast<PartyAttribute>(data[1] % 7);

    SaveData::Reset();
    // After a search the lists stay empty from the reset, and the list checks below have nothing
    // to look at.
    if (!search) FriendFuzzTakeList(*answer);
    // The pairs hold pointers, so the lists are checked in place and not copied.
    for (const auto& [list, name] : {std::pair{&SaveData::FollowUserList(), "the follow list"},
                                     std::pair{&SaveData::FollowerUserList(), "the follower list"},
                                     std::pair{&SaveData::RecommendUserList(), "the recommended list"},
                                     std::pair{&SaveData::HelperUserList(), "the support candidates"}})
        FriendFuzzCheck(*list, name);
    if (SaveData::HelperUserList().size() > FriendFuzzHelperLimit) {
        std::fprintf(stderr, "friend_answer_fuzzer: %zu support candidates\n", SaveData::HelperUserList().size());
        std::abort();
    }
    const std::vector<std::shared_ptr<SaveFriendDetail>> shown = FriendFuzzShown(search, *answer);
    // The engine is built only when there is a record to show, which spares the cost for answers
    // that filled no list.
    if (!shown.empty()) {
        // The clock is declared before the runtime that uses it, so it is destroyed after it.
        // Runtime, scene and row are new for each input, and no object is carried over to the
        // next.
        engine::ManualClock clock;
        engine::Runtime runtime(clock, engine::NullRenderer::Instance());
        // Registration goes to this runtime's own registry, so it is repeated for each input, and
        // it comes before the scene and the row are built.
        engine::RegisterEngineComponents(runtime.Registry());
        RegisterShellControls(runtime.Registry());
        RegisterShellViews(runtime.Registry());
        RegisterUiViews(runtime.Registry());
        RegisterHomeFriendsViews(runtime.Registry());
        runtime.Service<engine::InputServices>().GetScreen().SetResolution(1136, 640);
        BuildBaseScene(runtime);
        engine::Object* parent = runtime.Find("SystemCanvas/PopupRoot");
        // A missing popup root and a row that could not be made both end as null here and share
        // the abort below. The display from the input is only the row's starting one.
        FriendListItem* row = parent ? FriendListItem::Create(shown.front(), attribute, display, parent) : nullptr;
        if (!row) {
            std::fprintf(stderr, "friend_answer_fuzzer: no friend row over %s\n", CLIENT_BUILTIN_DIR);
            std::abort();
        }
        // The loop tests this reference before each use, because stepping frames runs engine code
        // between one use and the next.
        const engine::Ref<FriendListItem> held(row);
        // One row is reused for all records, so it must also replace an earlier record's content.
        // Four records in three displays make 4 * 3 * 4 = 48 frames.
        for (const auto& record : shown) {
            for (int mode = 0; mode < 3 && held; ++mode) {
                held->SetFriendDetail(record, attribute);
                held->SwitchDisplay(static_cast<FriendListItemDisplay>(mode));
                for (int frame = 0; frame < FriendFuzzFrames; ++frame) runtime.Step();
            }
        }
    }
    // Runs after the block above has ended, so the runtime and its row are gone before the lists
    // are emptied.
    SaveData::Reset();
    return 0;
}
