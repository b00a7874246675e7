#pragma once
// The curved, textured ribbon from one route symbol to the next: a 30-point curve that rises over the
// chord and bows sideways, a ribbon thin at both ends, a reveal, a texture scroll, a pulse at the
// destination once per scroll cycle and a fade-out.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class CanvasMesh;
class Material;
class Object;
class Sprite;
struct UiMesh;
}

/// On the arc template, beside its canvas mesh. The creator sets TextureName, A, B (symbols' "Icon"
/// children), width, UvSpeed and, for a fully drawn route, rate before the first frame. Main thread only.
class DrawSymbolToSymbol final : public engine::Component {
public:
    static constexpr const char* MaterialPath = "Download/Other/Pack_Material/MapArch.mat";
    static constexpr int N = 30;
    static constexpr int PulseEffectId = 80006;

    std::shared_ptr<engine::Sprite> tex;
    std::shared_ptr<engine::Material> material;
    float width = 12;
    std::vector<engine::Vector2> points;
    std::string TextureName;
    engine::Vector3 EndPos;
    bool FadeOut = false;
    float rate = 0;
    float UvSc = 0;
    float UvSpeed = 0;
    engine::Ref<engine::Object> A;
    engine::Ref<engine::Object> B;
    float Alpha = 1;
    bool signalFunc = false;
    bool EndDraw = true;
    std::string routeNo;
    std::function<void()> StartFunc;
    std::function<void()> Func;

    /// Rebuilds the curve and the mesh; nothing while A or B is missing.
    void SetupVertex();
    /// The unit normal of the turn at cur; zero when the points give no direction.
    static engine::Vector2 CalcNormal(std::optional<engine::Vector2> prev, engine::Vector2 cur,
                                      std::optional<engine::Vector2> next);
    static engine::Vector3 ToVector3(engine::Vector2 v) { return {v.x, v.y, 0}; }
    /// The ribbon of the curve: 29 quads of four vertices each, thin at both ends; f keeps the width
    /// against the map's zoom.
    static engine::UiMesh BuildRibbon(const std::vector<engine::Vector2>& curve, float halfWidth, float f);
    bool IsCompletion() const { return rate >= 1; }

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Routine e();
    /// The position of the object's parent (its symbol) in the space of this arc's parent.
    engine::Vector3 SymbolPosition(const engine::Object& icon) const;
    void PlaceAtStart();
    void Pulse();

    engine::Ref<engine::CanvasMesh> canvas_;
};
