#include "sdk/storage/UpgradeableLock.h"

#include "sdk/storage/LockRecursionException.h"

namespace Tessera {

void UpgradeableLock::RefuseRecursion() const {
    if (owner_.load() == std::this_thread::get_id()) throw LockRecursionException();
}

UpgradeableLock::Read::Read(UpgradeableLock& lock) : lock_(lock) {
    lock_.RefuseRecursion();
    lock_.readers_.lock_shared();
}

UpgradeableLock::Read::~Read() { lock_.readers_.unlock_shared(); }

UpgradeableLock::Upgradeable::Upgradeable(UpgradeableLock& lock) : lock_(lock) {
    lock_.RefuseRecursion();
    lock_.gate_.lock();
    lock_.readers_.lock_shared();
    lock_.owner_ = std::this_thread::get_id();
    lock_.ownerMode_ = Mode::Upgradeable;
}

UpgradeableLock::Upgradeable::~Upgradeable() {
    lock_.ownerMode_ = Mode::None;
    lock_.owner_ = std::thread::id();
    lock_.readers_.unlock_shared();
    lock_.gate_.unlock();
}

UpgradeableLock::Write::Write(UpgradeableLock& lock)
    : lock_(lock), upgraded_(lock.owner_.load() == std::this_thread::get_id() && lock.ownerMode_ == Mode::Upgradeable) {
    if (upgraded_) {
        // The gate stays held, so no writer can come between the two steps.
        lock_.readers_.unlock_shared();
        lock_.readers_.lock();
        lock_.ownerMode_ = Mode::Write;
        return;
    }
    lock_.RefuseRecursion();
    lock_.gate_.lock();
    lock_.readers_.lock();
    lock_.owner_ = std::this_thread::get_id();
    lock_.ownerMode_ = Mode::Write;
}

UpgradeableLock::Write::~Write() {
    if (upgraded_) {
        lock_.readers_.unlock();
        lock_.readers_.lock_shared();
        lock_.ownerMode_ = Mode::Upgradeable;
        return;
    }
    lock_.ownerMode_ = Mode::None;
    lock_.owner_ = std::thread::id();
    lock_.readers_.unlock();
    lock_.gate_.unlock();
}

}  // namespace Tessera
