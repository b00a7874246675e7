/*
 * Ties component types to the strings that view templates use, in one list that is run through at
 * start-up. A further component that templates should name needs both its include and its line
 * here.
 */
#include "ui/UiViews.h"

#include "engine/ComponentRegistry.h"
#include "ui/ConstantLossScale.h"
#include "ui/DrawAurora.h"
#include "ui/NextIcom.h"
#include "ui/OutSideScreenAdjustment.h"
#include "ui/OutSideTiles.h"
#include "ui/ParticleEndDestroy.h"
#include "ui/PostDraw.h"
#include "ui/PostEffectBlur.h"
#include "ui/SortingDrumroll.h"
#include "ui/SortingDrumrollControl.h"
#include "ui/SortingOrder.h"
#include "ui/StateAnimationBehaviour.h"
#include "ui/Thum205x115.h"
#include "ui/Thum205x115Extend.h"
#include "ui/Thum205x205.h"
#include "ui/Thum205x302.h"
#include "ui/Thum205x500.h"
#include "ui/Thum320x500.h"
#include "ui/TweenEventHandler.h"
#include "ui/UV1Add.h"

// The string is the key and the type argument the class behind it. The compiler does not compare
// the two, so renaming a class leaves its key as it was, and changing a key means changing the
// templates that use it.
void RegisterUiViews(engine::ComponentRegistry& registry) {
    // Code adds this one too: TweenExtra::SetUpEventHandler puts it on objects that lack it.
    registry.Add<TweenEventHandler>("TweenEventHandler");
    registry.Add<SortingOrder>("SortingOrder");
    registry.Add<SortingDrumroll>("SortingDrumroll");
    registry.Add<SortingDrumrollControl>("SortingDrumrollControl");
    registry.Add<OutSideScreenAdjustment>("OutSideScreenAdjustment");
    registry.Add<OutSideTiles>("OutSideTiles");
    registry.Add<ConstantLossScale>("ConstantLossScale");
    registry.Add<PostEffectBlur>("PostEffectBlur");
    registry.Add<PostDraw>("PostDraw");
    registry.Add<DrawAurora>("DrawAurora");
    registry.Add<UV1Add>("UV1Add");
    registry.Add<StateAnimationBehaviour>("StateAnimationBehaviour");
    registry.Add<NextIcom>("NextIcom");
    registry.Add<ParticleEndDestroy>("ParticleEndDestroy");
    registry.Add<Thum205x115>("Thum205x115");
    registry.Add<Thum205x115Extend>("Thum205x115Extend");
    registry.Add<Thum205x205>("Thum205x205");
    registry.Add<Thum205x302>("Thum205x302");
    registry.Add<Thum205x500>("Thum205x500");
    registry.Add<Thum320x500>("Thum320x500");
}
