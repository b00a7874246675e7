// The enciphered battle backup: saving, skipping unchanged content, restoring, and refusing damaged files.

#include "state/session/BattleBackupFile.h"

#include "BookkeepingFixture.h"
#include "state/possession/SaveParty.h"
#include "state/session/BattleRecordJson.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryDropItem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A sample battle is saved as enciphered JSON and loaded back, and the tests then change the file,
// the keys or the settings to see how each step reacts. Two PlayerCaches keys tie the parts
// together: one holds the file name, taken from the digest of the plain JSON, the other the plain
// length. Save sets both, and Load needs both to find, decipher and verify the file. The settings
// must be loaded first, since they supply the cipher key. The static helpers read and write the
// raw file, so damage can be planted between a save and a load.
struct BattleBackupFileTest : BookkeepingFixture {
    void SetUp() override {
        // The base set-up comes first, then the settings. A failed assertion here makes the
        // framework skip the test body, so no test runs without its settings.
        BookkeepingFixture::SetUp();
        const auto loaded = GameConfig::Load(CLIENT_DEV_SETTINGS);
        ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    }

    /// A buff as the backup holds it: the stored fields, no rows.
    static TemporaryBattleBuff StoredBuff(int32_t activeId, int32_t passiveId, float timeLeft, int32_t level,
                                          int32_t invoker, float rate, int32_t charaSkillActiveId, float extendTime) {
        TemporaryBattleBuff buff;
        buff.m_ActiveId = activeId;
        buff.m_PassiveId = passiveId;
        buff.m_TimeLeft = timeLeft;
        buff.m_Level = level;
        buff.m_Invoker = invoker;
        buff.m_Rate = rate;
        buff.m_CharaSkillActiveId = charaSkillActiveId;
        buff.m_extendTime = extendTime;
        return buff;
    }

    // Fills stored and unstored fields alike with values that differ from their defaults, so a
    // round trip can show which ones survive. Each call builds new objects with equal content,
    // which lets tests save the same battle twice or compare against a second copy.
    static TemporaryBattleData SampleBattle() {
        TemporaryBattleData data;
        data.UseContinueCount = 1;
        auto member = std::make_shared<TemporaryBattleCharacter>();
        member->hp = 820;
        member->isStun = true;
        member->stunTime = 1.5f;
        member->buffList.push_back(StoredBuff(31, 0, 4.25f, 1, 0, 1.2f, 1001, 0));
        member->staticEquipmentBuffList.push_back(StoredBuff(0, 12, 0, 3, 0, 1, 0, 0));
        member->m_BaseMaxHp = 1200;
        member->m_MasterCharaId = 10001;
        member->m_UserCharacterId = 77;
        member->m_Equipments.push_back(TemporaryBattleEquipment{5001, 40, 12, 8, 2, 1.5f, 0.25f});
        member->m_ActiveSkills.push_back(TemporaryBattleCharaActiveSkill{2001, ActiveSkillType::ActiveSkill2, 3, 1});
        // The next three fields are not part of the backup. They are set here so that finding
        // defaults after a load proves they were left out.
        member->canvasPosition = {1, 2, 3};
        member->m_SingleSelectPanels = {4, 5};
        member->Disable = true;
        auto friendMember = std::make_shared<TemporaryBattleCharacter>();
        friendMember->m_MasterCharaId = 10005;
        friendMember->m_IsFriend = true;
        friendMember->m_partyIndex = 1;
        // One friend object is shared by both lists. The backup writes it once per list, so this
        // sharing is lost on loading.
        data.characterList = {member, friendMember};
        data.friendCharacterList = {friendMember};
        auto party = std::make_shared<SaveParty>();
        party->id = 31;
        party->party_number = 2;
        party->user_character_id = 77;
        party->user_equipment_id_1 = 500;
        party->user_element_stone_id = 9;
        // The second party is left at its defaults, to show that an empty party keeps its place in
        // the list.
        data.parties = {party, std::make_shared<SaveParty>()};
        data.formationBuffInfoList.push_back({0, StoredBuff(41, 0, 9.5f, 2, 0, 1.1f, 0, 0.5f)});
        data.formationBuffInfoList.push_back({1, StoredBuff(42, 0, 3, 1, 1, 1, 0, 0)});
        data.questRewardIdList = {"11", "12"};
        data.GimmickIdList = {"7"};
        data.prism = 150.5f;
        auto drop = std::make_shared<TemporaryDropItem>();
        drop->id = 11;
        drop->rewardGroupNo_ = 2;
        drop->placementIdAtNoSet_ = 3;
        drop->isGet_ = true;
        data.DropItemList.push_back(drop);
        data.KilledMonsterMasterIds = {1, 1, 2};
        data.KilledBossMasterIds = {50001};
        StagePlacements placement;
        placement.id = 9;
        placement.label = "wolf";
        placement.bgm_switch = "bgm_boss";
        data.stagePlacementList = {placement};
        TemporaryMonsterBase monster;
        monster.id = 3;
        monster.resource_id = "m00003";
        monster.interval_min = 0.75f;
        data.monsterBaseList = {monster};
        data.m_AfterProcess.m_Params.ExtendCharaId = 10001;
        data.m_AfterProcess.m_Params.UnlockedDifficulty = Difficulty::Hard;
        data.m_Waves.push_back({true, placement});
        // Set to true although it is not stored; a restored battle must report false.
        data.m_BackupLoad = true;
        data.m_BattleStart = true;
        data.m_QuestId = 1002;
        data.m_PartyNumber = 2;
        // The absent equipment slots are optional texts. They are written as the text <null> and
        // have to come back as absent, not as that text.
        data.m_UserPartyList.push_back(net::wire::UserParty{"1", "2", "77", "500", std::nullopt, std::nullopt, "9"});
        data.m_FriendParty = net::wire::UserParty{"5", "1", "88", std::nullopt, std::nullopt, std::nullopt, std::nullopt};
        data.m_FriendSearchId = "123456789";
        return data;
    }

