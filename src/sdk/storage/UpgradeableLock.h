#pragma once
// A reader/writer lock without recursion that also has an upgradeable-read mode: one thread at a time
// may hold it, beside any number of readers, and may turn it into the write mode and back.

#include <atomic>
#include <mutex>
#include <shared_mutex>
#include <thread>

namespace Tessera {

/// Writers and the upgradeable holder pass one gate, so no writer gets in while an upgradeable holder
/// runs, and its upgrade never waits for another writer. A thread that holds the upgradeable or the
/// write mode and asks again (other than the upgrade) gets LockRecursionException instead of a deadlock.
class UpgradeableLock {
public:
    class Read {
    public:
        explicit Read(UpgradeableLock& lock);
        ~Read();
        Read(const Read&) = delete;
        Read& operator=(const Read&) = delete;

    private:
        UpgradeableLock& lock_;
    };

    class Upgradeable {
    public:
        explicit Upgradeable(UpgradeableLock& lock);
        ~Upgradeable();
        Upgradeable(const Upgradeable&) = delete;
        Upgradeable& operator=(const Upgradeable&) = delete;

    private:
        UpgradeableLock& lock_;
    };

    /// On the thread that holds the upgradeable mode this is the upgrade, and its end the downgrade.
    class Write {
    public:
        explicit Write(UpgradeableLock& lock);
        ~Write();
        Write(const Write&) = delete;
        Write& operator=(const Write&) = delete;

    private:
        UpgradeableLock& lock_;
        bool upgraded_;
    };

private:
    enum class Mode { None, Upgradeable, Write };

    void RefuseRecursion() const;

    std::mutex gate_;
    std::shared_mutex readers_;
    std::atomic<std::thread::id> owner_{};
    Mode ownerMode_ = Mode::None;  // written by the owner only
};

}  // namespace Tessera
