#pragma once
// Marker of the classes that switch scenes with parameters through SceneTransitionSupport.

namespace Tessera {

class ISceneTransitionSupport {
public:
    virtual ~ISceneTransitionSupport() = default;
};

}  // namespace Tessera