    // The path is worked out from the stored name on each call. A save with changed content
    // changes the name, so a path kept from before would point to the old file.
    static std::filesystem::path CurrentFile() {
        return BattleBackupFile::PathOf(PlayerCaches::GetString(GameConfig::BattleBackupFileNameKey()));
    }
    // Binary mode keeps the cipher bytes unaltered on platforms that translate line ends. A file
    // that can't be opened gives an empty string rather than an error.
    static std::string ReadBytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // the caller's next step reads the file.
    static void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    // The store's own file lies in the same folder and is skipped, which leaves the backup files
    // for the tests to count.
    std::vector<std::string> FilesInCache() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(GameConfig::GameCachePath()))
            if (entry.path().filename() != "PlayerCaches") names.push_back(entry.path().filename().string());
        return names;
    }
};

TEST_F(BattleBackupFileTest, RestoresEveryStoredFieldAndLeavesTheOthersAtTheirDefaults) {
    ASSERT_TRUE(BattleBackupFile::Save(SampleBattle()).Ok());
    const auto loaded = BattleBackupFile::Load();
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();

    const TemporaryBattleData& data = *loaded;
    // Comparing the two JSON texts covers all stored fields at once, but it can't notice a field
    // that the writer leaves out. The single checks below cover those and the restored types.
    EXPECT_EQ(BattleRecordJson::Write(data), BattleRecordJson::Write(SampleBattle()));
    ASSERT_EQ(data.characterList.size(), 2u);
    const TemporaryBattleCharacter& member = *data.characterList[0];
    EXPECT_EQ(member.hp, 820);
    EXPECT_FLOAT_EQ(member.buffList.at(0).m_TimeLeft, 4.25f);
    EXPECT_EQ(member.m_ActiveSkills.at(0).m_ActiveSkillType, ActiveSkillType::ActiveSkill2);
    EXPECT_FLOAT_EQ(member.m_Equipments.at(0).m_AvoidanceProb, 0.25f);
    // These were 1, 2, 3, two panels and true before saving, so the defaults show that they were
    // not stored.
    EXPECT_EQ(member.canvasPosition, (std::array<float, 3>{}));
    EXPECT_TRUE(member.m_SingleSelectPanels.empty());
    EXPECT_FALSE(member.Disable);
    // The friend is stored in both lists and comes back as two equal, separate records.
    ASSERT_EQ(data.friendCharacterList.size(), 1u);
    EXPECT_NE(data.friendCharacterList[0], data.characterList[1]);
    EXPECT_EQ(data.friendCharacterList[0]->m_MasterCharaId, 10005);
    ASSERT_EQ(data.parties.size(), 2u);
    EXPECT_EQ(data.parties[0]->id, 31);
    EXPECT_EQ(data.parties[0]->user_equipment_id_1, 500);
    EXPECT_EQ(data.parties[0]->user_element_stone_id, 9);
    EXPECT_EQ(data.parties[1]->user_character_id, 0);
    EXPECT_EQ(data.formationBuffInfoList.at(1).invokerIndex, 1);
    EXPECT_TRUE(data.questRewardIdList.empty());
    // The reward ids and this flag were set in the sample, and both return to their defaults.
    EXPECT_FALSE(data.BackupLoad());
    EXPECT_TRUE(data.DropItemList.at(0)->isGet_);
    EXPECT_EQ(data.m_Waves.at(0).m_Data.label, "wolf");
    EXPECT_EQ(data.m_AfterProcess.m_Params.UnlockedDifficulty, Difficulty::Hard);
    EXPECT_EQ(data.m_UserPartyList.at(0).user_equipment_id_2, std::nullopt);
    EXPECT_EQ(data.m_FriendParty->user_character_id, "88");
    EXPECT_EQ(data.m_FriendSearchId, "123456789");
}

