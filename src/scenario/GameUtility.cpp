/*
 * Builds and copies UI objects for the scenario code and keeps a registry of popup windows by
 * name. The static builders create or copy an object and, where the placement is theirs to set,
 * pass it through one helper that fixes parent, scale and position. Popups are held by the live
 * instance: opening registers a window only after its content exists, and closing removes the
 * entry before the window starts to close. An entry whose root has been destroyed counts as not
 * open.
 */
#include "scenario/GameUtility.h"

#include "content/AssetBundleCache.h"
#include "content/SoundManager.h"
#include "engine/Asset.h"
#include "engine/BuiltinResources.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/ViewTemplate.h"
#include "scenario/actions/PopUp.h"
#include "shell/PopupBase.h"

#include <utility>

namespace {

void LogBuilder(const std::string& message) { engine::Log(engine::LogLevel::Warning, "GameUtility: " + message); }

// Scale and position are written after the parent is set, so the values given here are the ones
// that remain relative to the new parent.
engine::Object& PlaceUnder(engine::Object& parent, engine::Object& object, engine::Vector3 localPosition) {
    object.SetParent(&parent, false);
    object.SetLocalScale(engine::Vector3::One());
    object.SetLocalPosition(localPosition);
    return object;
}

// Places nothing itself: the copy keeps the scale and position it arrives with, and a caller that
// wants others sets them afterwards. A null result has already been logged.
engine::Object* InstantiateContent(engine::Object& parent, const std::string& templatePath, std::string attachName) {
    engine::Object* copy = AssetBundleCache::GetInstantiatedTemplate(templatePath, &parent);
    if (!copy) {
        LogBuilder("no template " + templatePath);
        return nullptr;
    }
    copy->SetName(std::move(attachName));
    return copy;
}

}  // namespace

// The reference turns null once its object is destroyed, which triggers a new search. A failed
// search stores null, so the next call searches again.
GameUtility* GameUtility::Instance() {
    if (GameUtility* live = instance_.Get()) return live;
    const engine::Runtime* runtime = engine::Runtime::Current();
    instance_ = runtime ? runtime->FindObjectOfType<GameUtility>() : nullptr;
    return instance_.Get();
}

engine::Object& GameUtility::makeChild(engine::Object& parent, std::string name, COMPONENT_TYPE type) {
    // The rectangle is added before the type's own component, so every child made here has one,
    // even for a type that the switch does not handle.
    engine::Object& child = parent.GetRuntime().CreateObject(std::move(name), &parent);
    child.AddComponent<engine::RectTransform>();
    switch (type) {
        case COMPONENT_TYPE::IMAGE: child.AddComponent<engine::Image>(); break;
        case COMPONENT_TYPE::TEXT: child.AddComponent<engine::Text>(); break;
        case COMPONENT_TYPE::BUTTON: child.AddComponent<engine::Button>(); break;
        case COMPONENT_TYPE::CANVAS: child.AddComponent<engine::Canvas>(); break;
        case COMPONENT_TYPE::NONE: break;
    }
    return PlaceUnder(parent, child, {0, 0, 0});
}

// The second argument is ignored, and unlike the overload above this one adds no rectangle.
engine::Object& GameUtility::makeChild(engine::Object& parent, std::string /*name*/, std::string attachName) {
    engine::Object& child = parent.GetRuntime().CreateObject(std::move(attachName), &parent);
    return PlaceUnder(parent, child, {0, 0, 0});
}

engine::Object& GameUtility::addChild(engine::Object& parent, const engine::Object& target, std::string attachName) {
    // Taken from the source, because PlaceUnder overwrites the copy's position and needs the value
    // to restore.
    const engine::Vector3 localPosition = target.LocalPosition();
    engine::Object& copy = engine::Instantiate(target, &parent);
    // Materials are named shaders here, so a copy of each is all it takes to keep the source's look.
    for (engine::Graphic* graphic : copy.GetComponentsInChildren<engine::Graphic>(true))
        if (const auto& material = graphic->GetMaterial()) graphic->SetMaterial(material->Instantiate());
    copy.SetName(std::move(attachName));
    return PlaceUnder(parent, copy, localPosition);
}

// The local position is read as an argument, before PlaceUnder changes the parent, so the same
// numbers apply under the new parent.
void GameUtility::addChild(engine::Object& parent, engine::Object& target) {
    PlaceUnder(parent, target, target.LocalPosition());
}

