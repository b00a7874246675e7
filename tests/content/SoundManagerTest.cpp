/*
 * Runs the sound service against real cue sheets of silence and checks what its players then hold:
 * volumes, fades, play times and saved options. A test writes the sheets first, creates the
 * service through Make(), asks for sounds, and moves time on with runtime.Step(), where one step
 * is a thirtieth of a second. Fades, the once-a-frame limit on effects and the removal of finished
 * voices depend on those steps, so the step counts follow from the cue lengths. The menu voice
 * tests add a name table on top, while the path and voice type tests call static functions and
 * need no service.
 */
#include "content/SoundManager.h"

#include "SoundFixture.h"
#include "content/AcbResource.h"
#include "content/AnimationSePlay.h"
#include "content/MenuVoiceTable.h"
#include "content/SoundPlayer.h"
#include "platform/CueSheetSource.h"

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

// The cue lengths matter to the tests: 0.1 seconds is three steps and 1.0 second is thirty.
// se_cmn_ok is in both the common and the menu sheet, so the two effect players can each be asked
// for it, while se_menu_tap can only come from the scene's sheet.
struct SoundManagerTest : SoundFixture {
    void SetUp() override {
        SoundFixture::SetUp();
        WriteBuiltinSheet("Download/Bgm/bgm001.acb.bytes", {{"bgm001", 2.0, true}});
        WriteBuiltinSheet("Download/Bgm/bgm004.acb.bytes", {{"bgm004", 2.0, true}});
        WriteBuiltinSheet("Download/Se/common.acb.bytes", {{"se_cmn_ok", 0.1}, {"se_cmn_cancel", 0.1}});
        WriteBuiltinSheet("Download/Se/menu.acb.bytes", {{"se_menu_tap", 0.1}, {"se_cmn_ok", 0.1}});
        WriteBuiltinSheet("Download/Se/battle.acb.bytes", {{"se_btl_hit", 0.1}});
        WriteBuiltinSheet("Download/Se/adv.acb.bytes", {{"se_adv_page", 0.1}});
        WriteBuiltinSheet("Download/Me/me001.acb.bytes", {{"me001", 1.0}});
        WriteBuiltinSheet("Download/VoiceMenuCharacter/c10001.acb.bytes", {{"v_short", 0.1}, {"v_long", 1.0}});
        WriteBuiltinSheet("Download/VoiceMenuCharacter/c10002.acb.bytes", {{"v_long", 1.0}});
    }
    void TearDown() override {
        // The audio override is dropped before the base fixture takes away the surroundings and
        // the cache.
        SoundManager::UseAudio(nullptr);
        SoundFixture::TearDown();
    }
    /// A service that has run its first frame, so that the stored options apply.
    SoundManager& Make() {
        SoundManager& sound = runtime.Create("SoundManager").AddComponent<SoundManager>();
        runtime.Step();
        return sound;
    }
    // Look the player up again after a PlayBgm: new music starts on the other of the two players,
    // so a reference kept from before may be the one fading out.
    static const SoundPlayer& CurrentBgm(const SoundManager& sound) {
        return sound.BgmPlayer(sound.CurrentBgmPlayerIndex());
    }
};

TEST_F(SoundManagerTest, OptionsStartAtHalfVolumeUnmutedAndAreSaved) {
    SoundManager& sound = Make();
    EXPECT_FLOAT_EQ(sound.OptionSettingBgmVolume(), 0.5f);
    EXPECT_FALSE(sound.OptionSettingSeMute());
    // The volume heard is the option 0.5 with the fade and script factors still at 1.
    EXPECT_FLOAT_EQ(sound.PlaySe("se_cmn_ok").Info().value().volume, 0.5f);
    Restart();
    // The fallback of -1 is no value the service would save, so a key that was never written shows
    // up as a failure.
    EXPECT_FLOAT_EQ(PlayerCaches::GetFloat("BGM_Volume", -1), 0.5f);
    EXPECT_FLOAT_EQ(PlayerCaches::GetFloat("Voice_Volume", -1), 0.5f);
    EXPECT_EQ(PlayerCaches::GetInt("SE_Mute", -1), 0);
}

