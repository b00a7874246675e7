/*
 * Composes the support mails as plain text and turns them into a mailto address. CurrentFacts
 * gathers the player's and device's data, Body places it under the form for the chosen kind, and
 * MailtoUrl escapes subject and body separately before joining them.
 */
#include "settings/options/SupportMail.h"

#include "sdk/accounts/StoredPreferences.h"
#include "shell/DeviceManager.h"
#include "shell/scenes/Title.h"
#include "state/SaveData.h"
#include "state/SaveUser.h"

namespace {

/// The lines every mail ends with, which the player is asked to keep.
std::string Identification(const SupportMailFacts& facts, bool withDateAndName) {
    // Each line brings its own leading line break, so the block can follow a body that does not
    // end in one. The date line is left blank for the player.
    std::string text = "\n以下の内容は削除せずにお送りください。";
    if (withDateAndName) text += "\n日付：";
    text += "\nユーザID:" + facts.searchId;
    if (withDateAndName) text += "\nユーザ名:" + facts.userName;
    text += "\n端末情報:" + facts.deviceName;
    text += "\nアプリバージョン:" + facts.appVersion;
    return text;
}

}  // namespace

std::string SupportMail::Subject(SupportMailKind kind) {
    switch (kind) {
        case SupportMailKind::Request: return "ご意見・ご要望";
        case SupportMailKind::GemBug: return "ジェム購入に関する不具合";
        case SupportMailKind::OtherBug: return "その他ゲームに関する不具合";
    }
    // Reached only by a value outside the enumeration, which gets an empty subject.
    return {};
}

std::string SupportMail::Body(SupportMailKind kind, const SupportMailFacts& facts) {
    std::string body = "以下の情報をご記入ください。";
    // Requests get free space and a short identification; both bug kinds share the longer form
    // below, with date and user name.
    if (kind == SupportMailKind::Request) {
        body += "\nご意見・ご要望：";
        body += "\n\n\n";
        return body + Identification(facts, false);
    }
    body += "\n通信状況（3G、LTE、Wi-Fi）：";
    body += "\n発生日時：";
    body += "\n発生場所：";
    body += "\n症状：";
    body += "\n\n";
    return body + Identification(facts, true);
}

std::string SupportMail::EscapeDataString(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string escaped;
    // Room for the worst case, where every byte becomes three characters.
    escaped.reserve(text.size() * 3);
    for (const char c : text) {
        // Plain char may be signed; without the cast a byte such as 0xE3 could be negative and
        // index outside Hex. As unsigned it gives 14 and 3, so "%E3"; a line break gives "%0A".
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            escaped += c;
        } else {
            escaped += '%';
            escaped += Hex[byte >> 4];
            escaped += Hex[byte & 0x0f];
        }
    }
    return escaped;
}

// The address goes in as given. Escaping the rest keeps a "&" in a user name from ending the body
// field.
std::string SupportMail::MailtoUrl(const std::string& address, SupportMailKind kind, const SupportMailFacts& facts) {
    return "mailto:" + address + "?subject=" + EscapeDataString(Subject(kind)) +
           "&body=" + EscapeDataString(Body(kind, facts));
}

SupportMailFacts SupportMail::CurrentFacts() {
    SupportMailFacts facts;
    facts.searchId = Tessera::Accounts::StoredPreferences::GetString(Title::SearchIdKey());
    if (const auto& user = SaveData::User(); user && user->Name) facts.userName = *user->Name;
    facts.deviceName = DeviceManager::GetDeviceName();
    facts.appVersion = DeviceManager::GetAppVersionName().value_or("");
    return facts;
}
