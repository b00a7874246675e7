/*
 * Shows the blocking popup without a request and takes the icon position over from
 * NetworkIndicator, handing it back once the popup has disappeared.
 */
#include "net/request/NetworkIndicatorUIOnly.h"

#include "net/request/NetworkIndicator.h"
#include "net/request/RequestPopups.h"

NetworkIndicatorUIOnly::NetworkIndicatorUIOnly() : popup_(GetRequestPopups().CreateIndicator()) {
    popup_->SetIconMotionTime(NetworkIndicator::LastAnimationTime());
}

NetworkIndicatorUIOnly::~NetworkIndicatorUIOnly() = default;

std::shared_ptr<NetworkIndicatorUIOnly> NetworkIndicatorUIOnly::Create() {
    return std::shared_ptr<NetworkIndicatorUIOnly>(new NetworkIndicatorUIOnly());
}

void NetworkIndicatorUIOnly::Disappear() {
    if (disappearing_) return;
    disappearing_ = true;
    // If the caller drops the indicator before the popup has disappeared, the icon position is not
    // handed on.
    popup_->Disappear([weak = weak_from_this()] {
        if (auto self = weak.lock()) self->OnAfterDisappear();
    });
}

void NetworkIndicatorUIOnly::OnAfterDisappear() { NetworkIndicator::KeepIconTime(*popup_); }