TEST_F(SoundManagerTest, SoundEffectAndJingleVolumeIsWrittenTwiceAndReadBackFromTheSoundEffectKey) {
    Make().SetOptionSettingSeAndMeVolume(0.3f);
    Restart();
    EXPECT_FLOAT_EQ(PlayerCaches::GetFloat("SE_Volume"), 0.3f);
    EXPECT_FLOAT_EQ(PlayerCaches::GetFloat("ME_Volume"), 0.3f);

    // The two keys are made to differ by hand: 0.9 for jingles against 0.3 for effects. Both
    // players of the next service show 0.3, so the jingle key is written but not used when options
    // are loaded.
    PlayerCaches::SetFloat("ME_Volume", 0.9f);
    // The old service has to go first, because a second one created beside it would give way and
    // never load the options.
    runtime.runtime.DestroyImmediate(*runtime.runtime.Find("SoundManager"));
    const SoundManager& next = Make();
    EXPECT_FLOAT_EQ(next.MePlayer().Volume(), 0.3f);
    EXPECT_FLOAT_EQ(next.CommonSePlayer().Volume(), 0.3f);
}

TEST_F(SoundManagerTest, VolumeOptionAboveOneIsStoredAsGivenAndPlayedAsOne) {
    SoundManager& sound = Make();
    sound.SetOptionSettingBgmVolume(1.5f);
    EXPECT_FLOAT_EQ(sound.OptionSettingBgmVolume(), 1.5f);
    // The limit to 1 is applied in the player and not in the option, so the getter and the saved
    // key both keep 1.5.
    EXPECT_FLOAT_EQ(sound.BgmPlayer(0).Volume(), 1);
    Restart();
    EXPECT_FLOAT_EQ(PlayerCaches::GetFloat("BGM_Volume"), 1.5f);
}

TEST_F(SoundManagerTest, MuteSilencesTheChannelAndScriptFactorCountsSquared) {
    SoundManager& sound = Make();
    sound.SetOptionSettingSeAndMeMute(true);
    EXPECT_FLOAT_EQ(sound.PlaySe("se_cmn_ok").Info().value().volume, 0);
    EXPECT_FLOAT_EQ(sound.MePlayer().Volume(), 0);
    EXPECT_EQ(PlayerCaches::GetInt("ME_Mute"), 1);

    sound.SetScenarioScriptBgmVolume(0.5f);
    // Option 0.5 times fade 1 times script 0.5 squared gives 0.125. The music channel was not
    // muted above, as the mute covers only effects and jingles.
    EXPECT_FLOAT_EQ(sound.BgmPlayer(1).Volume(), 0.125f);
    Restart();
    EXPECT_EQ(PlayerCaches::GetInt("SE_Mute"), 1);
}

TEST_F(SoundManagerTest, MusicAlreadyPlayingIsKeptAndPlaysAgainOnTheOtherPlayerAfterAStop) {
    SoundManager& sound = Make();
    sound.PlayBgm("bgm004", 0.5f, 0);
    const int first = sound.CurrentBgmPlayerIndex();
    runtime.Step();
    // The same name while it is still playing changes nothing: no restart and no switch of player,
    // even though a fade was asked for.
    sound.PlayBgm("bgm004", 0.5f, 0);
    EXPECT_EQ(sound.CurrentBgmPlayerIndex(), first);

    // A fade of 0 stops at once. From then on the name no longer counts as playing, so the next
    // request is a real start and takes the other player.
    sound.StopBgm(0);
    EXPECT_FALSE(sound.IsPlayingBgm());
    sound.PlayBgm("bgm004", 0.5f, 0);
    EXPECT_NE(sound.CurrentBgmPlayerIndex(), first);
    EXPECT_TRUE(sound.IsPlayingBgm());
}

