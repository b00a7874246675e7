#pragma once
// The scene's cache of sprite-motion frames: each character's motion file read once, every frame
// paired with its sprite and alpha sprite, the character's bundle borrowed while its frames are kept.

#include "content/IAssetBundleBorrowable.h"
#include "engine/Component.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class MotionSpritePrimitive;

/// One component, on the scene object "CharaMotionSpriteResouces". Frames are kept by character,
/// motion and frame number, so that a motion whose name ends in a digit never takes another
/// motion's frame. Main thread only.
class CharaMotionSpriteResouces final : public engine::Component, public IAssetBundleBorrowable {
public:
    static constexpr std::string_view ObjectName = "CharaMotionSpriteResouces";
    static constexpr int DefaultSheetCount = 9;

    /// The component on the active object of that name, looked up on every call; nullptr without one.
    static CharaMotionSpriteResouces* GetInstance();

    /// Reads the character's frames once per name: its bundle is lent to the cache, its motion file
    /// ("<name>/Other/all_motion.bytes") read and each frame's sprite looked up by name over the
    /// sheets "Image/all_*" in the bundle's order, loaded up to the first that yields no sprites, and
    /// its alpha sprite in the matching "all_alpha_" sheets. A missing sprite logs "ERROR SPRITE :"
    /// and enters the name in ErrorFiles; a missing alpha sprite logs "Alpha Null". A read again
    /// keeps the records that are cached.
    void LoadMotionSprite(const std::string& name);
    /// In first-appearance order; empty for a character without motions or not read.
    const std::vector<std::string>& GetCharaMotionNames(std::string_view name) const;
    /// The number of frame lines of the motion (the anchor not counted); reads the character first
    /// when the count is not cached.
    int32_t GetMotionFrame(const std::string& name, std::string_view motion);
    /// Frame 0 is the anchor. A cached frame whose alpha sprite has gone since it was read makes the
    /// cache read the character again; nullptr when there is no such frame.
    std::shared_ptr<MotionSpritePrimitive> GetMotionSpritePrimitive(const std::string& name, std::string_view motion,
                                                                    int32_t no);
    /// Forgets every frame read in another scene than the active one, then returns every bundle the
    /// cache borrowed. Nothing while no scene is active.
    void Clean();
    /// Forgets the characters' frames and drops their bundles from the bundle cache.
    void ClearEnemySprite(const std::vector<std::string>& names);
    /// Characters with a frame whose sprite was not found, each once.
    const std::vector<std::string>& ErrorFiles() const { return errorFiles_; }

protected:
    void OnDestroy() override;

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    template <typename V> using ByName = std::unordered_map<std::string, V, NameHash, std::equal_to<>>;
    using FrameRecords = std::map<int32_t, std::shared_ptr<MotionSpritePrimitive>>;

    std::shared_ptr<MotionSpritePrimitive> Find(std::string_view name, std::string_view motion, int32_t no) const;
    /// Forgets the frame with the character's read mark, motion list and that motion's count.
    void Forget(const MotionSpritePrimitive& record);
    void Erase(std::string_view name, std::string_view motion, int32_t no);

    ByName<ByName<FrameRecords>> m_SpriteDic_;
    ByName<ByName<int32_t>> m_CharaMotionFrameDic_;
    ByName<std::vector<std::string>> m_CharaMotionListDic_;
    std::unordered_set<std::string, NameHash, std::equal_to<>> m_CacheCharaNames_;
    std::vector<std::string> errorFiles_;
};