engine::Object* GameUtility::addChild(engine::Object& parent, const std::string& target, std::string attachName) {
    return InstantiateContent(parent, target + ".prefab", std::move(attachName));
}

engine::Object* GameUtility::addChild(engine::Object& parent, const std::string& path, const std::string& target,
                                      std::string attachName) {
    // Path "A" and target "B" load "A/B.prefab".
    engine::Object* copy = InstantiateContent(parent, path + "/" + target + ".prefab", std::move(attachName));
    if (copy) copy->SetLocalScale(engine::Vector3::One());
    return copy;
}

// Does not check the sprite, so a failed lookup replaces the old one with none; the scale is reset
// either way.
void GameUtility::SetResourceImage(engine::Image& image, const std::string& path, const std::string& fileName) {
    image.SetSprite(AssetBundleCache::GetSprite(path + "/" + fileName + ".png"));
    image.GetObject().SetLocalScale(engine::Vector3::One());
}

// Sets the sprite first and then reads it back from the image to learn its size. With a missing
// sprite the image keeps its old size, though its former sprite is already gone.
void GameUtility::SetResourceResizeImage(engine::Image& image, const std::string& path, const std::string& fileName) {
    SetResourceImage(image, path, fileName);
    const auto& sprite = image.GetSprite();
    if (!sprite) {
        LogBuilder("no sprite " + path + "/" + fileName + ".png");
        return;
    }
    if (auto* rect = image.Rect()) {
        // Axis 0 is the width and axis 1 the height: a sprite of 120 by 80 gives a rectangle of
        // 120 by 80.
        rect->SetSizeWithCurrentAnchors(0, sprite->rect.width);
        rect->SetSizeWithCurrentAnchors(1, sprite->rect.height);
    }
}

void GameUtility::PlaySe(const char* cueName) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(cueName);
}

engine::Object* GameUtility::OpenPopupWindow(const std::string& popname, const std::string& prefabName,
                                             const std::string& baseName) {
    // An entry with a destroyed root does not stop the opening; insert_or_assign below replaces
    // it.
    if (const auto open = popWindowsDic_.find(popname); open != popWindowsDic_.end() && open->second.root)
        return open->second.content.Get();
    // Sounds before the template and content are loaded, so it is heard even when one of them
    // fails and null is returned.
    PlaySe(PopupOpenSe);
    const auto builtins = AssetBundleCache::Builtins();
    const auto origin = builtins ? builtins->Load<engine::ViewTemplate>(PopupTemplatePath) : nullptr;
    if (!origin) {
        LogBuilder(std::string("no built-in ") + PopupTemplatePath);
        return nullptr;
    }
    engine::Object& root = origin->Instantiate(GetRuntime(), PopupBase::ParentNode());
    root.SetName(PopupObjectName);
    PopUp* popup = root.GetComponent<PopUp>();
    if (!popup) {
        LogBuilder(std::string(PopupTemplatePath) + " has no PopUp");
        GetRuntime().DestroyImmediate(root);
        return nullptr;
    }
    // The content goes in before OpenWindow, so a window that cannot be filled is destroyed
    // without having been opened.
    engine::Object* content = popup->AddDispObjectBase(prefabName, baseName);
    if (!content) {
        // A window without its content could not be closed by anything in it.
        LogBuilder("no content " + prefabName + ".prefab for the popup " + popname);
        GetRuntime().DestroyImmediate(root);
        return nullptr;
    }
    popup->OpenWindow();
    // Reached only on success, so the failure paths above leave no entry to undo.
    popWindowsDic_.insert_or_assign(popname, OpenPopup{root, content});
    return content;
}

// The callback is handed to the window, so it is dropped when the name is not registered or its
// root is already destroyed.
void GameUtility::ClosePopupWindow(const std::string& popname, CallBackFunction callback) {
    PlaySe(PopupCloseSe);
    if (!callback) callback = PopCallBack;
    const auto open = popWindowsDic_.find(popname);
    if (open == popWindowsDic_.end()) return;
    // Copied out first, because erasing the entry invalidates the iterator. With the entry gone
    // before CloseWindow, the name counts as closed while the window is still fading and can be
    // opened again at once.
    const engine::Ref<engine::Object> root = open->second.root;
    popWindowsDic_.erase(open);
    if (PopUp* popup = root ? root->GetComponent<PopUp>() : nullptr) popup->CloseWindow(std::move(callback));
}

bool GameUtility::IsPopupWindow(const std::string& popname) const {
    const auto open = popWindowsDic_.find(popname);
    return open != popWindowsDic_.end() && open->second.root;
}