TEST_F(SoundManagerTest, MusicNumberNamesTheCueInThreeDigits) {
    SoundManager& sound = Make();
    EXPECT_EQ(sound.GetCurrentBgmName(), "");
    EXPECT_EQ(sound.GetCurrentBgmId(), 0);
    // The number is padded to three digits, 4 to bgm004, and the id is read back as 4 from the
    // music now playing.
    sound.PlayBgm(4, 0);
    EXPECT_EQ(sound.GetCurrentBgmName(), "bgm004");
    EXPECT_EQ(sound.GetCurrentBgmId(), 4);
    EXPECT_TRUE(sound.IsPlayingBgm());
}

class SoundManagerCrossFade : public SoundManagerTest, public testing::WithParamInterface<int> {};

// Fades advance by AnimationTimestep(), which is timeScale / 30 a frame, so at double speed a one
// second fade takes half the frames.
TEST_P(SoundManagerCrossFade, FollowsTheAnimationStep) {
    const int speed = GetParam();
    SoundManager& sound = Make();
    sound.PlayBgm("bgm001", 0, 0);
    runtime.Step();
    const int old = sound.CurrentBgmPlayerIndex();
    // The speed is set before the second PlayBgm so that the whole cross-fade runs at it.
    surroundings.timeScale = static_cast<float>(speed);
    sound.PlayBgm("bgm004", 1.0f, 0);

    const int frames = 30 / speed;  // one second of animation steps
    // At speed 1 this is 28 frames and a fade of 28/30; at speed 2 it is 13 frames and 26/30. Both
    // are short of the end, so the old music must still sound beneath the new.
    runtime.Step(frames - 2);
    EXPECT_LT(CurrentBgm(sound).FadeVolume(), 1);
    EXPECT_TRUE(sound.BgmPlayer(old).IsPlaying());
    // Three more frames make 31 at speed 1 and 16 at speed 2, one past the nominal end, which
    // leaves room for rounding in the summed steps. The old player must be stopped by then and not
    // merely silent.
    runtime.Step(3);
    EXPECT_FLOAT_EQ(CurrentBgm(sound).FadeVolume(), 1);
    EXPECT_FALSE(sound.BgmPlayer(old).IsPlaying());
    EXPECT_EQ(sound.GetCurrentBgmName(), "bgm004");
}

INSTANTIATE_TEST_SUITE_P(BattleSpeeds, SoundManagerCrossFade, testing::Values(1, 2));

TEST_F(SoundManagerTest, MusicAskedForAgainWhileFadingOutIsHeardAfterTheFade) {
    SoundManager& sound = Make();
    sound.PlayBgm("bgm001", 0, 0);
    runtime.Step();
    sound.StopBgm(1.0f);
    // Ten frames take the fade-out a third of the way, so the music is still sounding when it is
    // asked for again. The check for music already playing must not swallow this request, or the
    // fade would end in silence.
    runtime.Step(10);
    sound.PlayBgm("bgm001", 1.0f, 0);
    // Sixty frames are two seconds, longer than the rest of the fade-out and the new one second
    // fade-in together.
    runtime.Step(60);
    EXPECT_TRUE(sound.IsPlayingBgm());
    EXPECT_FLOAT_EQ(CurrentBgm(sound).FadeVolume(), 1);
    EXPECT_EQ(sound.GetCurrentBgmName(), "bgm001");
}

TEST_F(SoundManagerTest, MusicStartedWithoutFadeIsNotStoppedByTheLastFadeOfItsPlayer) {
    SoundManager& sound = Make();
    sound.PlayBgm("bgm001", 0, 0);
    sound.StopBgm(1.0f);
    // No step runs between these calls, so the fade-out of the first player has not moved yet.
    // bgm004 takes the second player, and the next request returns to the first.
    sound.PlayBgm("bgm004", 0, 0);
    sound.PlayBgm("bgm001", 0, 0);  // back on the player whose fade-out runs
    // Two seconds pass the point where the old one second fade would have stopped its player. A
    // start without fade must therefore cancel the pending fade and put the fade volume back to 1.
    runtime.Step(60);
    EXPECT_TRUE(sound.IsPlayingBgm());
    EXPECT_FLOAT_EQ(CurrentBgm(sound).FadeVolume(), 1);
}

