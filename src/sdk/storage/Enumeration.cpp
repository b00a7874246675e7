#include "sdk/storage/Enumeration.h"

#include "sdk/storage/ApplicationCache.h"

#include <cxxabi.h>

#include <cstdlib>
#include <utility>

namespace Tessera {

Enumeration<void>::Enumeration(int32_t value, std::string name, bool isDefault)
    : value_(value), name_(std::move(name)), isDefault_(isDefault) {}

bool Enumeration<void>::Equals(const Enumeration* that) const {
    if (that == this) return true;
    if (!that || that->value_ != value_) return false;
    return typeid(*that) == typeid(*this);
}

int32_t Enumeration<void>::CompareTo(const Enumeration* that) const {
    if (that == this) return 0;
    if (!that) return 1;
    return value_ < that->value_ ? -1 : (value_ > that->value_ ? 1 : 0);
}

bool Enumeration<void>::IsAnyOf(const Enumeration* member, std::initializer_list<const Enumeration*> moreMembers) const {
    if (member && Equals(member)) return true;
    for (const Enumeration* more : moreMembers)
        if (more && Equals(more)) return true;
    return false;
}

std::shared_ptr<Memory> Enumeration<void>::Cache(const std::string& key) {
    const auto cache = ApplicationCache::Require();
    if (auto store = cache->Get<std::shared_ptr<Memory>>(key)) return store;
    auto store = std::make_shared<Memory>();
    cache->Set(key, store);
    return store;
}

std::string Enumeration<void>::FullName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

}  // namespace Tessera
