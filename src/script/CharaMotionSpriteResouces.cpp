/*
 * Builds and keeps the frame records of sprite motions. LoadMotionSprite fills the records, the
 * frame counts, the motion lists and a set of names already read, which stops a second read. The
 * count and frame getters look in the cache first and load on a miss. Clean and ClearEnemySprite
 * drop records and, through Forget, the read mark as well, so that a later miss reads the
 * character anew.
 */
#include "script/CharaMotionSpriteResouces.h"

#include "content/AssetBundleCache.h"
#include "content/CharacterResource.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "net/request/ResultScreens.h"
#include "script/MotionSpriteFile.h"
#include "script/MotionSpritePrimitive.h"
#include "shell/TalvaneDebug.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace {

using Sprites = std::unordered_map<std::string, std::shared_ptr<engine::Sprite>>;

/// "Image/" and the file names of the bundle's sprite sheets, in the bundle's order; the nine
/// default sheets when the bundle lists nothing.
std::vector<std::string> SheetPaths(const std::string& name) {
    std::vector<std::string> sheets;
    if (const auto assets = CharacterResource::GetSubNameArray(name)) {
        for (const std::string& asset : *assets) {
            const std::string_view path = asset;
            // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole
            // path counts as the file name.
            const std::string_view file = path.substr(path.find_last_of("/\\") + 1);
            // Alpha sheets are left out because AlphaSheetOf derives their names from the colour
            // sheets.
            if (file.starts_with("all_") && !file.starts_with("all_motion") && !file.starts_with("all_alpha"))
                sheets.push_back("Image/" + std::string(file));
        }
        // A bundle that lists files but no matching sheet gives an empty result, not the default
        // names.
        if (!assets->empty()) return sheets;
    }
    for (int i = 0; i < CharaMotionSpriteResouces::DefaultSheetCount; ++i) sheets.push_back(fmt::format("Image/all_{}.png", i));
    return sheets;
}

std::string AlphaSheetOf(std::string sheet) {
    // The search resumes 10 characters on, the length of "all_alpha_", so the inserted text is not
    // matched again: "Image/all_3.png" becomes "Image/all_alpha_3.png".
    for (std::size_t at = sheet.find("all_"); at != std::string::npos; at = sheet.find("all_", at + 10))
        sheet.replace(at, 4, "all_alpha_");
    return sheet;
}

/// The first sprite of each name over the sheets in load order.
void AddSprites(Sprites& byName, const std::vector<std::shared_ptr<engine::Sprite>>& sheet) {
    for (const auto& sprite : sheet) byName.try_emplace(sprite->Name(), sprite);
}

std::shared_ptr<engine::Sprite> Lookup(const Sprites& byName, const std::string& name) {
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

}  // namespace

CharaMotionSpriteResouces* CharaMotionSpriteResouces::GetInstance() {
    engine::Runtime* runtime = engine::Runtime::Current();
    engine::Object* object = runtime ? runtime->Find(ObjectName) : nullptr;
    return object ? object->GetComponent<CharaMotionSpriteResouces>() : nullptr;
}

void CharaMotionSpriteResouces::LoadMotionSprite(const std::string& name) {
    if (m_CacheCharaNames_.contains(name)) return;
    const std::string bundle = CharacterResource::GetPath(name);
    if (auto lent = AssetBundleCache::LendAssetBundle(bundle, *this); !lent)
        engine::Log(engine::LogLevel::Error, "motion sprites of " + name + ": " + lent.Error());
    // Marked before the motion file is looked for, so a character without one is not tried again
    // on each request.
    m_CacheCharaNames_.insert(name);
    const auto file = CharacterResource::Load<engine::TextAsset>(name + "/Other/all_motion.bytes");
    if (!file) return;

    Sprites sprites, alphas;
    for (const std::string& sheet : SheetPaths(name)) {
        const auto loaded = CharacterResource::Load<std::vector<std::shared_ptr<engine::Sprite>>>(name + "/" + sheet);
        if (loaded.empty()) break;
        AddSprites(sprites, loaded);
        AddSprites(alphas, CharacterResource::Load<std::vector<std::shared_ptr<engine::Sprite>>>(name + "/" + AlphaSheetOf(sheet)));
    }

    // Each new record is stamped with the scene active now; Clean compares this stamp to decide
    // what to drop.
    const int32_t scene = GetResultScreens().ActiveScene();
    std::vector<std::string> motions;
    ByName<int32_t> counts;
    auto& records = m_SpriteDic_[name];
    for (MotionSpriteLine& line : MotionSpriteFile::Parse(file->bytes, name + "/Other/all_motion.bytes")) {
        std::shared_ptr<engine::Sprite> sprite, alpha;
        // Line number 0, the anchor, is recorded without sprites and neither counted nor listed as
        // a motion.
        if (line.no != 0) {
            sprite = Lookup(sprites, line.spriteName);
            if (!sprite) {
                TalvaneDebug::Log(fmt::format("ERROR SPRITE :{} :{} :{}", name, line.spriteName, line.no),
                                  TalvaneDebug::LogTarget::Standard);
                if (std::find(errorFiles_.begin(), errorFiles_.end(), name) == errorFiles_.end()) errorFiles_.push_back(name);
            }
            alpha = Lookup(alphas, line.spriteName);
            if (!alpha) engine::Log(engine::LogLevel::Error, fmt::format("Alpha Null{} {} {}", name, line.motion, line.no));
            // A frame whose sprite was not found is counted and recorded all the same.
            ++counts[line.motion];
            if (std::find(motions.begin(), motions.end(), line.motion) == motions.end()) motions.push_back(line.motion);
        }
        auto& frames = records[line.motion];
        // On a second read the frames still cached keep their records, and only those erased
        // before are made again.
        if (frames.contains(line.no)) continue;
        frames.emplace(line.no, std::make_shared<MotionSpritePrimitive>(name, line.motion, line.no, std::move(sprite),
                                                                        alpha, line.rect, scene));
    }
    // A motion list that is still cached stays, while each count is replaced by the fresh one, so
    // counts do not add up over several reads.
    m_CharaMotionListDic_.try_emplace(name, std::move(motions));
    auto& stored = m_CharaMotionFrameDic_[name];
    for (auto& [motion, count] : counts) stored.insert_or_assign(motion, count);
}

