#include "engine/RawImage.h"

#include "engine/Fields.h"
#include "engine/RectTransform.h"

#include <vector>

namespace engine {

UiMesh RawImage::BuildMesh() const {
    UiMesh mesh;
    if (const RectTransform* rect = Rect()) mesh.AddQuad(rect->LocalRect(), uvRect_);
    ApplyMeshModifiers(mesh);
    return mesh;
}

void RawImage::ReadFields(const FieldReader& fields) {
    Graphic::ReadFields(fields);
    fields.ReadAsset("texture", texture_);
    std::vector<float> uv;
    if (fields.Read("uvRect", uv) && uv.size() == 4) uvRect_ = {uv[0], uv[1], uv[2], uv[3]};
}

void RawImage::WriteFields(FieldWriter& fields) const {
    Graphic::WriteFields(fields);
    fields.Write("texture", std::static_pointer_cast<Asset>(texture_));
    fields.Write("uvRect", std::vector<float>{uvRect_.x, uvRect_.y, uvRect_.width, uvRect_.height});
}

}  // namespace engine
