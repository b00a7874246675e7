/*
 * Fills the registry it is given with one entry per component type, pairing the C++ class with the
 * string that stands for it. It keeps no state of its own and attaches nothing to objects. A new
 * component needs both its include above, since the template argument must be a known type, and an
 * Add line in the function.
 */
#include "script/ScriptComponents.h"

#include "engine/ComponentRegistry.h"
#include "script/AlplhaLoop.h"
#include "script/CharaAddiveColorAnimationBehaviour.h"
#include "script/CharaAlphaAnimationBehaviour.h"
#include "script/CharaColorAnimationBehaviour.h"
#include "script/CharaFollowObject.h"
#include "script/CharaImageBehaviour.h"
#include "script/CharaMotionSpriteResouces.h"
#include "script/CharaPosZSetBehaviour.h"
#include "script/CharaRepeatFlash.h"
#include "script/CharaTraceZBehaviour.h"
#include "script/CharacterBodyImage.h"
#include "script/CharacterBodySkeleton.h"
#include "script/CharacterFollowSkeletonSlotPos.h"
#include "script/CharacterFollowSkeletonSlotRot.h"
#include "script/CharacterManager.h"
#include "script/CharacterStatus.h"
#include "script/KeepAlphaBehaviour.h"
#include "script/MovieOverlaySet.h"
#include "script/PlayActionScript.h"
#include "script/SelfFadeDestroy.h"
#include "script/SetCanvasGroupAndPriority.h"
#include "script/SkeletonSlotAlphaAnimation.h"
#include "script/SkeletonSlotColorAnimation.h"
#include "script/SkeletonSlotFollow.h"
#include "script/TvActionScript.h"
#include "script/TvActionScriptResource.h"
#include "script/TvActionTime.h"
#include "script/TvEmitter.h"
#include "script/TvImage.h"
#include "script/TvMovePath.h"
#include "script/TvParticle.h"
#include "script/TvScreenMask.h"
#include "script/TvSpriteCacheManager.h"
#include "script/TvStartCollider.h"
#include "script/TvStretchHeigh.h"

// The strings are data shared with the templates, so each one has to stay as it is when a class is
// renamed, or templates using the old string no longer find their component.
void RegisterScriptComponents(engine::ComponentRegistry& registry) {
    registry.Add<MovieOverlaySet>("MovieOverlaySet");
    registry.Add<TvActionTime>("TvActionTime");
    registry.Add<TvActionScriptResource>("TvActionScriptResource");
    registry.Add<TvActionScript>("TvActionScript");
    registry.Add<CharacterManager>("CharacterManager");
    // The string repeats the spelling of the class exactly, here and in
    // "CharaAddiveColorAnimationBehaviour", "AlplhaLoop" and "TvStretchHeigh". Changing the
    // letters in the string alone would break the match with templates.
    registry.Add<CharaMotionSpriteResouces>("CharaMotionSpriteResouces");
    registry.Add<CharacterBodyImage>("CharacterBodyImage");
    registry.Add<CharacterBodySkeleton>("CharacterBodySkeleton");
    // This component and the two slot animations after it look for a CharacterBodySkeleton on
    // their own object; without one the animations do nothing and the follow table finds no
    // showing slot.
    registry.Add<SkeletonSlotFollow>("SkeletonSlotFollow");
    registry.Add<SkeletonSlotAlphaAnimation>("SkeletonSlotAlphaAnimation");
    registry.Add<SkeletonSlotColorAnimation>("SkeletonSlotColorAnimation");
    registry.Add<CharacterFollowSkeletonSlotPos>("CharacterFollowSkeletonSlotPos");
    registry.Add<CharacterFollowSkeletonSlotRot>("CharacterFollowSkeletonSlotRot");
    registry.Add<CharacterStatus>("CharacterStatus");
    registry.Add<CharaImageBehaviour>("CharaImageBehaviour");
    registry.Add<CharaAlphaAnimationBehaviour>("CharaAlphaAnimationBehaviour");
    registry.Add<CharaColorAnimationBehaviour>("CharaColorAnimationBehaviour");
    registry.Add<CharaAddiveColorAnimationBehaviour>("CharaAddiveColorAnimationBehaviour");
    registry.Add<AlplhaLoop>("AlplhaLoop");
    registry.Add<CharaRepeatFlash>("CharaRepeatFlash");
    registry.Add<KeepAlphaBehaviour>("KeepAlphaBehaviour");
    registry.Add<CharaTraceZBehaviour>("CharaTraceZBehaviour");
    registry.Add<CharaPosZSetBehaviour>("CharaPosZSetBehaviour");
    registry.Add<CharaFollowObject>("CharaFollowObject");
    // Idle when it merely sits on an object: its count-down begins with a call to Setup.
    registry.Add<SelfFadeDestroy>("SelfFadeDestroy");
    registry.Add<SetCanvasGroupAndPriority>("SetCanvasGroupAndPriority");
    registry.Add<TvEmitter>("TvEmitter");
    registry.Add<TvParticle>("TvParticle");
    registry.Add<TvImage>("TvImage");
    registry.Add<TvSpriteCacheManager>("TvSpriteCacheManager");
    registry.Add<TvMovePath>("TvMovePath");
    registry.Add<TvScreenMask>("TvScreenMask");
    registry.Add<TvStartCollider>("TvStartCollider");
    registry.Add<TvStretchHeigh>("TvStretchHeigh");
    // Needs no caller: its settings arrive through ReadFields and its sequence begins in TvStart.
    registry.Add<PlayActionScript>("PlayActionScript");
}