TEST_F(SoundManagerTest, SoundEffectSoundsOncePerFrameHoweverOftenAsked) {
    SoundManager& sound = Make();
    EXPECT_FALSE(sound.PlaySe("se_cmn_ok").Empty());
    // The limit goes by cue name: the same name in the same frame gives an empty playback, while
    // another cue still sounds. The next step lifts it.
    EXPECT_TRUE(sound.PlaySe("se_cmn_ok").Empty());
    EXPECT_FALSE(sound.PlaySe("se_cmn_cancel").Empty());
    runtime.Step();
    EXPECT_FALSE(sound.PlaySe("se_cmn_ok").Empty());
}

TEST_F(SoundManagerTest, CommonRequestSuppressesTheSceneEffectOfThatNameButNotTheOtherWayRound) {
    SoundManager& sound = Make();
    EXPECT_FALSE(sound.PlayCommonSe("se_cmn_ok").Empty());
    // Both sheets hold se_cmn_ok, so the empty answer comes from the once-a-frame rule and not
    // from a missing cue.
    EXPECT_TRUE(sound.PlaySceneSe("se_cmn_ok").Empty());
    runtime.Step();
    // In the new frame the scene effect goes first, and the common one still sounds after it. A
    // single record of names shared by both players would break this.
    EXPECT_FALSE(sound.PlaySceneSe("se_cmn_ok").Empty());
    EXPECT_FALSE(sound.PlayCommonSe("se_cmn_ok").Empty());
}

TEST_F(SoundManagerTest, SceneSheetFollowsTheSceneKindOnTheNextSceneEffect) {
    SoundManager& sound = Make();
    // The scene sheet is attached only when a scene effect is first asked for, whereas the common
    // one is there after the first frame.
    EXPECT_TRUE(sound.SceneSeCueNames().empty());
    EXPECT_EQ(sound.CommonSeCueNames(), (std::vector<std::string>{"se_cmn_ok", "se_cmn_cancel"}));

    surroundings.scene = SoundSceneKind::Battle;
    EXPECT_FALSE(sound.PlaySe("se_btl_hit").Empty());
    EXPECT_EQ(sound.SceneSePlayer().AttachedAcbResource()->FilePath(), "Download/Se/battle.acb.bytes");

    surroundings.scene = SoundSceneKind::Adv;
    // Changing the scene kind does not swap the sheet by itself. The battle cues stay listed until
    // the next PlaySe needs the scene player.
    EXPECT_EQ(sound.SceneSeCueNames(), std::vector<std::string>{"se_btl_hit"});
    EXPECT_FALSE(sound.PlaySe("se_adv_page").Empty());
    EXPECT_EQ(sound.SceneSeCueNames(), std::vector<std::string>{"se_adv_page"});
}

TEST_F(SoundManagerTest, FrequencyRatioSpeedsUpSoundEffectsOnly) {
    SoundManager& sound = Make();
    sound.PlayBgm("bgm001", 0, 0);
    const platform::Playback effect = sound.PlaySe("se_cmn_ok");
    sound.SetSeFrequencyRatio(2);
    // A ratio of 2 is one octave, 1200 cents, and it reaches an effect that was already sounding
    // when the ratio was set.
    EXPECT_NEAR(effect.Info().value().pitchCents, 1200, 1e-3);
    runtime.Step(3);
    // Three steps are 100 ms at normal speed. Had the ratio touched the music too, about 200 ms
    // would have been played.
    EXPECT_NEAR(static_cast<double>(CurrentBgm(sound).PlayingTimeMs()), 100, 1);
}

TEST_F(SoundManagerTest, VoicesTakeTheSmallestFreeKey) {
    SoundManager& sound = Make();
    EXPECT_EQ(sound.AddVoicePlayer("c10001"), 1);
    EXPECT_EQ(sound.AddVoicePlayer("c10002"), 2);
    // Freeing key 1 makes it the next one given out. Key 2 is still held, so the request after
    // that gets 3. A key kept after its removal may thus come to mean another voice.
    sound.RemoveVoicePlayer(1);
    EXPECT_EQ(sound.AddVoicePlayer("c10002"), 1);
    EXPECT_EQ(sound.AddVoicePlayer("c10001"), 3);
}

