#pragma once
// The request indicator's blocking popup without a request, shown while the game waits for the store
// or the push service.

#include <memory>

class IndicatorPopup;

/// Main thread only. The popup is on screen from Create on; the caller keeps the indicator and closes it.
class NetworkIndicatorUIOnly : public std::enable_shared_from_this<NetworkIndicatorUIOnly> {
public:
    static std::shared_ptr<NetworkIndicatorUIOnly> Create();
    /// Starts the disappear sequence once; later calls are ignored.
    void Disappear();
    bool IsDisappearing() const { return disappearing_; }

    ~NetworkIndicatorUIOnly();

private:
    NetworkIndicatorUIOnly();
    void OnAfterDisappear();

    std::unique_ptr<IndicatorPopup> popup_;
    bool disappearing_ = false;
};