TEST_F(BattleBackupFileTest, WritesTheStoredFieldsInDeclarationOrderWithEmptyPartyTextsAsNullText) {
    const std::string json = BattleRecordJson::Write(SampleBattle());
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // text begins with this prefix.
    EXPECT_EQ(json.rfind(R"({"m_MajorFormatVersion":0,"m_MinorFormatVersion":0,"UseContinueCount":1,"characterList":[{"hp":820,)", 0),
              0u);
    EXPECT_NE(json.find(R"("user_equipment_id_2":"<null>")"), std::string::npos);
    // The numeric party records write 0 for an unset slot, unlike the text records above with
    // their null text. The pattern also fixes the order of the fields.
    EXPECT_NE(json.find(R"(}],"parties":[{"id":31,"party_number":2,"user_character_id":77,"user_equipment_id_1":500,)"
                        R"("user_equipment_id_2":0,"user_equipment_id_3":0,"user_element_stone_id":9},)"),
              std::string::npos);
    EXPECT_NE(json.find(R"(,"formationBuffInfoList":)"), std::string::npos);
    // The closing brace in the pattern requires the search id to be the last field of its object.
    EXPECT_NE(json.find(R"("m_FriendSearchId":"123456789"})"), std::string::npos);
    // The names with quotes inside must match whole keys. Without the quotes, m_Active would also
    // be found in stored keys such as m_ActiveId and m_ActiveSkills.
    for (const char* unstored : {"questRewardIdList", "m_BackupLoad", "canvasPosition", "m_SingleSelectPanels",
                                 "\"Disable\"", "\"m_Active\"", "\"m_Passive\"", "monsterList", "bossList"})
        EXPECT_EQ(json.find(unstored), std::string::npos) << unstored;
}

