#pragma once
// The buttons and back keys of the gem shop and its popups: the shop's close, commerce-law and
// payment-method buttons, a row's buy frame, the purchase-limit popup, the gem offer and the
// payment-method notice. A back key acts only while its popup is the topmost one.

#include "shell/InputListener.h"

class GemPurchase_InputListener final : public InputListener {
protected:
    void SetUp() override;
};

/// Closes the gem shop on its "PopFrame/CloseButton"; no view names it as its listener.
class GemPurchaseInputListener final : public InputListener {
protected:
    void SetUp() override;
};

/// Added to each row as it is made.
class GemListItemInputListener final : public InputListener {
protected:
    void SetUp() override;
};

class PurchaseLimit_InputListener final : public InputListener {
protected:
    void SetUp() override;
};

class ContinueGemPurchaseConfirm_InputListener final : public InputListener {
protected:
    void SetUp() override;
};

class FundSettlementMethod_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