TEST_F(SoundManagerTest, VoicePlayersOfOneResourceShareOneSheetUntilTheLastIsRemoved) {
    SoundManager& sound = Make();
    const int first = sound.AddVoicePlayer("c10001");
    const int second = sound.AddVoicePlayer("c10001");
    const std::shared_ptr<AcbResource> sheet = sound.VoicePlayer(first)->AttachedAcbResource();
    EXPECT_EQ(sound.VoicePlayer(second)->AttachedAcbResource(), sheet);
    // The count is of sheets and not of players, so two players of c10001 make one.
    EXPECT_EQ(sound.VoiceAcbResourceCount(), 1u);

    sound.RemoveVoicePlayer(first);
    EXPECT_EQ(sound.VoiceAcbResourceCount(), 1u);
    EXPECT_TRUE(sheet->Acb());
    sound.RemoveVoicePlayer(second);
    EXPECT_EQ(sound.VoiceAcbResourceCount(), 0u);
    // The test still holds a pointer to the resource, yet its sheet is gone. The service therefore
    // releases the sheet itself when the last player leaves and does not wait for the pointers to
    // run out.
    EXPECT_FALSE(sheet->Acb());
}

TEST_F(SoundManagerTest, OneShotVoiceRemovesItsPlayerOnceSilent) {
    SoundManager& sound = Make();
    sound.PlayVoiceSimple("c10001", "v_short");
    // Simple playback hands back no key here, so the test relies on the first voice taking key 1.
    ASSERT_TRUE(sound.VoicePlayer(1));
    EXPECT_TRUE(sound.IsPlayingVoice(1));
    // v_short lasts three steps, so five are enough for it to end and for a frame update to notice
    // and remove the player with its sheet.
    runtime.Step(5);
    EXPECT_FALSE(sound.VoicePlayer(1));
    EXPECT_EQ(sound.VoiceAcbResourceCount(), 0u);
}

TEST_F(SoundManagerTest, VoiceFadedOutIsHeardAtFullVolumeWhenPlayedAgain) {
    SoundManager& sound = Make();
    const int key = sound.AddVoicePlayer("c10001");
    sound.PlayVoice(key, "v_long");
    runtime.Step();
    sound.StopAllVoice(0.1f);
    // The fade of 0.1 seconds is over after three steps. v_long would run for thirty, so the
    // silence comes from the stop and not from the end of the cue.
    runtime.Step(5);
    EXPECT_FALSE(sound.IsPlayingVoice(key));
    sound.PlayVoice(key, "v_long");
    runtime.Step();
    EXPECT_TRUE(sound.IsPlayingVoice(key));
    // The player outlives the stop with its fade at zero. Playing again must restore the fade to
    // 1, so that the volume is the option's 0.5 and not 0.
    EXPECT_FLOAT_EQ(sound.VoicePlayer(key)->Volume(), 0.5f);
}

/// Menu voices of c10001: MainIn has empty cells between its names; CommonCharaAct only empty ones.
struct TestMenuVoices final : MenuVoiceTable {
    // There are two ways to have no voice: null for a resource without a row, and a list holding
    // only empty names. The pointers lead to this object's own vectors, so they last only as long
    // as the table does.
    const std::vector<std::string>* MenuVoiceNames(const std::string& resourceId, VoiceType type) const override {
        if (resourceId != "c10001") return nullptr;
        return type == VoiceType::MainIn ? &mainIn : &empty;
    }
    std::vector<std::string> mainIn{"", "v_short", "", "v_long"};
    std::vector<std::string> empty{"", ""};
};

