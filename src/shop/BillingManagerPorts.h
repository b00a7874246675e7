#pragma once
// The billing manager's answers to the lower libraries' ports: the gem balances of the state, the
// billing information the title and the login hand over, the pack questions of the main menu, the
// home screen's resume of pending purchases with its result popups, and the gem offer of a continue
// or an action-point recovery that lacks gems.

#include <memory>

class BillingManagerPorts {
public:
    BillingManagerPorts();
    ~BillingManagerPorts();
    BillingManagerPorts(const BillingManagerPorts&) = delete;
    BillingManagerPorts& operator=(const BillingManagerPorts&) = delete;

    /// Lends the five answers to their ports; once at start-up, from app/.
    void Register();
    /// Gives every port its default back.
    void Unregister();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
