#pragma once
// The standing characters of a story scene: "<chara=" shows, places, hides, moves, fades and orders
// the standing pictures, and highlights the speaking characters against the others.

#include "engine/Math.h"
#include "scenario/ScenarioUtility.h"
#include "scenario/actions/BaseAction.h"
#include "scenario/actions/CharaListClass.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Image;
}  // namespace engine

namespace ScenarioScript {

/// On the scenario view's root. A picture is an "AvgCharactorImage" instance under the hub's ParentChar,
/// lent from the character's bundle to the view; its draw order is its sibling index there. Main
/// thread only.
class CharacterAction : public BaseAction {
public:
    static constexpr const char* NotFoundLog = "!!!----------- Not found Character Data. ----------------!!!";
    static constexpr const char* PictureName = "AvgCaharactor";
    static constexpr const char* PictureTemplate = "AvgCharactorImage.prefab";
    static constexpr float PictureSize = 1024;
    static constexpr float SlideDistance = 400;
    static constexpr float JumpHeight = 40;

    /// The "<chara=" piece. A missing key or a malformed number abandons the command (logged) before
    /// anything changes.
    void DoAction(const std::string& cmdMessage);
    /// Takes one character off at once: its draw-order entry, its picture, its place in the list. Taken
    /// by value: the caller may pass an element of the list itself.
    void CharaRemove(std::shared_ptr<CharaListClass> chara);
    /// Every picture destroyed, both lists emptied.
    void CharactorDestroy();
    /// Every picture faded out over time, linear, and destroyed when its fade ends; the lists are
    /// emptied at once, so a character shown meanwhile is untouched.
    void CharactorFadeDestroy(float time);
    /// At the end of a scene: the command forgotten, then CharactorDestroy.
    void CharaDestroy();
    /// The bundle folder of a character by its lower-cased resource name: "npc" in it, then "el", then
    /// any other.
    static const char* FolderOf(const std::string& fileName);
    /// Highlights the speakers of the name window (NameAction::SubName) and shades the others.
    void ChangeActiveChara();

    const std::vector<std::shared_ptr<CharaListClass>>& CharaLists() const { return m_CharaLists_; }
    const std::vector<PriorityWork>& PriorityLists() const { return m_PriorityLists_; }
    const std::map<std::string, RequestPrioirty, std::less<>>& SubToPriority() const { return m_SubToPriorityDic_; }
    const std::string& SelectPos() const { return m_SelectPos_; }
    float LeftXPos() const { return m_LeftXPos_; }
    float CenterXPos() const { return m_CenterXPos_; }
    float RightXPos() const { return m_RightXPos_; }

    void ReadFields(const engine::FieldReader& fields) override;
    void WriteFields(engine::FieldWriter& fields) const override;

private:
    /// The command's values, read before it acts.
    struct Command {
        std::string type;
        std::optional<float> x, y, alpha, time, w, h, size, value, mpos, mscale;
        /// red, green, blue, canvas_alpha, 0 to 255: all four or none.
        std::optional<engine::Color> tint;
        std::int32_t priority = 0;
        bool rev = false;
    };
    static engine::Result<Command> ReadCommand(const ScenarioUtility::Params& params);

    void GetPos();
    void GetSelectCharactor(const std::string& chara);
    std::shared_ptr<CharaListClass> Selected() const;
    std::int32_t IndexOf(const std::string& chara, const std::string* subName) const;
    void CharaDisplay();
    /// The speaker table's values for the command's character; a failure when one is not a number.
    engine::Result<void> TakeTableRow(CharaListClass& chara) const;
    /// The picture of the character, placed at (0, 0); nullptr (logged) when it cannot be had.
    engine::Object* LoadCharaFile(CharaListClass& chara);
    void SetStandPosition(const CharaListClass& chara) const;
    void CharaHide();

    // Motion, alpha, draw order and highlighting.
    void RunMotion();
    void JumpChara(engine::Object& picture);
    void AlphaChara();
    void SetPriority();
    void SetActiveChara(bool active);
    void ShadowOtherCharacter();
    /// Sorts the entries by Priority (stable) and gives each its rank as siblist.
    void SortPriorities();
    static void SetTint(CharaListClass& chara, engine::Color factor, float alpha);

    float m_LeftXPos_ = -384;
    float m_CenterXPos_ = 0;
    float m_RightXPos_ = 384;
    ScenarioUtility::Params m_commands_;
    Command command_;
    std::vector<std::shared_ptr<CharaListClass>> m_CharaLists_;
    std::int32_t m_SelectIndex_ = -1;
    std::string m_SelectPos_;
    std::vector<PriorityWork> m_PriorityLists_;
    std::map<std::string, RequestPrioirty, std::less<>> m_SubToPriorityDic_;
    engine::Color m_ShadowColor_{0.5f, 0.5f, 0.5f, 1};
    engine::Color m_LightColor_{1, 1, 1, 1};
};

}  // namespace ScenarioScript
