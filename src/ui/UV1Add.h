#pragma once
// Lets a masked image's shader sample its square mask in step with the sprite: writes where the
// image's corners lie in the mask ("_MaskTex") into the mesh's second texture-coordinate set.

#include "engine/MeshModifier.h"

/// Serves simple images of four corners; a mesh of more vertices is left as it is, and so is every
/// mesh when the object has no image with a sprite or its material no "_MaskTex" texture. The
/// mask's texture offset is set to (0, 0) on the image's own material copy.
class UV1Add : public engine::MeshModifier {
public:
    static constexpr const char* MaskProperty = "_MaskTex";

    void ModifyMesh(engine::UiMesh& mesh) override;
};
