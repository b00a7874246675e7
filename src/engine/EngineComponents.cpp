/*
 * Connects component classes with the text names under which templates refer to them, through one
 * Add call per class on the registry passed in.
 */
#include "engine/EngineComponents.h"

#include "engine/Animator.h"
#include "engine/BoxCollider2D.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/CanvasMesh.h"
#include "engine/CanvasScaler.h"
#include "engine/CircleCollider2D.h"
#include "engine/ComponentRegistry.h"
#include "engine/ContentSizeFitter.h"
#include "engine/Dropdown.h"
#include "engine/EdgeCollider2D.h"
#include "engine/GridLayoutGroup.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/LayoutElement.h"
#include "engine/Mask.h"
#include "engine/MeshRenderer.h"
#include "engine/Outline.h"
#include "engine/ParticleEmitter.h"
#include "engine/RawImage.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Scrollbar.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "engine/ToggleGroup.h"
#include "engine/VerticalLayoutGroup.h"

namespace engine {

// To make a new component available by name, include its header above and add a line here. Shared
// bases such as Selectable and Collider2D are not registered, only concrete classes such as
// Dropdown and EdgeCollider2D.
void RegisterEngineComponents(ComponentRegistry& registry) {
    // The template argument selects the class and the string is its name in stored data. The
    // compiler does not compare the two, so a mistyped string still builds. Renaming a class does
    // not require a new string, and changing the string would leave templates that carry the old
    // name without a match.
    registry.Add<RectTransform>("RectTransform");
    registry.Add<Camera>("Camera");
    registry.Add<Canvas>("Canvas");
    registry.Add<CanvasGroup>("CanvasGroup");
    registry.Add<Button>("Button");
    registry.Add<Dropdown>("Dropdown");
    registry.Add<CanvasMesh>("CanvasMesh");
    registry.Add<CanvasScaler>("CanvasScaler");
    registry.Add<ContentSizeFitter>("ContentSizeFitter");
    registry.Add<GridLayoutGroup>("GridLayoutGroup");
    registry.Add<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    registry.Add<Image>("Image");
    registry.Add<InputField>("InputField");
    registry.Add<LayoutElement>("LayoutElement");
    registry.Add<Mask>("Mask");
    registry.Add<MeshRenderer>("MeshRenderer");
    registry.Add<Outline>("Outline");
    registry.Add<RawImage>("RawImage");
    registry.Add<ScrollRect>("ScrollRect");
    registry.Add<Scrollbar>("Scrollbar");
    registry.Add<Slider>("Slider");
    registry.Add<Text>("Text");
    registry.Add<Toggle>("Toggle");
    registry.Add<ToggleGroup>("ToggleGroup");
    registry.Add<VerticalLayoutGroup>("VerticalLayoutGroup");
    registry.Add<BoxCollider2D>("BoxCollider2D");
    registry.Add<CircleCollider2D>("CircleCollider2D");
    registry.Add<EdgeCollider2D>("EdgeCollider2D");
    registry.Add<Animator>("Animator");
    registry.Add<ParticleEmitter>("ParticleEmitter");
}

}  // namespace engine
