#pragma once
// The scenario engine's process-wide hub: the run flags of the scene being played, weak handles to its
// handler components, picture layers and windows, the command table, and the parameter reader of
// command pieces.

#include "engine/Ref.h"
#include "engine/Result.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace ScenarioScript {
class BgAction;
class CharacterAction;
class EffectAction;
}  // namespace ScenarioScript

class CharaNameTableControl;
class ClearAction;
class EndAction;
class FilterAction;
class FlashAction;
class KeyWaitAction;
class MessageAction;
class MsgWinAction;
class NameAction;
class ScenarioControl;
class ScriptAnalyze;
class SoundAction;
class UnitAction;
class UnitNameControl;
class WaitAction;
class WipeAction;

/// Main thread only. The hub owns none of the components it points to: they belong to the scenario
/// view, and a destroyed view's parts read as none.
class ScenarioUtility {
public:
    enum class CommandType : std::int32_t {
        nameLabel = 0, Message = 1, Name = 2, Bg = 3, Char = 4, Unit = 5, Window = 6, Effect = 7, Key = 8,
        Bgm = 9, Se = 10, Cv = 11, Jingle = 12, Wait = 13, Filter = 14, Wipe = 15, Clear = 16, Flash = 17,
        End = 18,
    };
    /// The operation that runs a command; it receives the whole piece text.
    using Handler = std::function<void(const std::string&)>;
    using Params = std::map<std::string, std::string, std::less<>>;

    /// One row of the command table.
    struct CommandConvPack {
        CommandConvPack(std::string name, ScenarioUtility::CommandType type, Handler handler)
            : cmdName(std::move(name)), cmdType(type), callBack(std::move(handler)) {}
        std::string cmdName;
        ScenarioUtility::CommandType cmdType;
        Handler callBack;
    };
    /// One analysed piece.
    struct CommandParam {
        ScenarioUtility::CommandType CommandType = ScenarioUtility::CommandType::Message;
        std::string Message;  ///< the whole piece, untouched
        Handler callback;
    };
    struct CommandPrefix {
        std::string_view cmdName;
        ScenarioUtility::CommandType cmdType;
    };
    /// The prefixes of the command table in its order, which is also their precedence in a piece that
    /// holds more than one.
    static constexpr std::array<CommandPrefix, 18> CommandPrefixes = {{
        {"<name=", CommandType::Name}, {"<bg=", CommandType::Bg}, {"<chara=", CommandType::Char},
        {"<unit=", CommandType::Unit}, {"<win=", CommandType::Window}, {"<effect=", CommandType::Effect},
        {"<key=", CommandType::Key}, {"<bgm=", CommandType::Bgm}, {"<se=", CommandType::Se},
        {"<cv=", CommandType::Cv}, {"<jingle=", CommandType::Jingle}, {"<end=", CommandType::End},
        {"<nameLabel=", CommandType::nameLabel}, {"<wait=", CommandType::Wait}, {"<filter=", CommandType::Filter},
        {"<wipe=", CommandType::Wipe}, {"<clear=", CommandType::Clear}, {"<flash=", CommandType::Flash},
    }};

    static constexpr const char* ScenarioPath = "Download/Avg";
    static constexpr const char* BgPath = "Download/BgPicture";
    static constexpr const char* CharaPath = "Download/Character";
    static constexpr const char* NpcPath = "Download/Npc";
    static constexpr const char* ElPath = "Download/ElementStone";
    static constexpr const char* UnitPath = "Download/Item";
    static constexpr const char* TexturePath = "Download/UiScene/Pack_Avg/Textures/";
    static constexpr const char* TexturePathBase = "Download/UiScene/Pack_Avg/Textures";
    static constexpr const char* PrefabPath = "Download/UiScene/Pack_Avg/Prefabs/";
    static constexpr const char* PrefabPath2 = "Download/UiScene/Pack_Avg/Prefabs";
    static constexpr const char* EffectPath = "Download/UiParts/";

    /// The one hub, made on first use.
    static ScenarioUtility& Instance();
    /// Tests only: the next Instance is a fresh hub.
    static void Reset();

