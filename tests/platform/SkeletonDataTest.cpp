/*
 * Parses skeleton files and checks both what comes out and how faults are reported. Sound input is
 * the shared fixture and the sample boss, packed and loaded as a bundle. A faulty file is the
 * fixture's JSON with one edit, or a short text, and has to fail with the file's name and the
 * fault. The same report is then followed through packing, which refuses a broken skeleton, and
 * through loading, where it comes up only when the entry is asked for.
 */
#include "platform/SkeletonData.h"

#include "engine/AssetLoaders.h"
#include "engine/BundleArchive.h"
#include "platform/PlatformAssetLoaders.h"
#include "platform/SkeletonFixture.h"
#include "support/BundleFixtures.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <ostream>
#include <string>

namespace {

using nlohmann::json;

TEST(SkeletonDataTest, ReadsBonesSlotsAttachmentsAnimationsAndMixTimes) {
    const auto data = skeleton_fixture::Data();
    ASSERT_TRUE(data);
    ASSERT_EQ(data->Bones().size(), 3u);
    // Parents are indices into the bone list, and a parent stands earlier in it, so the index is
    // smaller than the bone's own.
    EXPECT_EQ(data->Bones()[2].parent, 1);
    EXPECT_FLOAT_EQ(data->Bones()[1].scaleX, 2);
    ASSERT_EQ(data->Slots().size(), 3u);
    // Slot names may repeat while ids may not; slot 2 is told apart by its id, a_other.
    EXPECT_EQ(data->FindSlot("a"), 0) << "the first slot of the name";
    EXPECT_EQ(data->Slots()[2].id, "a_other");
    EXPECT_EQ(data->Slots()[1].color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    const platform::SlotData& a = data->Slots()[0];
    EXPECT_EQ(a.attachments[a.setupAttachment].name, "a1");
    EXPECT_EQ(a.attachments[a.FindAttachment("a2")].sprite->Name(), "white");
    // Attachments are referred to by index too, and -1 means that the slot starts empty.
    EXPECT_EQ(data->Slots()[2].setupAttachment, -1);
    EXPECT_EQ(data->Atlas()->width, 2);
    EXPECT_FLOAT_EQ(data->FindAnimation("keys")->duration, 3) << "given";
    // Without a duration in the file the last key's time is taken, here 0.
    EXPECT_FLOAT_EQ(data->FindAnimation("to")->duration, 0) << "its last key";
    EXPECT_EQ(data->FindAnimation("missing"), nullptr);
    // Mix times have a direction: 0.2 holds from "from" to "to", and the way back falls to the
    // default.
    EXPECT_FLOAT_EQ(data->MixTime("from", "to"), 0.2f);
    EXPECT_FLOAT_EQ(data->MixTime("to", "from"), 0) << "the default";
    EXPECT_FLOAT_EQ(data->Scale(), 1);
}

TEST(SkeletonDataTest, TheSampleBossIsPackedAsASkeletonAndItsMarkersAreThere) {
    const auto loaders = platform::PlatformAssetLoaders();
    EXPECT_EQ(loaders->KindOfFile("Skeleton/b50001.skel.json"), "skeleton");
    // Only the ending of the file's own name decides, whatever its case. A bare skel.json lacks
    // the name and dot before it and is text, and a folder called a.skel.json does not make the
    // png in it a skeleton.
    EXPECT_EQ(loaders->KindOfFile("B.SKEL.JSON"), "skeleton");
    EXPECT_EQ(loaders->KindOfFile("Other/skel.json"), "text");
    EXPECT_EQ(loaders->KindOfFile("a.skel.json/b.png"), "texture");
    const auto bundle = testing_support::PackAndOpen(
        testing_support::SourceDir() / "data/sample/Download/Boss/Pack_b50001", {loaders, nullptr});
    ASSERT_TRUE(bundle);
    const auto data = bundle->Load<platform::SkeletonData>("Skeleton/b50001.skel.json");
    ASSERT_TRUE(data);
    for (const char* slot : {"hit_null", "head_null", "hit_null_line1", "hit_null_line3", "effect_null_head", "popup"})
        EXPECT_GE(data->FindSlot(slot), 0) << slot;
    int hitNulls = 0;
    // FindSlot would give only the first of them, so the slots named hit_null are counted by hand.
    for (const platform::SlotData& slot : data->Slots()) hitNulls += slot.name == "hit_null";
    EXPECT_EQ(hitNulls, 2);
    for (const auto& [slot, attachments] : {std::pair{"line1", "line1_off line1_on"}, std::pair{"line3", "line3_off line3_on"}}) {
        const platform::SlotData& line = data->Slots()[data->FindSlot(slot)];
        EXPECT_EQ(line.attachments[0].name + " " + line.attachments[1].name, attachments);
    }
    EXPECT_FLOAT_EQ(data->FindAnimation("wait")->duration, 2);
    EXPECT_FLOAT_EQ(data->FindAnimation("atk")->duration, 1.2f);
    EXPECT_EQ(data->FindAnimation("atk")->events.size(), 1u);
    for (const char* animation : {"wait_b", "dmg", "down"}) EXPECT_TRUE(data->FindAnimation(animation)) << animation;
}

struct SkeletonDataFault {
    const char* name;
    // A function and not a string, so the fixture is parsed and edited when the test runs, not
    // while the cases are being registered.
    std::function<std::string()> text;
    const char* fault;
};

// GoogleTest finds this by the argument's type and prints the case's name in place of the raw
// bytes of the struct.
void PrintTo(const SkeletonDataFault& fault, std::ostream* out) { *out << fault.name; }

/// The fixture with one change.
std::function<std::string()> SkeletonDataEdited(std::function<void(json&)> edit) {
    // Parses the fixture anew at each call, so no edit reaches another case. The edit is captured
    // by value because the returned function outlives this call.
    return [edit] {
        json root = json::parse(skeleton_fixture::Json());
        edit(root);
        return root.dump();
    };
}

struct SkeletonDataFaults : testing::TestWithParam<SkeletonDataFault> {};

TEST_P(SkeletonDataFaults, FailWithTheFileAndTheFault) {
    const auto parsed = platform::SkeletonData::Parse(GetParam().text(), "Skeleton/test.skel.json", skeleton_fixture::Resolver());
    ASSERT_FALSE(parsed.Ok());
    EXPECT_TRUE(parsed.Error().starts_with("skeleton 'Skeleton/test.skel.json': ")) << parsed.Error();
    EXPECT_NE(parsed.Error().find(GetParam().fault), std::string::npos) << parsed.Error();
}

// Parents must come earlier in the list, and that one rule refuses both an unknown parent and a
// cycle: b1 under b2 points forward. Some values are valid JSON and fail on range alone: 1e300
// fits a double but not a float, and 1LL << 40 is beyond a 32-bit integer. Case names turn into
// test names, so they have to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, SkeletonDataFaults,
    testing::Values(
        SkeletonDataFault{"NotJson", [] { return std::string("{\"bones\": ["); }, "not JSON"},
        SkeletonDataFault{"NestedTooDeep", [] { return std::string(40, '[') + std::string(40, ']'); }, "nests deeper"},
        SkeletonDataFault{"NoBones", SkeletonDataEdited([](json& j) { j["bones"] = json::array(); }), "needs its root bone"},
        SkeletonDataFault{"UnknownParent", SkeletonDataEdited([](json& j) { j["bones"][1]["parent"] = "nobody"; }),
                          "the parent 'nobody' of bone 'b1' is no earlier bone"},
        SkeletonDataFault{"BoneCycle", SkeletonDataEdited([](json& j) { j["bones"][1]["parent"] = "b2"; }),
                          "the parent 'b2' of bone 'b1' is no earlier bone"},
        SkeletonDataFault{"SecondRoot", SkeletonDataEdited([](json& j) { j["bones"][2].erase("parent"); }),
                          "only the first bone may lack a parent"},
        SkeletonDataFault{"TextForANumber", SkeletonDataEdited([](json& j) { j["bones"][0]["x"] = "ten"; }),
                          "bone 'root': 'x' is not a number"},
        SkeletonDataFault{"NumberBeyondFloats", SkeletonDataEdited([](json& j) { j["bones"][2]["y"] = 1e300; }),
                          "'y' is out of range"},
        SkeletonDataFault{"HugeCount", SkeletonDataEdited([](json& j) {
                              // Together with the fixture's 3 bones this makes 1103, over the
                              // limit of 1024. Each added bone has a known parent and its own
                              // name, so nothing but the count is wrong.
                              for (int i = 0; i < 1100; ++i) j["bones"].push_back({{"name", "x" + std::to_string(i)}, {"parent", "root"}});
                          }),
                          "'bones' holds more than 1024 items"},
        SkeletonDataFault{"TakenSlotId", SkeletonDataEdited([](json& j) { j["slots"][2]["id"] = "b"; }), "the id is taken"},
        SkeletonDataFault{"UnknownBoneOfSlot", SkeletonDataEdited([](json& j) { j["slots"][1]["bone"] = "b9"; }), "no bone 'b9'"},
        SkeletonDataFault{"UnknownSprite",
                          SkeletonDataEdited([](json& j) { j["slots"][0]["attachments"]["a1"]["sprite"] = "blue"; }),
                          "attachment 'a1': sprite 'blue'"},
        SkeletonDataFault{"ColourBeyondOne", SkeletonDataEdited([](json& j) { j["slots"][1]["color"] = {2, 0, 0}; }),
                          "'color' has a channel outside 0 to 1"},
        SkeletonDataFault{"MissingSetupAttachment", SkeletonDataEdited([](json& j) { j["slots"][1]["attachment"] = "q"; }),
                          "no attachment 'q' to start with"},
        SkeletonDataFault{"KeysOutOfOrder", SkeletonDataEdited([](json& j) {
                              // Moves the first key behind the one after it, which lies before 1.5
                              // s.
                              j["animations"][0]["bones"]["b1"]["rotate"][0]["time"] = 1.5;
                          }),
                          "comes before the key ahead of it"},
        SkeletonDataFault{"DurationBeforeTheLastKey", SkeletonDataEdited([](json& j) { j["animations"][0]["duration"] = 1; }),
                          "'duration' is outside"},
        SkeletonDataFault{"UnknownCurve", SkeletonDataEdited([](json& j) {
                              j["animations"][0]["bones"]["b1"]["rotate"][0]["curve"] = "bezier";
                          }),
                          "unknown curve 'bezier'"},
        SkeletonDataFault{"KeyOfAnUnknownBone", SkeletonDataEdited([](json& j) { j["animations"][0]["bones"]["b7"] = json::object(); }),
                          "bone 'b7': no such bone"},
        SkeletonDataFault{"KeyOfAnUnknownAttachment", SkeletonDataEdited([](json& j) {
                              j["animations"][1]["slots"]["a"]["attachment"][0]["name"] = "a9";
                          }),
                          "no attachment 'a9'"},
        SkeletonDataFault{"DrawOrderWithoutEverySlot", SkeletonDataEdited([](json& j) {
                              // Two of the three slots: a partial order is refused, not filled up.
                              j["animations"][1]["drawOrder"][0]["order"] = {"b", "a"};
                          }),
                          "not a list of all 3 slots"},
        SkeletonDataFault{"DrawOrderWithASlotTwice", SkeletonDataEdited([](json& j) {
                              // Three entries, so the count is right and only the repeated id
                              // gives it away.
                              j["animations"][1]["drawOrder"][0]["order"] = {"b", "a", "a"};
                          }),
                          "names slot \"a\" twice"},
        SkeletonDataFault{"EventIntBeyond32Bits", SkeletonDataEdited([](json& j) { j["animations"][2]["events"][0]["int"] = 1LL << 40; }),
                          "'int' is not a 32-bit integer"},
        SkeletonDataFault{"MixOfAnUnknownAnimation", SkeletonDataEdited([](json& j) { j["mix"]["pairs"][0]["to"] = "fly"; }),
                          "no animation 'fly'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SkeletonDataTest, ABrokenEntryIsRefusedWhenPackedAndFailsWithItsNameWhenLoaded) {
    constexpr const char* broken = R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "hand"}]})";
    constexpr const char* fault = "skeleton 'Broken.skel.json': bones[1]: the parent 'hand' of bone 'arm' is no earlier bone";
    testing_support::ScratchFolder folder;
    folder.Write("manifest.json", "{}");
    folder.Write("Broken.skel.json", broken);
    // Packing runs the loaders' check, so the fault comes up before an archive exists.
    const auto packed = pack::PackBundle(folder.Path(), platform::PlatformAssetLoaders());
    ASSERT_FALSE(packed.Ok());
    EXPECT_NE(packed.Error().find(fault), std::string::npos) << packed.Error();

    // An archive made elsewhere, unchecked.
    const std::string archive = engine::BundleArchive::Write({{"Broken.skel.json", "skeleton", "{}", broken}});
    // Opening does not look into the skeleton: it succeeds, and the fault waits for the load.
    auto bundle = engine::Bundle::FromBytes(archive, {platform::PlatformAssetLoaders(), nullptr});
    ASSERT_TRUE(bundle.Ok()) << bundle.Error();
    const auto loaded = bundle.Value()->LoadAll("Broken.skel.json");
    ASSERT_FALSE(loaded.Ok());
    EXPECT_NE(loaded.Error().find(fault), std::string::npos) << loaded.Error();
    // LoadAll reports the error in its result; the typed Load gives only nullptr for the same
    // entry.
    EXPECT_EQ(bundle.Value()->Load<platform::SkeletonData>("Broken.skel.json"), nullptr);
}

}  // namespace
