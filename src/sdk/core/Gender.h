#pragma once
// The grammatical genders a localized message can choose by.

#include "sdk/storage/Enumeration.h"

#include <vector>

namespace Tessera::Localization {

class Gender final : public Enumeration<> {
public:
    static const Gender Male;  // the default
    static const Gender Female;
    static const Gender Neuter;

    static std::vector<const Gender*> DeclaredMembers() { return {&Male, &Female, &Neuter}; }

private:
    Gender(int32_t value, std::string name, bool isDefault = false) : Enumeration<>(value, std::move(name), isDefault) {}
};

}  // namespace Tessera::Localization
