#pragma once
// The confirmation a minor's purchase within the monthly limit asks first: the player's age bracket and
// this month's spending; Yes goes on with the purchase, No shows that a guardian's permission is needed.

#include <functional>

/// Main thread only.
class MinorPurchaseConfirm {
public:
    /// onYes runs once, on Yes (a second press while the popup closes is ignored); nothing opens (logged
    /// by the popup) when its template cannot be loaded.
    static void Open(std::function<void()> onYes);
};