struct SoundManagerMenuVoiceTest : SoundManagerTest {
    void SetUp() override {
        SoundManagerTest::SetUp();
        SetMenuVoiceTable(&voices);
    }
    void TearDown() override {
        // The table is a member of the fixture, so it is taken out of use here, before it is
        // destroyed.
        SetMenuVoiceTable(nullptr);
        SoundManagerTest::TearDown();
    }
    TestMenuVoices voices;
};

TEST_F(SoundManagerMenuVoiceTest, PlaysTheNumberedNameAmongTheNonEmptyOnes) {
    SoundManager& sound = Make();
    EXPECT_EQ(sound.PlayVoiceSimple("c10001", VoiceType::MainIn, 1), 1);
    ASSERT_TRUE(sound.VoicePlayer(1));
    // Number 1 is v_long because the empty cells are skipped before counting: v_short is 0 and
    // v_long is 1. Counted by raw position, 1 would be v_short.
    EXPECT_TRUE(sound.VoicePlayer(1)->IsPlaying("v_long"));
}

TEST_F(SoundManagerMenuVoiceTest, MinusOneDrawsOneOfTheNamesAndReturnsItsNumber) {
    SoundManager& sound = Make();
    // A fixed seed makes the draws the same on each run, so the final check that both names came
    // up cannot fail by chance. Forty rounds give both ample room to appear.
    runtime.runtime.GetRandom().Seed(7);
    std::set<int> drawn;
    for (int round = 0; round < 40; ++round) {
        const int number = sound.PlayVoiceSimple("c10001", VoiceType::MainIn, -1);
        ASSERT_TRUE(number == 0 || number == 1) << number;
        drawn.insert(number);
        const SoundPlayer* player = sound.VoicePlayer(1);
        ASSERT_TRUE(player);
        EXPECT_TRUE(player->IsPlaying(number == 0 ? "v_short" : "v_long"));
        // The player is removed in each round so that the next voice gets key 1 again, the key
        // looked up above.
        sound.RemoveVoicePlayer(1);
        runtime.Step();
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 1}));
}

struct SilentMenuVoiceCase {
    // The name becomes the suffix of the test's name, so it must be unique and use only letters,
    // digits and underscores, as GoogleTest demands.
    const char* name;
    const char* resourceId;
    VoiceType type;
};

class SoundManagerSilentMenuVoice : public SoundManagerMenuVoiceTest,
                                    public testing::WithParamInterface<SilentMenuVoiceCase> {};

TEST_P(SoundManagerSilentMenuVoice, PlaysNothingAndReturnsTheGivenNumber) {
    SoundManager& sound = Make();
    EXPECT_EQ(sound.PlayVoiceSimple(GetParam().resourceId, GetParam().type, 3), 3);
    // With nothing to draw from, -1 comes back as it was given, so a caller can tell this from a
    // drawn number, which starts at 0. No voice player is left behind either.
    EXPECT_EQ(sound.PlayVoiceSimple(GetParam().resourceId, GetParam().type, -1), -1);
    EXPECT_FALSE(sound.VoicePlayer(1));
}

INSTANTIATE_TEST_SUITE_P(
    Lists, SoundManagerSilentMenuVoice,
    testing::Values(SilentMenuVoiceCase{"OnlyEmptyNames", "c10001", VoiceType::CommonCharaAct},
                    SilentMenuVoiceCase{"NoRow", "c10002", VoiceType::MainIn}),
    [](const testing::TestParamInfo<SilentMenuVoiceCase>& info) { return std::string(info.param.name); });

TEST_F(SoundManagerTest, VoiceOfAnUnknownKindGetsAKeyAndPlaysNothing) {
    SoundManager& sound = Make();
    const int key = sound.AddVoicePlayer("x10001");
    EXPECT_EQ(key, 1);
    // The key is valid although no sheet belongs to it, so callers need no special case: the
    // request is logged once as a missing cue and the voice stays silent.
    sound.PlayVoice(key, "v_long");
    EXPECT_FALSE(sound.IsPlayingVoice(key));
    EXPECT_EQ(Logged("Cue Not Found: cue name = v_long"), 1);
}

struct VoicePathCase {
    const char* resourceId;
    SoundSceneKind scene;
    const char* path;
};

