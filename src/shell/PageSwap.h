#pragma once
// The halves of a page switch, shared by the screens that show one page at a time.

#include "engine/Ref.h"
#include "engine/Routine.h"

class ViewBase;

/// Runs the page's disappear sequence and waits until it has run or the page is gone; what is left of
/// the page (its destruction waits for the end of the frame) is then taken out of its parent, so that a
/// lookup of the shown page meets only its successor. Nothing for a page already gone.
engine::Routine DisappearAndDetach(engine::Ref<ViewBase> page);
/// Runs the page's appear sequence and waits until it has run or the page is gone. Nothing for a page
/// already gone.
engine::Routine AppearAndWait(engine::Ref<ViewBase> page);
