#pragma once
// The buttons and back keys of the shop screen, the limited-pack banners and offer and the purchase
// history. A popup's back key acts only while it is the topmost popup.

#include "shell/InputListener.h"

class Shop_InputListener final : public InputListener {
protected:
    void SetUp() override;
};

/// The banner's tap opens its offer.
class LimitedPackBanner_InputListener final : public InputListener {
protected:
    void SetUp() override;
};

class LimitedPackConfirm_InputListener final : public InputListener {
protected:
    void SetUp() override;
};

class PurchaseHistory_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