TEST_F(BattleBackupFileTest, NamesTheFileByThePlaintextDigestAndKeepsItsLength) {
    const TemporaryBattleData data = SampleBattle();
    ASSERT_TRUE(BattleBackupFile::Save(data).Ok());
    const std::string plain = BattleRecordJson::Write(data);
    const std::string name = PlayerCaches::GetString(GameConfig::BattleBackupFileNameKey());
    EXPECT_EQ(name.size(), 64u);
    EXPECT_EQ(FilesInCache(), std::vector<std::string>{name});
    // The stored size is the length of the plain text, not of the file, which is longer by its
    // padding. Decrypt needs it to return exactly the original text.
    EXPECT_EQ(PlayerCaches::GetInt(GameConfig::BattleBackupFileSizeKey()), static_cast<int32_t>(plain.size()));
    const auto deciphered = BattleBackupFile::Decrypt(ReadBytes(CurrentFile()), static_cast<int32_t>(plain.size()));
    ASSERT_TRUE(deciphered.Ok()) << deciphered.Error();
    EXPECT_EQ(*deciphered, plain);
    // The keys reached the store's file.
    Restart();
    EXPECT_EQ(PlayerCaches::GetString(GameConfig::BattleBackupFileNameKey()), name);
}

TEST_F(BattleBackupFileTest, DoesNotRewriteUnchangedContentWhoseFileIsThere) {
    ASSERT_TRUE(BattleBackupFile::Save(SampleBattle()).Ok());
    // Overwriting the file makes a second write visible: had Save written again, the marker would
    // be gone. It also shows that Save looks only at whether the file is there, not at what it
    // contains.
    WriteBytes(CurrentFile(), "marker");
    ASSERT_TRUE(BattleBackupFile::Save(SampleBattle()).Ok());
    EXPECT_EQ(ReadBytes(CurrentFile()), "marker");
}

TEST_F(BattleBackupFileTest, WritesUnchangedContentAgainWhenItsFileHasGone) {
    ASSERT_TRUE(BattleBackupFile::Save(SampleBattle()).Ok());
    // The keys still name the removed file, so an unchanged digest alone is not enough reason to
    // skip; the file must exist too.
    std::filesystem::remove(CurrentFile());
    ASSERT_FALSE(BattleBackupFile::Exists());
    ASSERT_TRUE(BattleBackupFile::Save(SampleBattle()).Ok());
    EXPECT_TRUE(BattleBackupFile::Exists());
    EXPECT_TRUE(BattleBackupFile::Load().Ok());
}

TEST_F(BattleBackupFileTest, ReplacesThePreviousBackupWhenTheContentChanged) {
    ASSERT_TRUE(BattleBackupFile::Save(SampleBattle()).Ok());
    TemporaryBattleData changed = SampleBattle();
    // Prism goes from 150.5 to 300, which changes the JSON and with it the digest and the file
    // name. The old file has to be removed, or two names would be listed below.
    changed.prism = 300;
    ASSERT_TRUE(BattleBackupFile::Save(changed).Ok());
    const std::string name = PlayerCaches::GetString(GameConfig::BattleBackupFileNameKey());
    EXPECT_EQ(FilesInCache(), std::vector<std::string>{name});
    EXPECT_FLOAT_EQ(BattleBackupFile::Load()->prism, 300);
}

TEST_F(BattleBackupFileTest, DeleteRemovesFileAndKeysAndSavesTheStoreEvenWithoutABackup) {
    // Nothing has been saved yet, but Delete succeeds and still writes the store, so its file
    // exists afterwards.
    ASSERT_TRUE(BattleBackupFile::Delete().Ok());
    EXPECT_TRUE(std::filesystem::exists(PlayerCaches::FilePath()));

    ASSERT_TRUE(BattleBackupFile::Save(SampleBattle()).Ok());
    ASSERT_TRUE(BattleBackupFile::Delete().Ok());
    EXPECT_TRUE(FilesInCache().empty());
    EXPECT_FALSE(PlayerCaches::HasKey(GameConfig::BattleBackupFileNameKey()));
    EXPECT_FALSE(PlayerCaches::HasKey(GameConfig::BattleBackupFileSizeKey()));
    // The keys are checked again after a restart, because a removal kept only in memory would
    // bring them back.
    Restart();
    EXPECT_FALSE(PlayerCaches::HasKey(GameConfig::BattleBackupFileNameKey()));
}

