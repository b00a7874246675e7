#pragma once
// A component that edits the mesh of the graphic on its object after the graphic has built it.

#include "engine/Component.h"

namespace engine {

struct UiMesh;

/// Graphics build their mesh each time they are drawn, then hand it to the enabled modifiers of
/// their object in component order.
class MeshModifier : public Component {
public:
    virtual void ModifyMesh(UiMesh& mesh) = 0;
};

}  // namespace engine
