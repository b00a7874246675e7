/*
 * Fills the viewer with one button per motion of the character handed to set, and plays a motion
 * when its button is clicked. The motion name travels as the button object's name: set writes it
 * there and Click reads it back to start the motion. The character and the buttons are held as
 * Refs and tested before use, since either may be gone by the time of a click.
 */
#include "debug/CharacterView_Motion.h"

#include "content/AssetBundleCache.h"
#include "engine/BuiltinResources.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/ViewTemplate.h"
#include "platform/SkeletonAnimation.h"
#include "platform/SkeletonData.h"
#include "script/CharacterBodyBehaviour.h"
#include "script/CharacterBodySkeleton.h"
#include "script/TimeEventController.h"

#include <memory>

namespace {

constexpr engine::Color White{1, 1, 1, 1};
constexpr engine::Color Cyan{0, 1, 1, 1};

// Asks the body first and turns to the skeleton's animations only when that list is empty. With no
// body, or on the fallback with no skeleton data, the list stays empty and no buttons are made.
std::vector<std::string> MotionNames(const engine::Object& character) {
    const auto* body = character.GetComponent<CharacterBodyBehaviour>();
    if (!body) return {};
    std::vector<std::string> found = body->GetMotionNames();
    if (!found.empty()) return found;
    const auto* skeleton = dynamic_cast<const CharacterBodySkeleton*>(body);
    const platform::SkeletonAnimation* animator = skeleton ? skeleton->SkeletonAnimation() : nullptr;
    if (!animator || !animator->GetSkeletonData()) return found;
    for (const platform::AnimationData& animation : animator->GetSkeletonData()->Animations()) found.push_back(animation.name);
    return found;
}

void SetButtonColor(engine::Object& object, engine::Color color) {
    if (auto* button = object.GetComponent<engine::Button>())
        button->SetColors(color, button->PressedColor(), button->DisabledColor());
}

}  // namespace

void CharacterView_Motion::set(engine::Object& character, const std::string& /*name*/) {
    // Detaching comes first because destruction is queued: the old buttons leave the child list at
    // once, and a child that is not a button lives on as a root.
    for (engine::Object* child : GetObject().Children()) child->SetParent(nullptr, true);
    gObject = &character;
    for (auto& button : buttons)
        if (button) GetRuntime().Destroy(*button);
    buttons.clear();
    names = MotionNames(character);

    const auto builtins = AssetBundleCache::Builtins();
    const auto view = builtins ? builtins->Load<engine::ViewTemplate>(ButtonTemplate) : nullptr;
    if (!view) {
        if (!names.empty() && !templateMissingLogged_)
            engine::Log(engine::LogLevel::Error, std::string("CharacterView_Motion: no built-in template ") + ButtonTemplate);
        templateMissingLogged_ = true;
        return;
    }
    for (const std::string& motion : names) {
        engine::Object& node = view->Instantiate(GetRuntime());
        node.SetName(motion);
        if (engine::Object* label = node.Find("Text"))
            if (auto* text = label->GetComponent<engine::Text>()) text->SetText(motion);
        // The handler holds Refs, not references, so a click after the view or the button is gone
        // does nothing.
        if (auto* button = node.GetComponent<engine::Button>())
            button->OnClick().Add([self = engine::Ref<CharacterView_Motion>(this), clicked = engine::Ref<engine::Object>(node)] {
                if (self && clicked) self->Click(*clicked);
            });
        node.SetParent(&GetObject(), false);
        buttons.emplace_back(node);
    }
}

void CharacterView_Motion::Click(engine::Object& clicked) {
    // All go white before one goes cyan, so a single button stays marked.
    for (auto& button : buttons)
        if (button) SetButtonColor(*button, White);
    SetButtonColor(clicked, Cyan);
    if (gObject)
        if (auto* body = gObject->GetComponent<CharacterBodyBehaviour>()) body->SetMotion(clicked.Name(), 0);
    if (TimeEventController* scheduler = TimeEventController::getInstance()) scheduler->ClearAll();
    engine::Object* characters = GetRuntime().Find(CharactersName);
    if (!characters) {
        if (!charactersMissingLogged_)
            engine::Log(engine::LogLevel::Warning, std::string("CharacterView_Motion: no \"") + CharactersName + "\", no character is removed");
        charactersMissingLogged_ = true;
        return;
    }
    // The viewed character is spared here only by being named ActiveName, not by being gObject.
    for (engine::Object* child : characters->Children())
        if (child->Name() != ActiveName) GetRuntime().Destroy(*child);
}