TEST_F(BattleBackupFileTest, ExistsOnlyWhileTheNamedFileIsThere) {
    EXPECT_FALSE(BattleBackupFile::Exists());
    // A name of the right form is not enough. Exists has to find the file itself, so a stale key
    // counts as no backup.
    PlayerCaches::SetString(GameConfig::BattleBackupFileNameKey(), HashOf('a'));
    EXPECT_FALSE(BattleBackupFile::Exists());
    ASSERT_TRUE(BattleBackupFile::Save(SampleBattle()).Ok());
    EXPECT_TRUE(BattleBackupFile::Exists());
}

TEST_F(BattleBackupFileTest, CreationTimeIsTheFilesOrTheEarlyFixedDateForNone) {
    using namespace std::chrono;
    // Without a backup the caller gets this fixed date instead of an error. It lies far before the
    // creation time of a real file, so it sorts as older.
    EXPECT_EQ(BattleBackupFile::GetCreationTimeUtc(), sys_days(year(1601) / January / 1));
    ASSERT_TRUE(BattleBackupFile::Save(SampleBattle()).Ok());
    // The margin allows for a slow run and for coarse file times; the absolute value accepts a
    // difference in either direction.
    EXPECT_LT(abs(system_clock::now() - BattleBackupFile::GetCreationTimeUtc()), minutes(5));
}

// A plain length and the cipher length expected for it, both in bytes.
struct CipherSizeCase {
    std::size_t plain;
    std::size_t cipher;
};

// Deriving from the file fixture gives each case the loaded settings, without which Encrypt would
// have no key.
class BattleBackupCipherSize : public BattleBackupFileTest, public testing::WithParamInterface<CipherSizeCase> {};

TEST_P(BattleBackupCipherSize, PadsToTheNextWholeBlock) {
    const std::string plain(GetParam().plain, 'x');
    const auto encrypted = BattleBackupFile::Encrypt(plain);
    ASSERT_TRUE(encrypted.Ok()) << encrypted.Error();
    // Padding is added even to a full block, so the cipher length is (plain / 16 + 1) * 16 with
    // whole division: 0 gives 16, 15 gives 16, 16 gives 32 and 33 gives 48.
    EXPECT_EQ(encrypted->size(), GetParam().cipher);
    EXPECT_EQ(*BattleBackupFile::Decrypt(*encrypted, static_cast<int32_t>(plain.size())), plain);
}

// The lengths sit on and beside block borders, where the padding changes. The function at the end
// names each case by its length, for example Plain16, so the lengths must differ from one another.
INSTANTIATE_TEST_SUITE_P(Lengths, BattleBackupCipherSize,
                         testing::Values(CipherSizeCase{0, 16}, CipherSizeCase{15, 16}, CipherSizeCase{16, 32},
                                         CipherSizeCase{32, 48}, CipherSizeCase{33, 48}),
                         [](const testing::TestParamInfo<CipherSizeCase>& info) {
                             return "Plain" + std::to_string(info.param.plain);
                         });

// One way to spoil a saved backup. The function changes the file bytes or the stored size in
// place, and messageStart is the beginning of the error that Load must then give.
struct DamageCase {
    const char* name;
    std::function<void(std::string& file, int32_t& storedSize)> damage;
    const char* messageStart;
};

class BattleBackupDamage : public BattleBackupFileTest, public testing::WithParamInterface<DamageCase> {};

constexpr const char* HashMismatch = "Battle Backup File Hash Not Match\nregistered hash: ";
constexpr const char* NotDeciphered = "Battle Backup File Decrypt Failed: the file is not a padded cipher text";

