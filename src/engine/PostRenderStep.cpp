/*
 * Keeps the step listed in the runtime's PostRenderSteps service from its enabling to its
 * disabling.
 */
#include "engine/PostRenderStep.h"

#include "engine/PostRenderSteps.h"
#include "engine/Runtime.h"

namespace engine {

void PostRenderStep::OnEnable() { GetRuntime().Service<PostRenderSteps>().Add(*this); }

void PostRenderStep::OnDisable() { GetRuntime().Service<PostRenderSteps>().Remove(*this); }

}  // namespace engine