    ScenarioUtility() = default;
    /// Disposes a name table still held.
    ~ScenarioUtility();
    ScenarioUtility(const ScenarioUtility&) = delete;
    ScenarioUtility& operator=(const ScenarioUtility&) = delete;

    /// Resets the hub for a new scene. The command-wait lock goes back to 0, so that a move the scene
    /// before left running cannot hold the new one. The auto-button hide flag, the wait flag, the tap
    /// flag, the label handler, the wipe and flash handlers and the four buttons stay.
    void Init();

    /// The key=value pairs of a command piece: "<" and ">" are dropped, the rest is split at blanks,
    /// tabs and line breaks, and each token is cut at "=" (the value ends at a second "="). A token
    /// without "=" and a key given twice fail, naming the piece and the token.
    static engine::Result<Params> GetParam(std::string_view cmdMessage);

    /// A handler that runs the component's operation while the component lives, and does nothing once
    /// it is gone.
    template <typename T>
    static Handler BindHandler(T& component, void (T::*operation)(const std::string&));
    /// The operation of message pieces: the current typewriter's; none while the scene has none.
    Handler MessageHandler() const;

    /// The blink ramp: starts at startAlpha (rising unless it is 1), time seconds from one end to the other.
    void InitFlipFlop(float time, float startAlpha);
    /// Moves the ramp by the frame time and returns the alpha; it turns at exactly 1 and exactly 0.
    float AlphaFlipFlop();

    engine::Ref<ScenarioControl> ScControl;
    engine::Ref<ScriptAnalyze> ScAnalyze;
    bool IsAutoButtonOn = false;
    bool IsAutoButtonHide = false;
    bool IsKeyWaitOn = false;
    bool IsWaitOn = false;
    bool IsMessageOn = false;
    /// Running moves that hold the runner; it reads nothing while this is above 0.
    std::int32_t IsCommandWaitLock = 0;
    bool IsOneSectionMessage = false;
    engine::Ref<ScenarioScript::BgAction> BackgraoundAction;
    engine::Ref<ScenarioScript::CharacterAction> CharaAction;
    engine::Ref<UnitAction> UnitAcceAction;
    engine::Ref<SoundAction> SndAction;
    engine::Ref<ScenarioScript::EffectAction> EffAction;
    engine::Ref<EndAction> EdAction;
    engine::Ref<KeyWaitAction> KeyAction;
    engine::Ref<MessageAction> MsgAction;
    engine::Ref<NameAction> NameLabelAction;
    engine::Ref<MsgWinAction> MWinAction;
    std::shared_ptr<UnitNameControl> UNameControl;
    engine::Ref<WaitAction> WAction;
    engine::Ref<FilterAction> FilAction;
    std::shared_ptr<CharaNameTableControl> NameTableControl;
    engine::Ref<WipeAction> WipeWinAction;
    engine::Ref<ClearAction> ClAction;
    engine::Ref<FlashAction> FlAction;
    std::vector<Handler> Callbacks;
    std::vector<CommandConvPack> CmdComvertPack;
    std::string ExitMesssage;
    bool IsExit = false;
    engine::Ref<engine::Object> ParentBgBack, ParentBgFront, ParentChar, ParentUnit, ParentAnim;
    std::array<engine::Ref<engine::Text>, 2> m_Line;
    engine::Ref<engine::Text> m_Name;
    std::string ResourcePath;
    engine::Ref<engine::Object> MessageWindow, NameWindow, SkipButton, AutoButton, CurSorButton, LogButton;
    bool IsLog = false;
    bool m_FlipFlop = false;
    float m_DeltaTime = 1;
    float m_Alpha = 1;

private:
    void DropNameTable();
};

template <typename T>
ScenarioUtility::Handler ScenarioUtility::BindHandler(T& component, void (T::*operation)(const std::string&)) {
    return [handle = engine::Ref<T>(component), operation](const std::string& piece) {
        if (T* target = handle.Get()) (target->*operation)(piece);
    };
}
