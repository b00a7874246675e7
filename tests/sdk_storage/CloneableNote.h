#pragma once
// A cloneable value object for the observables' tests.

#include "sdk/storage/ICloneable.h"

#include <memory>
#include <string>

struct CloneableNote final : Tessera::ICloneable {
    explicit CloneableNote(std::string text) : text(std::move(text)) {}
    std::shared_ptr<Tessera::ICloneable> Clone() const override { return std::make_shared<CloneableNote>(text); }
    std::string text;
};

/// A value object without a clone operation.
struct PlainNote {
    std::string text;
};
