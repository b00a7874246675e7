#pragma once
// The three support mails of the contact popup: subject, body with the player's identification, and
// the "mailto:" address that composes one in the device's mail application.

#include <string>
#include <string_view>

enum class SupportMailKind { Request, GemBug, OtherBug };

/// What the bodies identify the player and the device by.
struct SupportMailFacts {
    std::string searchId;    ///< the engine preference "SearchId_" + host; empty when missing
    std::string userName;    ///< empty before the first login
    std::string deviceName;
    std::string appVersion;
};

class SupportMail {
public:
    static std::string Subject(SupportMailKind kind);
    static std::string Body(SupportMailKind kind, const SupportMailFacts& facts);
    /// "mailto:" + address + "?subject=" + the escaped subject + "&body=" + the escaped body.
    static std::string MailtoUrl(const std::string& address, SupportMailKind kind, const SupportMailFacts& facts);
    /// Every UTF-8 byte but the unreserved characters (letters, digits, "-", ".", "_", "~") becomes
    /// "%XX" in upper-case hex.
    static std::string EscapeDataString(std::string_view text);
    /// The facts of this device and player now.
    static SupportMailFacts CurrentFacts();
};
