/*
 * A command is first turned into checked values, then given a position and a shown character, and
 * only then carried out. These steps pass their results through m_commands_, command_,
 * m_SelectPos_ and m_SelectIndex_, so GetPos must run before GetSelectCharactor and both before a
 * handler. A shown character is one shared record, held by m_CharaLists_ and by its draw-order
 * entry in m_PriorityLists_, and has to leave both together. A hide that takes time keeps the
 * record listed until its end callback removes it.
 */
#include "scenario/actions/CharacterAction.h"

#include "content/AssetBundleCache.h"
#include "engine/Asset.h"
#include "engine/CanvasGroup.h"
#include "engine/Fields.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/Object.h"
#include "engine/TweenRunner.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "scenario/ScenarioParams.h"
#include "scenario/actions/BgAction.h"
#include "scenario/actions/CharaNameTableControl.h"
#include "scenario/actions/CharacterSequenceTween.h"
#include "scenario/view/Avg.h"
#include "shell/TalvaneDebug.h"
#include "ui/TweenExtra.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <tuple>
#include <utility>

namespace ScenarioScript {

namespace {

constexpr const char* HandlerName = "CharacterAction";
// The order in which GetPos tries the places for a character without one.
constexpr std::array<const char*, 3> AutoPositions = {"left", "center", "right"};

// Keeps an absent key apart from a given 0, so each handler can choose its own default; a
// malformed number is still a failure.
engine::Result<std::optional<float>> Optional(const ScenarioUtility::Params& params, std::string_view key) {
    if (!params.contains(key)) return std::optional<float>{};
    auto value = scenario_params::Float(params, key, 0);
    if (!value) return engine::Fail(value.Error());
    return std::optional<float>(*value);
}

engine::Result<float> Required(const ScenarioUtility::Params& params, std::string_view key) {
    if (!params.contains(key)) return engine::Fail("\"" + std::string(key) + "\" is missing");
    return scenario_params::Float(params, key, 0);
}

std::string Lower(std::string text) {
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold in non-ASCII names.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

engine::Image* ImageOf(const CharaListClass& chara) {
    return chara.img ? chara.img->GetComponent<engine::Image>() : nullptr;
}

}  // namespace

// The order matters: a name with both marks, such as "NPC_el01", belongs to NpcPath. The match
// ignores ASCII case and may lie anywhere in the name.
const char* CharacterAction::FolderOf(const std::string& fileName) {
    const std::string lower = Lower(fileName);
    if (lower.find("npc") != std::string::npos) return ScenarioUtility::NpcPath;
    if (lower.find("el") != std::string::npos) return ScenarioUtility::ElPath;
    return ScenarioUtility::CharaPath;
}

// Builds a separate Command and touches no member, so a missing or malformed value abandons the
// command before the selection or the scene has changed.
engine::Result<CharacterAction::Command> CharacterAction::ReadCommand(const ScenarioUtility::Params& params) {
    Command command;
    command.type = scenario_params::Text(params, "type");
    command.rev = params.contains("rev");
    // Pairs each optional number with its field; a new one needs just an entry here. Keys not
    // given leave their field empty.
    const std::pair<const char*, std::optional<float>*> numbers[] = {
        {"x", &command.x},         {"y", &command.y},       {"alpha", &command.alpha},
        {"time", &command.time},   {"w", &command.w},       {"h", &command.h},
        {"size", &command.size},   {"mpos", &command.mpos}, {"mscale", &command.mscale},
    };
    for (const auto& [key, slot] : numbers) {
        auto value = Optional(params, key);
        if (!value) return engine::Fail(value.Error());
        *slot = *value;
    }
    // "red" makes the other three channels mandatory. They are given from 0 to 255: 255 becomes 1
    // and 51 becomes 0.2.
    if (params.contains("red")) {
        std::array<float, 4> channels{};
        const std::array<const char*, 4> keys = {"red", "green", "blue", "canvas_alpha"};
        for (std::size_t i = 0; i < keys.size(); ++i) {
            auto value = Required(params, keys[i]);
            if (!value) return engine::Fail(value.Error());
            channels[i] = *value / 255;
        }
        command.tint = engine::Color{channels[0], channels[1], channels[2], channels[3]};
    }
    // This only rejects the command; the integers are discarded and w and h keep the values read
    // above.
    if (command.type == "shake") {
        // Shake amplitudes are whole units.
        for (const char* key : {"w", "h"})
            if (auto whole = scenario_params::Int(params, key, 0); !whole) return engine::Fail(whole.Error());
    }
    // For these two types a missing time is a failure instead of a default.
    if (command.type == "scaleTo" || command.type == "alphaTo") {
        auto value = Required(params, "value");
        if (!value) return engine::Fail(value.Error());
        auto time = Required(params, "time");
        if (!time) return engine::Fail(time.Error());
        command.value = *value;
        command.time = *time;
    }
    if (command.type == "priority") {
        if (!params.contains("subname")) return engine::Fail("\"subname\" is missing");
        if (!params.contains("value")) return engine::Fail("\"value\" is missing");
        auto priority = scenario_params::Int(params, "value", 0);
        if (!priority) return engine::Fail(priority.Error());
        command.priority = *priority;
    }
    return command;
}

// The members are replaced only once both the parse and ReadCommand have succeeded. GetPos comes
// before the selection because GetSelectCharactor looks for another character at m_SelectPos_.
void CharacterAction::DoAction(const std::string& cmdMessage) {
    auto params = ScenarioUtility::GetParam(cmdMessage);
    if (!params) return scenario_params::LogFailure(HandlerName, params.Error());
    auto command = ReadCommand(*params);
    if (!command) return scenario_params::LogFailure(HandlerName, command.Error());
    m_commands_ = std::move(*params);
    command_ = std::move(*command);
    GetPos();
    GetSelectCharactor(scenario_params::Text(m_commands_, "chara"));
    // An alpha without a "type" is a command of its own; whatever matches no branch goes to
    // RunMotion.
    const std::string& type = command_.type;
    if (type == "fadein" || type == "cutin" || type == "slidein" || type == "change_active" ||
        type == "change_deactive")
        CharaDisplay();
    else if (type == "fadeout" || type == "cutout" || type == "slideout") CharaHide();
    else if (!m_commands_.contains("type") && command_.alpha) AlphaChara();
    else RunMotion();
}

// A null subName accepts any sub-name, while a given one has to match even when it is empty. The
// first match in display order wins.
std::int32_t CharacterAction::IndexOf(const std::string& chara, const std::string* subName) const {
    for (std::size_t i = 0; i < m_CharaLists_.size(); ++i)
        if (m_CharaLists_[i]->fileName == chara && (!subName || m_CharaLists_[i]->subName == *subName))
            return static_cast<std::int32_t>(i);
    return -1;
}

// The range check covers an index left over from before characters were removed. The shared
// pointer keeps the record alive even if the caller then takes it off the lists.
std::shared_ptr<CharaListClass> CharacterAction::Selected() const {
    if (m_SelectIndex_ < 0 || m_SelectIndex_ >= static_cast<std::int32_t>(m_CharaLists_.size())) return nullptr;
    return m_CharaLists_[static_cast<std::size_t>(m_SelectIndex_)];
}

// A "pos" in the command comes first, then the place where the character already stands, then the
// first free automatic one.
void CharacterAction::GetPos() {
    const std::string chara = scenario_params::Text(m_commands_, "chara");
    const auto subName = m_commands_.find("subname");
    const std::int32_t same = IndexOf(chara, subName == m_commands_.end() ? nullptr : &subName->second);
    if (const auto pos = m_commands_.find("pos"); pos != m_commands_.end()) {
        m_SelectPos_ = pos->second == "none" ? "center" : pos->second;
        return;
    }
    if (same >= 0) {
        m_SelectPos_ = m_CharaLists_[static_cast<std::size_t>(same)]->pos;
        return;
    }
    for (const char* pos : AutoPositions) {
        // Names are compared exactly, so a character at "left2" does not occupy "left". With
        // "left" and "right" taken, the result is "center".
        const bool taken = std::any_of(m_CharaLists_.begin(), m_CharaLists_.end(),
                                       [pos](const auto& shown) { return shown->pos == pos; });
        if (!taken) {
            m_SelectPos_ = pos;
            return;
        }
    }
    // All three taken: the position of the command before stays.
}

// Besides selecting, a command with a sub-name clears the place: another standing character at
// m_SelectPos_ is removed at once.
void CharacterAction::GetSelectCharactor(const std::string& chara) {
    if (m_CharaLists_.empty()) {
        m_SelectIndex_ = -1;
        return;
    }
    const std::string subName = scenario_params::Text(m_commands_, "subname");
    // Without a sub-name the first character of that file is taken, and nobody is displaced.
    if (subName.empty()) {
        m_SelectIndex_ = IndexOf(chara, nullptr);
        return;
    }
    // Leaves the selection of the command before in force.
    if (chara == "none") return;
    m_SelectIndex_ = IndexOf(chara, &subName);
    // Both names identify a character, so the same file under another sub-name counts as someone
    // else and gives way.
    const auto other = std::find_if(m_CharaLists_.begin(), m_CharaLists_.end(), [&](const auto& shown) {
        return shown->pos == m_SelectPos_ && (shown->fileName != chara || shown->subName != subName);
    });
    // Characters shown under another stand name are left alone and may share the place.
    if (other == m_CharaLists_.end() || (*other)->standName != "standing") return;
    // Held across the removal because that shifts the later indexes: with the chosen one at 2 and
    // the other at 0, the new index is 1.
    const std::shared_ptr<CharaListClass> chosen = Selected();
    CharaRemove(*other);
    m_SelectIndex_ = chosen ? IndexOf(chara, &subName) : -1;
}

// A character already shown is not built again; at most it is put at its new position. A new one
// is completely set up before it joins m_CharaLists_, so a failure on the way leaves the list as
// it was.
void CharacterAction::CharaDisplay() {
    const std::string& type = command_.type;
    if (type == "change_active" || type == "change_deactive") return SetActiveChara(type == "change_active");
    if (const auto shown = Selected()) {
        if (shown->pos != m_SelectPos_) {
            shown->pos = m_SelectPos_;
            SetStandPosition(*shown);
        }
        return;
    }
    auto chara = std::make_shared<CharaListClass>();
    chara->subName = scenario_params::Text(m_commands_, "subname");
    // Comes before the command's "attrib", which thereby overrides the row's type, and before the
    // picture is made, so a malformed row leaves nothing in the scene.
    if (auto row = TakeTableRow(*chara); !row) return scenario_params::LogFailure(HandlerName, row.Error());
    if (const auto attrib = m_commands_.find("attrib"); attrib != m_commands_.end()) chara->attrib = attrib->second;
    chara->pos = m_SelectPos_;
    chara->fileName = scenario_params::Text(m_commands_, "chara");
    chara->standName = scenario_params::Text(m_commands_, "standname", "standing");
    engine::Object* picture = LoadCharaFile(*chara);
    if (!picture) return;
    SetStandPosition(*chara);
    const engine::Vector3 scale = picture->LocalScale();
    // Multiplying keeps the mirroring done by LoadCharaFile: an x scale of -1 and a table scale of
    // 1.2 give -1.2.
    picture->SetLocalScale({scale.x * chara->scale, scale.y * chara->scale, 1});
    // Added before a slide-in's Move below, since moves of a target that carries it are queued
    // there.
    if (!picture->GetComponent<CharacterSequenceTween>()) picture->AddComponent<CharacterSequenceTween>();
    auto* group = picture->GetComponent<engine::CanvasGroup>();
    if (command_.tint) {
        chara->red = command_.tint->r;
        chara->green = command_.tint->g;
        chara->blue = command_.tint->b;
        SetTint(*chara, m_LightColor_, ImageOf(*chara)->GetColor().a);
        group->SetAlpha(group->Alpha() * command_.tint->a);
        // Both alphas count: an "alpha" of 80 and a "canvas_alpha" of 51 give 0.8 * 0.2 = 0.16 as
        // the level when fully shown.
        chara->alpha *= command_.tint->a;
    }
    // SpeakerKey puts the newcomer in front of ranked characters of the same priority: with
    // priority 1 its key is 1 * 10 + 100 = 110. The entry shares the record, so a priority set
    // just below still counts.
    m_PriorityLists_.push_back({PriorityWork::SpeakerKey, chara});
    // The priority may have been asked for before the character appeared. With Lock set, the rank
    // no longer adds to its key.
    if (const auto request = m_SubToPriorityDic_.find(chara->subName); request != m_SubToPriorityDic_.end()) {
        chara->priority = request->second.Priority;
        chara->priorityLock = request->second.Lock;
    }
    if (type == "fadein") {
        FadeAlphaCanvasGroup(*picture, chara->alpha, command_.time.value_or(1), nullptr);
    } else if (type == "slidein") {
        const engine::Vector3 placed = picture->LocalPosition();
        const bool fromLeft = scenario_params::Text(m_commands_, "posFrom") == "left";
        // Starts SlideDistance to one side of its final place and moves back to it. Anything but
        // "left", a missing "posFrom" included, enters from the right.
        picture->SetLocalPosition({placed.x + (fromLeft ? -SlideDistance : SlideDistance), placed.y, placed.z});
        Move(*picture, {placed.x, placed.y}, 0.35f, nullptr, engine::Ease::easeOutSine);
    }
    m_CharaLists_.push_back(chara);
    // Needs the exact text "true"; the shadow colour then takes the place of the light colour
    // applied above.
    if (scenario_params::Text(m_commands_, "self_deactive") == "true") {
        SetTint(*chara, m_ShadowColor_, 1);
        group->SetAlpha(chara->alpha);
    }
    if (type == "slidein") {
        // The image starts transparent and fades in during the slide; 0.3 seconds of fade end
        // before the 0.35 seconds of movement.
        ImageOf(*chara)->SetColor({1, 1, 1, 0});
        TweenExtra::FadeTo(*picture, 1, 0.3f, 0, engine::TweenLoop::None, engine::Ease::linear, nullptr);
    }
    // The sepia look is applied to images that exist at the time, so a picture built later has to
    // ask for it.
    if (BgAction* background = ScenarioUtility::Instance().BackgraoundAction.Get()) background->SetSepia();
}

// No table or no matching row is a success and keeps the record's defaults. With a row, its "type"
// replaces the attribute even when it is empty.
engine::Result<void> CharacterAction::TakeTableRow(CharaListClass& chara) const {
    const CharaNameTableControl* table = ScenarioUtility::Instance().NameTableControl.get();
    const std::string file = scenario_params::Text(m_commands_, "chara");
    if (!table || !table->IsTabelData(file)) return {};
    const auto number = [&](const char* key, float empty, float& into) -> engine::Result<void> {
        const std::string text = table->GetTableData(file, key);
        if (text.empty()) {
            into = empty;
            return {};
        }
        // Wrapping the text in a one-key Params lets the table share the number parsing and error
        // messages of the commands.
        auto value = scenario_params::Float(ScenarioUtility::Params{{key, text}}, key, empty);
        if (!value) return engine::Fail("speaker table: " + value.Error());
        into = *value;
        return {};
    };
    chara.attrib = table->GetTableData(file, "type");
    using Field = std::tuple<const char*, float, float*>;
    // The table's keys are case-sensitive: the horizontal offset is "x" but the vertical one "Y".
    const std::array<Field, 5> fields = {Field{"scale", 1, &chara.scale}, Field{"x", 0, &chara.offx},
                                         Field{"Y", 0, &chara.offy}, Field{"mscale", 1, &chara.mscale},
                                         Field{"mpos", 0, &chara.mpos}};
    for (const auto& [key, empty, into] : fields)
        if (auto read = number(key, empty, *into); !read) return read;
    return {};
}

// The standing sprite and the parent are checked before the template is instantiated, so the usual
// failures leave nothing to clean up. On success img and alpha of the record are filled in.
engine::Object* CharacterAction::LoadCharaFile(CharaListClass& chara) {
    const std::string bundle = std::string(FolderOf(chara.fileName)) + "/Pack_" + chara.fileName;
    const Avg* view = GetComponent<Avg>();
    const bool lent = view && AssetBundleCache::LendAssetBundle(bundle, *view).Ok();
    std::shared_ptr<engine::Sprite> standing = lent ? AssetBundleCache::GetSprite(bundle + "/Image/standing.png") : nullptr;
    engine::Object* parent = ScenarioUtility::Instance().ParentChar.Get();
    if (!standing || !parent) {
        TalvaneDebug::Log(NotFoundLog, TalvaneDebug::LogTarget::Standard);
        return nullptr;
    }
    // May be null; the picture is then used without a mask texture of its own.
    const auto alphaSprite = AssetBundleCache::GetSprite(bundle + "/Image/standing_alpha.png");
    engine::Object* picture = AssetBundleCache::GetInstantiatedTemplate(
        std::string(ScenarioUtility::PrefabPath2) + "/" + PictureTemplate, parent);
    auto* image = picture ? picture->GetComponent<engine::Image>() : nullptr;
    if (!image) {
        // The instance is already under the parent and would otherwise stay in the scene with no
        // record.
        if (picture) GetRuntime().Destroy(*picture);
        TalvaneDebug::Log(NotFoundLog, TalvaneDebug::LogTarget::Standard);
        return nullptr;
    }
    picture->SetName(PictureName);
    auto& group = picture->AddComponent<engine::CanvasGroup>();
    image->SetSprite(standing);
    // Each picture tints and masks its own copy of the template's material.
    if (const auto& material = image->GetMaterial(); material && !material->IsCopy())
        image->SetMaterial(material->Instantiate());
    // Has to follow the copying above, or the texture would be set on the template's shared
    // material.
    if (alphaSprite && image->GetMaterial()) image->GetMaterial()->SetTexture("_AlphaTex", alphaSprite->texture);
    image->SetRaycastTarget(false);
    if (auto* rect = picture->GetComponent<engine::RectTransform>()) rect->SetSizeDelta({PictureSize, PictureSize});
    picture->SetLocalPosition({0, 0, picture->LocalPosition().z});
    picture->SetLocalScale({command_.rev ? -1.0f : 1.0f, 1, 1});
    if (command_.type == "fadein" || command_.alpha) group.SetAlpha(0);
    // The level a fade-in works up to, not the present one: 80 becomes 0.8, and no "alpha" means
    // fully opaque.
    chara.alpha = command_.alpha ? *command_.alpha / 100 : 1;
    chara.img = picture;
    return picture;
}

// The x of the command and of the table add up and are taken from the base, or added to it when
// mirrored: with base 0, x 20 and offx 5 the picture stands at -25, with "rev" at 25.
void CharacterAction::SetStandPosition(const CharaListClass& chara) const {
    engine::Object* picture = chara.img.Get();
    if (!picture) return;
    const float a = command_.x.value_or(0) + chara.offx;
    const float y = command_.y.value_or(0) + chara.offy;
    // Stays empty for an unknown position; the picture then keeps its place, but the material
    // values below are still set.
    std::optional<float> base;
    if (chara.pos == "left") base = m_LeftXPos_;
    else if (chara.pos == "center") base = m_CenterXPos_;
    else if (chara.pos == "right") base = m_RightXPos_;
    else if (chara.pos == "left2") base = (m_LeftXPos_ + m_CenterXPos_) / 2;
    else if (chara.pos == "right2") base = (m_RightXPos_ + m_CenterXPos_) / 2;
    else if (chara.pos == "center2") base = m_CenterXPos_ + 120;
    if (base) picture->SetLocalPosition({command_.rev ? *base + a : *base - a, y, picture->LocalPosition().z});
    if (engine::Image* image = ImageOf(chara); image && image->GetMaterial()) {
        // A value in the command, even 0, wins over the one from the table.
        image->GetMaterial()->SetFloat("_XScroll", command_.mpos.value_or(chara.mpos));
        image->GetMaterial()->SetFloat("_XScale", command_.mscale.value_or(chara.mscale));
    }
}

void CharacterAction::CharaHide() {
    const auto chara = Selected();
    engine::Object* picture = chara ? chara->img.Get() : nullptr;
    if (!picture) return;
    // The callback may run after this component has gone, hence the test. It holds the record
    // itself, because indexes may have shifted by then.
    const engine::Ref<CharacterAction> self(this);
    const auto remove = [self, chara] {
        if (self) self->CharaRemove(chara);
    };
    const std::string& type = command_.type;
    if (type == "fadeout") {
        FadeOut(*picture, command_.time.value_or(1), remove);
    } else if (type == "cutout") {
        CharaRemove(chara);
    } else {
        const engine::Vector3 at = picture->LocalPosition();
        const auto posTo = m_commands_.find("posTo");
        // Without "posTo" the character leaves by the side it stands on: x -200 goes left, x 0
        // goes right.
        const bool left = posTo != m_commands_.end() ? posTo->second == "left" : at.x < 0;
        // The removal hangs on the move and not on the fade, because the move is the longer one,
        // 0.35 against 0.3 seconds.
        Move(*picture, {at.x + (left ? -SlideDistance : SlideDistance), at.y}, 0.35f, remove, engine::Ease::easeOutQuint);
        TweenExtra::FadeTo(*picture, 0, 0.3f, 0, engine::TweenLoop::None, engine::Ease::linear, nullptr);
    }
    // The character is leaving or gone, so the index must not lead to it or to one that has moved
    // up into its slot.
    m_SelectIndex_ = -1;
}

// The pointer is taken by value on purpose: callers may pass an element of m_CharaLists_ itself,
// and a reference to it would change while the list is being erased. A record no longer listed is
// simply not found.
void CharacterAction::CharaRemove(std::shared_ptr<CharaListClass> chara) {
    std::erase_if(m_PriorityLists_, [&](const PriorityWork& entry) { return entry.charaList == chara; });
    if (engine::Object* picture = chara->img.Get()) GetRuntime().Destroy(*picture);
    std::erase(m_CharaLists_, chara);
}

// m_SelectIndex_ may keep its old value, since Selected checks it against the list. Priorities
// asked for by sub-name are kept.
void CharacterAction::CharactorDestroy() {
    for (const auto& chara : m_CharaLists_)
        if (engine::Object* picture = chara->img.Get()) GetRuntime().Destroy(*picture);
    m_CharaLists_.clear();
    m_PriorityLists_.clear();
}

// The records are dropped at once while the pictures are still fading, so new characters can take
// the places right away. From then on only the callbacks look after the pictures, and they need
// nothing but the object.
void CharacterAction::CharactorFadeDestroy(float time) {
    for (const auto& chara : m_CharaLists_) {
        engine::Object* picture = chara->img.Get();
        if (!picture) continue;
        FadeOut(*picture, time, [faded = engine::Ref<engine::Object>(*picture)] {
            if (faded) faded->GetRuntime().Destroy(*faded);
        });
    }
    m_CharaLists_.clear();
    m_PriorityLists_.clear();
}

void CharacterAction::CharaDestroy() {
    m_commands_.clear();
    CharactorDestroy();
}

// The names must stay the same as in WriteFields, or written positions would not be found again.
void CharacterAction::ReadFields(const engine::FieldReader& fields) {
    fields.Read("m_LeftXPos", m_LeftXPos_);
    fields.Read("m_CenterXPos", m_CenterXPos_);
    fields.Read("m_RightXPos", m_RightXPos_);
}

void CharacterAction::WriteFields(engine::FieldWriter& fields) const {
    fields.Write("m_LeftXPos", m_LeftXPos_);
    fields.Write("m_CenterXPos", m_CenterXPos_);
    fields.Write("m_RightXPos", m_RightXPos_);
}

}  // namespace ScenarioScript