// The path comes from a static function of id and scene, so these cases need neither a service nor
// sheets on disk.
class SoundManagerVoicePath : public testing::TestWithParam<VoicePathCase> {};

TEST_P(SoundManagerVoicePath, IsBuiltFromTheAreaAndTheKindLetter) {
    EXPECT_EQ(SoundManager::VoiceSheetPath(GetParam().resourceId, GetParam().scene), GetParam().path);
}

// The first letter picks the kind, c for Character, m for Monster and b for Boss, and the scene
// picks the part before it. m20001 in the menu gives VoiceMenuMonster.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SoundManagerVoicePath,
    testing::Values(VoicePathCase{"c10001", SoundSceneKind::Battle, "Download/VoiceBattleCharacter/c10001.acb.bytes"},
                    VoicePathCase{"m20001", SoundSceneKind::Menu, "Download/VoiceMenuMonster/m20001.acb.bytes"},
                    VoicePathCase{"b30001", SoundSceneKind::Adv, "Download/VoiceAdvBoss/b30001.acb.bytes"},
                    VoicePathCase{"x10001", SoundSceneKind::Menu, ""}, VoicePathCase{"", SoundSceneKind::Menu, ""}));

struct VoiceTypeCase {
    const char* name;
    VoiceType type;
};

class SoundManagerVoiceType : public testing::TestWithParam<VoiceTypeCase> {};

TEST_P(SoundManagerVoiceType, IsTheMemberOfThatNameOrMainIn) {
    EXPECT_EQ(SoundManager::GetVoiceTypeByName(GetParam().name), GetParam().type);
}

// Matching is exact, including case: awakening in lower case is not Awakening and falls back to
// MainIn. A caller cannot tell that fallback from a real MainIn.
INSTANTIATE_TEST_SUITE_P(Names, SoundManagerVoiceType,
                         testing::Values(VoiceTypeCase{"Awakening", VoiceType::Awakening},
                                         VoiceTypeCase{"GachaCharaAppear", VoiceType::GachaCharaAppear},
                                         VoiceTypeCase{"QuestresultLevelup", VoiceType::QuestresultLevelup},
                                         VoiceTypeCase{"awakening", VoiceType::MainIn},
                                         VoiceTypeCase{"", VoiceType::MainIn}));

TEST_F(SoundManagerTest, PauseHoldsEveryPlayerUntilResume) {
    SoundManager& sound = Make();
    sound.PlayBgm("bgm001", 0, 0);
    sound.PlayME(1);
    const int voice = sound.AddVoicePlayer("c10001");
    sound.PlayVoice(voice, "v_long");
    const platform::Playback common = sound.PlaySe("se_cmn_ok");
    // This name is not in the common sheet, so it sounds on the scene player. Together with the
    // calls above, each kind of player now has something to hold.
    const platform::Playback scene = sound.PlaySe("se_menu_tap");
    runtime.Step();

    sound.onPause();
    const std::int64_t music = CurrentBgm(sound).PlayingTimeMs();
    const std::int64_t jingle = sound.MePlayer().PlayingTimeMs();
    const std::int64_t spoken = sound.VoicePlayer(voice)->PlayingTimeMs();
    // Ten steps are more than three times the length of the effects, so they would be over by now
    // had the pause not held them.
    runtime.Step(10);
    EXPECT_EQ(CurrentBgm(sound).PlayingTimeMs(), music);
    EXPECT_EQ(sound.MePlayer().PlayingTimeMs(), jingle);
    EXPECT_EQ(sound.VoicePlayer(voice)->PlayingTimeMs(), spoken);
    EXPECT_TRUE(common.Info().value().paused);
    EXPECT_TRUE(scene.Info().value().paused);

    sound.onResume();
    // Only one step is taken: with the one before the pause the effects have played two of their
    // three steps, so their playbacks can still be queried below.
    runtime.Step();
    EXPECT_GT(CurrentBgm(sound).PlayingTimeMs(), music);
    EXPECT_GT(sound.MePlayer().PlayingTimeMs(), jingle);
    EXPECT_GT(sound.VoicePlayer(voice)->PlayingTimeMs(), spoken);
    EXPECT_FALSE(common.Info().value().paused);
    EXPECT_FALSE(scene.Info().value().paused);
}

