#pragma once
// The portraits of the full-burst presentation: each image shows the large portrait of the main member
// at its party index.

#include "content/IAssetBundleBorrowable.h"
#include "engine/Component.h"

#include <cstddef>

/// Sets its object's image at start and gives the borrowed bundles back when it goes.
class FullBurstCutin : public engine::Component, public IAssetBundleBorrowable {
public:
    std::size_t MemberIndex() const { return m_MemberIndex; }

protected:
    explicit FullBurstCutin(std::size_t memberIndex) : m_MemberIndex(memberIndex) {}
    void Start() override;
    void OnDestroy() override;

private:
    std::size_t m_MemberIndex;
};

class FullBurstCutin1 final : public FullBurstCutin {
public:
    FullBurstCutin1() : FullBurstCutin(0) {}
};

class FullBurstCutin2 final : public FullBurstCutin {
public:
    FullBurstCutin2() : FullBurstCutin(1) {}
};

class FullBurstCutin3 final : public FullBurstCutin {
public:
    FullBurstCutin3() : FullBurstCutin(2) {}
};