// The reference points into the cache and ends when Forget drops the character's list; an unknown
// name gets a shared empty list.
const std::vector<std::string>& CharaMotionSpriteResouces::GetCharaMotionNames(std::string_view name) const {
    static const std::vector<std::string> none;
    const auto found = m_CharaMotionListDic_.find(name);
    return found == m_CharaMotionListDic_.end() ? none : found->second;
}

int32_t CharaMotionSpriteResouces::GetMotionFrame(const std::string& name, std::string_view motion) {
    const auto count = [&]() -> const int32_t* {
        const auto chara = m_CharaMotionFrameDic_.find(name);
        if (chara == m_CharaMotionFrameDic_.end()) return nullptr;
        const auto found = chara->second.find(motion);
        return found == chara->second.end() ? nullptr : &found->second;
    };
    if (const int32_t* cached = count()) return *cached;
    LoadMotionSprite(name);
    const int32_t* loaded = count();
    // A motion without numbered frames has no count even after the read and gives 0.
    return loaded ? *loaded : 0;
}

std::shared_ptr<MotionSpritePrimitive> CharaMotionSpriteResouces::GetMotionSpritePrimitive(const std::string& name,
                                                                                           std::string_view motion,
                                                                                           int32_t no) {
    if (auto cached = Find(name, motion, no)) {
        // The anchor is stored without an alpha sprite, so the test for a lost one is skipped for
        // it.
        if (no == 0 || !cached->AlphaLost()) return cached;
        // Its bundle was dropped: read the character again, leaving its other records as they are.
        Erase(name, motion, no);
        // Both removals are needed: with the read mark in place LoadMotionSprite would return at
        // once, and with the old record it would keep the stale frame.
        m_CacheCharaNames_.erase(name);
    }
    LoadMotionSprite(name);
    return Find(name, motion, no);
}

std::shared_ptr<MotionSpritePrimitive> CharaMotionSpriteResouces::Find(std::string_view name, std::string_view motion,
                                                                       int32_t no) const {
    const auto chara = m_SpriteDic_.find(name);
    if (chara == m_SpriteDic_.end()) return nullptr;
    const auto frames = chara->second.find(motion);
    if (frames == chara->second.end()) return nullptr;
    const auto found = frames->second.find(no);
    return found == frames->second.end() ? nullptr : found->second;
}

// Removes one record only; unlike Forget it leaves the read mark, motion list and count alone.
void CharaMotionSpriteResouces::Erase(std::string_view name, std::string_view motion, int32_t no) {
    const auto chara = m_SpriteDic_.find(name);
    if (chara == m_SpriteDic_.end()) return;
    const auto frames = chara->second.find(motion);
    if (frames == chara->second.end()) return;
    frames->second.erase(no);
}

// Touches only the side tables, because its callers are iterating over m_SpriteDic_; they take the
// record itself out.
void CharaMotionSpriteResouces::Forget(const MotionSpritePrimitive& record) {
    m_CacheCharaNames_.erase(record.CharaName());
    m_CharaMotionListDic_.erase(record.CharaName());
    if (const auto counts = m_CharaMotionFrameDic_.find(record.CharaName()); counts != m_CharaMotionFrameDic_.end())
        counts->second.erase(record.MotionName());
}

void CharaMotionSpriteResouces::Clean() {
    const int32_t active = GetResultScreens().ActiveScene();
    if (active == ResultScreens::SceneNone) return;
    // Inner maps that become empty stay in place, and Find then returns nullptr for their frames.
    for (auto& [name, motions] : m_SpriteDic_)
        for (auto& [motion, frames] : motions)
            std::erase_if(frames, [&](const auto& entry) {
                MotionSpritePrimitive& record = *entry.second;
                if (record.Scene() == active) return false;
                // Forget takes the names from the record, so it comes before the cleanup and the
                // erase.
                Forget(record);
                record.cleanup();
                return true;
            });
    // Bundles of characters whose frames survive go back too; should such a frame lose its alpha
    // sprite, GetMotionSpritePrimitive reads the character again.
    AssetBundleCache::CollectAssetBundle(*this);
}

void CharaMotionSpriteResouces::ClearEnemySprite(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (const auto chara = m_SpriteDic_.find(name); chara != m_SpriteDic_.end()) {
            for (auto& [motion, frames] : chara->second)
                for (auto& [no, record] : frames) {
                    Forget(*record);
                    record->cleanup();
                }
            m_SpriteDic_.erase(chara);
        }
        // Done for names without records too, since LoadMotionSprite borrows the bundle before it
        // knows whether there is a motion file.
        AssetBundleCache::RemoveAssetBunde(CharacterResource::GetPath(name));
    }
}

// Records are shared, so a holder elsewhere may outlive the cache; each is therefore cleaned up
// explicitly instead of relying on the maps being cleared.
void CharaMotionSpriteResouces::OnDestroy() {
    for (auto& [name, motions] : m_SpriteDic_)
        for (auto& [motion, frames] : motions)
            for (auto& [no, record] : frames) record->cleanup();
    m_SpriteDic_.clear();
    m_CacheCharaNames_.clear();
    // A borrower that is gone cannot return what it borrowed later.
    AssetBundleCache::CollectAssetBundle(*this);
}