TEST_P(BattleBackupDamage, IsRejectedWithItsMessageAndLeavesFileAndKeys) {
    ASSERT_TRUE(BattleBackupFile::Save(SampleBattle()).Ok());
    const std::string name = PlayerCaches::GetString(GameConfig::BattleBackupFileNameKey());
    std::string file = ReadBytes(CurrentFile());
    int32_t size = PlayerCaches::GetInt(GameConfig::BattleBackupFileSizeKey());
    // The damage is applied to copies, then both are written back. The name key is not changed, so
    // it still holds the digest of the undamaged text.
    GetParam().damage(file, size);
    WriteBytes(CurrentFile(), file);
    PlayerCaches::SetInt(GameConfig::BattleBackupFileSizeKey(), size);

    const auto loaded = BattleBackupFile::Load();
    ASSERT_FALSE(loaded.Ok());
    EXPECT_EQ(loaded.Error().rfind(GetParam().messageStart, 0), 0u) << loaded.Error();
    // This compares pointers, not characters, so a case has to pass the HashMismatch constant
    // itself to get the closer check below.
    if (GetParam().messageStart == HashMismatch) {
        // The compared part is the message start, the 64 characters of the registered name and the
        // 14 characters of the line that introduces the actual hash. The actual digest depends on
        // the damage and is left out.
        EXPECT_EQ(loaded.Error().substr(0, std::string(HashMismatch).size() + 64 + 14),
                  HashMismatch + name + "\nactual hash: ");
    }
    // A failed load deletes nothing. The damaged file and its name stay until a later Save or
    // Delete deals with them.
    EXPECT_TRUE(BattleBackupFile::Exists());
    EXPECT_EQ(PlayerCaches::GetString(GameConfig::BattleBackupFileNameKey()), name);
}

// The cases fail at three stages. An empty file and the sizes 2147483647 and -1 stop at the size
// check. Broken padding, or a file cut by 5 bytes and so no longer made of whole 16-byte blocks,
// stops at deciphering. A flipped first byte leaves the padding intact, and a size off by one
// passes the size check, so only the digest reveals them.
INSTANTIATE_TEST_SUITE_P(
    Files, BattleBackupDamage,
    testing::Values(
        DamageCase{"FlippedFirstByte", [](std::string& file, int32_t&) { file[0] ^= 0x01; }, HashMismatch},
        // The second-last block's last byte lands on the padding of the last one.
        DamageCase{"BadPadding", [](std::string& file, int32_t&) { file[file.size() - 17] ^= 0xff; }, NotDeciphered},
        DamageCase{"TruncatedInsideABlock", [](std::string& file, int32_t&) { file.resize(file.size() - 5); },
                   NotDeciphered},
        DamageCase{"Empty", [](std::string& file, int32_t&) { file.clear(); }, "Battle Backup File Size Not Match"},
        DamageCase{"StoredSizeOneMore", [](std::string&, int32_t& size) { ++size; }, HashMismatch},
        DamageCase{"StoredSizeOneLess", [](std::string&, int32_t& size) { --size; }, HashMismatch},
        DamageCase{"StoredSizeBeyondTheFile", [](std::string&, int32_t& size) { size = 2147483647; },
                   "Battle Backup File Size Not Match\nregistered size: 2147483647\nfile size: "},
        DamageCase{"StoredSizeNegative", [](std::string&, int32_t& size) { size = -1; },
                   "Battle Backup File Size Not Match\nregistered size: -1\nfile size: "}),
    [](const testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

TEST_F(BattleBackupFileTest, LoadWithoutAFileFailsWithoutCrashing) {
    // The name comes from the store and may be any text. One that leads out of the cache folder
    // must end in an error result, and so must the missing key below.
    PlayerCaches::SetString(GameConfig::BattleBackupFileNameKey(), "../../etc/passwd");
    EXPECT_FALSE(BattleBackupFile::Load().Ok());
    PlayerCaches::DeleteKey(GameConfig::BattleBackupFileNameKey());
    EXPECT_FALSE(BattleBackupFile::Load().Ok());
}

TEST_F(BattleBackupFileTest, RefusesToWorkWithoutTheConfiguredKey) {
    // Reset drops the loaded settings along with the data path. The path is set again so that the
    // save fails for want of the key and not for want of a folder.
    GameConfig::Reset();
    GameConfig::SetPersistentDataPath(folder.Path().string());
    const auto saved = BattleBackupFile::Save(SampleBattle());
    ASSERT_FALSE(saved.Ok());
    EXPECT_EQ(saved.Error().find("DevBackup"), std::string::npos);
    // The refused save leaves no backup registered, so a later start will not try to restore one.
    EXPECT_FALSE(BattleBackupFile::Exists());
}

}  // namespace
