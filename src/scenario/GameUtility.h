#pragma once
// The legacy UI builder of the scenario engine: plain children with one UI component, copies of
// objects and content templates, sprites swapped in place, and named popup windows.

#include "engine/Component.h"
#include "engine/Ref.h"

#include <functional>
#include <map>
#include <string>

namespace engine {
class Image;
class Object;
}  // namespace engine

/// One instance lives in the scene while the scenario engine runs. The builders put objects under a
/// parent keeping their local values. Main thread only.
class GameUtility : public engine::Component {
public:
    enum class COMPONENT_TYPE { NONE = 0, IMAGE = 1, TEXT = 2, BUTTON = 3, CANVAS = 4 };
    using CallBackFunction = std::function<void()>;

    /// Built in with the application, not in a content bundle.
    static constexpr const char* PopupTemplatePath = "Prefabs/Common/PopupNoWindow";
    static constexpr const char* PopupObjectName = "PopupNoWindow";
    static constexpr const char* PopupOpenSe = "se_cmn_popup_open";
    static constexpr const char* PopupCloseSe = "se_cmn_popup_close";

    /// The live instance, looked up again once the one found before is destroyed; nullptr when none.
    static GameUtility* Instance();

    /// A child at (0, 0, 0), scale 1, with a rectangle and the component of the type (NONE and any
    /// other value: the rectangle only).
    static engine::Object& makeChild(engine::Object& parent, std::string name, COMPONENT_TYPE type);
    /// A plain child named attachName.
    static engine::Object& makeChild(engine::Object& parent, std::string name, std::string attachName);
    /// A copy of target at target's local position, scale 1; every graphic of the copy gets its own
    /// copy of its material, so that tints of the copy leave the source alone.
    static engine::Object& addChild(engine::Object& parent, const engine::Object& target, std::string attachName);
    /// Moves target itself under parent, keeping its local position, scale 1.
    static void addChild(engine::Object& parent, engine::Object& target);
    /// A copy of the content template target + ".prefab" as the template places it; nullptr (logged)
    /// when the template cannot be had.
    static engine::Object* addChild(engine::Object& parent, const std::string& target, std::string attachName);
    /// A copy of the content template path + "/" + target + ".prefab" at the template's position,
    /// scale 1; nullptr (logged) when the template cannot be had.
    static engine::Object* addChild(engine::Object& parent, const std::string& path, const std::string& target,
                                    std::string attachName);

    /// The sprite path + "/" + fileName + ".png", keeping the image's size and position, scale 1. A
    /// missing sprite leaves the image without one.
    static void SetResourceImage(engine::Image& image, const std::string& path, const std::string& fileName);
    /// The same, and the image takes the size of the sprite's rectangle; a missing sprite is logged.
    static void SetResourceResizeImage(engine::Image& image, const std::string& path, const std::string& fileName);

    /// Opens the built-in popup under the popup root with a copy of prefabName + ".prefab" named
    /// baseName on its base window, fading in, and registers it as popname. Returns the content. A name
    /// already open is refused: the content already open comes back and nothing opens.
    engine::Object* OpenPopupWindow(const std::string& popname, const std::string& prefabName, const std::string& baseName);
    /// Closes and forgets the popup of the name (callback, PopCallBack when none, once it has faded
    /// out); only the close sound for a name that is not open.
    void ClosePopupWindow(const std::string& popname, CallBackFunction callback = {});
    /// Registered and not destroyed.
    bool IsPopupWindow(const std::string& popname) const;
    static void PopCallBack() {}

private:
    struct OpenPopup {
        engine::Ref<engine::Object> root;
        engine::Ref<engine::Object> content;
    };
    static void PlaySe(const char* cueName);

    std::map<std::string, OpenPopup, std::less<>> popWindowsDic_;
    inline static engine::Ref<GameUtility> instance_;
};