TEST_F(SoundManagerTest, AnimationRequestSoundsOnTheNextFrameUpdateOnce) {
    SoundManager& sound = Make();
    auto& animation = runtime.Create("Effect").AddComponent<AnimationSePlay>();
    animation.SetSe("se_cmn_ok");
    // SetSe only notes the name. The sound starts in the frame update, which also clears the name
    // so that it is not repeated in the following frame.
    EXPECT_FALSE(sound.IsPlayingSe("se_cmn_ok"));
    runtime.Step();
    EXPECT_TRUE(sound.IsPlayingSe("se_cmn_ok"));
    EXPECT_TRUE(animation.SeName.empty());
}

TEST_F(SoundManagerTest, SecondServiceGivesWayToTheFirst) {
    SoundManager& first = Make();
    runtime.Create("Another").AddComponent<SoundManager>();
    runtime.Step();
    EXPECT_EQ(SoundManager::Instance(), &first);
    // The whole object of the later service is gone after a step, and the first one stays the
    // instance and keeps working.
    EXPECT_FALSE(runtime.runtime.Find("Another"));
    EXPECT_FALSE(first.PlaySe("se_cmn_ok").Empty());
}

TEST_F(SoundManagerTest, SampleSheetsGiveTheMusicAndCommonEffectsSomethingToPlay) {
    const char* source = std::getenv("CLIENT_SOURCE_DIR");
    // Without the environment variable the path is taken from the working directory, so the test
    // must then be started from the source root.
    const std::filesystem::path sounds = std::filesystem::path(source ? source : ".") / "data/sample/sound";
    for (const char* sheet : {"Bgm/bgm001", "Bgm/bgm004", "Bgm/bgm017", "Me/me001", "Se/common"}) {
        const std::filesystem::path cues = sounds / (std::string(sheet) + ".cues");
        const auto text = engine::ReadFileBytes(cues);
        ASSERT_TRUE(text) << cues;
        const auto parsed = platform::CueSheetSource::Parse(*text);
        ASSERT_TRUE(parsed) << parsed.Error();
        // The sheet source knows its waves only by file name. This callback looks for them next to
        // the cue list, and a missing file becomes the error shown by the assertion below.
        const auto built = parsed->Build([&](const std::string& file) -> engine::Result<std::vector<std::uint8_t>> {
            const auto bytes = engine::ReadFileBytes(cues.parent_path() / file);
            if (!bytes) return engine::Fail("missing " + file);
            return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
        });
        ASSERT_TRUE(built) << built.Error();
        const auto bytes = built->Encode();
        // The sheets go where WriteBuiltinSheet puts its own, replacing the silent ones from
        // SetUp. This has to happen before Make(), as the common sheet is already loaded in the
        // first frame.
        WriteFile(folder.Path() / "builtin/BuildInAndroid" / (std::string(sheet) + ".acb"), std::string(bytes.begin(), bytes.end()));
    }
    SoundManager& sound = Make();
    for (const char* music : {"bgm001", "bgm004", "bgm017"}) {
        sound.PlayBgm(music, 0, 0);
        EXPECT_TRUE(sound.IsPlayingBgm()) << music;
    }
    // The names differ, so the once-a-frame limit does not get in the way. Apart from se_cmn_ok
    // they are missing from the menu sheet, so they must come from the sample common sheet.
    for (const char* effect : {"se_cmn_ok", "se_cmn_cancel", "se_cmn_swipe", "se_cmn_popup_open", "se_cmn_popup_close",
                               "se_cmn_feedPage"})
        EXPECT_FALSE(sound.PlaySe(effect).Empty()) << effect;
    sound.PlayME(1);
    EXPECT_TRUE(sound.MePlayer().IsPlaying());
}

}  // namespace
