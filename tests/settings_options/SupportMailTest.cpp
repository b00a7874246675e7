// The three support mails: subjects, bodies with the player's identification, and their "mailto:"
// addresses with the percent-encoded UTF-8 of both.
#include "settings/options/SupportMail.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

/// "%XX" back to bytes; the test's own reading of an address.
std::string PercentDecoded(const std::string& text) {
    // Reads the text from left to right. An escape needs two characters after the sign: "%41"
    // becomes the byte 0x41, "A", and the index skips both digits. A "%" too near the end is
    // copied as it is. UTF-8 needs no special care, since its bytes are put back one by one.
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            bytes += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            bytes += text[i];
        }
    }
    return bytes;
}

// The fields are the user ID, the user name, the device and the app version, as the bodies
// expected below show.
const SupportMailFacts Player{"123456789", "りん", "Fake Device", "1.0.0"};
// Before the first login the ID is the text "0" and the name is empty; the bodies print both as
// given.
const SupportMailFacts BeforeLogin{"0", "", "Fake Device", "1.0.0"};
// With nothing known the body still keeps its labels, each followed by nothing.
const SupportMailFacts NothingKnown{"", "", "", ""};

struct MailCase {
    const char* name;
    SupportMailKind kind;
    SupportMailFacts facts;
    const char* subject;
    const char* body;
    friend void PrintTo(const MailCase& c, std::ostream* os) { *os << c.name; }
};

class SupportMailAddresses : public testing::TestWithParam<MailCase> {};

// Checks the plain subject and body first, then takes the address apart and decodes both halves. A
// mismatch in the decoded text alone therefore points to the escaping and not to the wording.
TEST_P(SupportMailAddresses, CarryTheSubjectAndTheBodyPercentEncoded) {
    const MailCase& mail = GetParam();
    EXPECT_EQ(SupportMail::Subject(mail.kind), mail.subject);
    EXPECT_EQ(SupportMail::Body(mail.kind, mail.facts), mail.body);
    const std::string url = SupportMail::MailtoUrl("help@game.example", mail.kind, mail.facts);
    // The recipient stands in the address as given, with its "@" unescaped.
    const std::string head = "mailto:help@game.example?subject=";
    ASSERT_EQ(url.substr(0, head.size()), head);
    // The first match is the separator, because an "&" within the subject would have to appear as
    // "%26".
    const auto split = url.find("&body=");
    ASSERT_NE(split, std::string::npos);
    const std::string subject = url.substr(head.size(), split - head.size());
    // Six is the length of "&body=".
    const std::string body = url.substr(split + 6);
    EXPECT_EQ(PercentDecoded(subject), mail.subject);
    EXPECT_EQ(PercentDecoded(body), mail.body);
    // The decoder passes unescaped characters through, so it would not notice a raw line break or
    // a raw UTF-8 byte. This search does: beyond the unreserved characters it allows just the
    // percent sign.
    for (const std::string& part : {subject, body})
        EXPECT_EQ(part.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~%"),
                  std::string::npos)
            << part;
}

constexpr const char* RequestSubject = "ご意見・ご要望";
constexpr const char* GemSubject = "ジェム購入に関する不具合";
constexpr const char* OtherSubject = "その他ゲームに関する不具合";

// The request mail leaves out the date and the user name that both bug mails carry. The two bug
// mails share one body and differ in their subject.
INSTANTIATE_TEST_SUITE_P(
    Mails, SupportMailAddresses,
    testing::Values(
        MailCase{"RequestOfAPlayer", SupportMailKind::Request, Player, RequestSubject,
                 "以下の情報をご記入ください。\nご意見・ご要望：\n\n\n\n以下の内容は削除せずにお送りください。"
                 "\nユーザID:123456789\n端末情報:Fake Device\nアプリバージョン:1.0.0"},
        MailCase{"GemBugOfAPlayer", SupportMailKind::GemBug, Player, GemSubject,
                 "以下の情報をご記入ください。\n通信状況（3G、LTE、Wi-Fi）：\n発生日時：\n発生場所：\n症状：\n\n"
                 "\n以下の内容は削除せずにお送りください。\n日付：\nユーザID:123456789\nユーザ名:りん"
                 "\n端末情報:Fake Device\nアプリバージョン:1.0.0"},
        MailCase{"OtherBugOfAPlayer", SupportMailKind::OtherBug, Player, OtherSubject,
                 "以下の情報をご記入ください。\n通信状況（3G、LTE、Wi-Fi）：\n発生日時：\n発生場所：\n症状：\n\n"
                 "\n以下の内容は削除せずにお送りください。\n日付：\nユーザID:123456789\nユーザ名:りん"
                 "\n端末情報:Fake Device\nアプリバージョン:1.0.0"},
        MailCase{"RequestBeforeTheFirstLogin", SupportMailKind::Request, BeforeLogin, RequestSubject,
                 "以下の情報をご記入ください。\nご意見・ご要望：\n\n\n\n以下の内容は削除せずにお送りください。"
                 "\nユーザID:0\n端末情報:Fake Device\nアプリバージョン:1.0.0"},
        MailCase{"GemBugBeforeTheFirstLogin", SupportMailKind::GemBug, BeforeLogin, GemSubject,
                 "以下の情報をご記入ください。\n通信状況（3G、LTE、Wi-Fi）：\n発生日時：\n発生場所：\n症状：\n\n"
                 "\n以下の内容は削除せずにお送りください。\n日付：\nユーザID:0\nユーザ名:"
                 "\n端末情報:Fake Device\nアプリバージョン:1.0.0"},
        MailCase{"OtherBugWithNothingKnown", SupportMailKind::OtherBug, NothingKnown, OtherSubject,
                 "以下の情報をご記入ください。\n通信状況（3G、LTE、Wi-Fi）：\n発生日時：\n発生場所：\n症状：\n\n"
                 "\n以下の内容は削除せずにお送りください。\n日付：\nユーザID:\nユーザ名:\n端末情報:\nアプリバージョン:"}),
    [](const testing::TestParamInfo<MailCase>& info) { return info.param.name; });

// Spells out one whole address, which pins what the decoding test accepts either way, such as the
// upper-case hex digits. A line break is "%0A", the colon after a label is "%3A" and the space in
// the device name is "%20", not "+".
TEST(SupportMail, TheRequestMailBeforeTheFirstLoginIsThisAddress) {
    EXPECT_EQ(SupportMail::MailtoUrl("support@quillhaven.example.invalid", SupportMailKind::Request, BeforeLogin),
              "mailto:support@quillhaven.example.invalid?subject=%E3%81%94%E6%84%8F%E8%A6%8B%E3%83%BB%E3%81%94%E8%A6%81"
              "%E6%9C%9B&body=%E4%BB%A5%E4%B8%8B%E3%81%AE%E6%83%85%E5%A0%B1%E3%82%92%E3%81%94%E8%A8%98%E5%85%A5%E3%81%8F"
              "%E3%81%A0%E3%81%95%E3%81%84%E3%80%82%0A%E3%81%94%E6%84%8F%E8%A6%8B%E3%83%BB%E3%81%94%E8%A6%81%E6%9C%9B"
              "%EF%BC%9A%0A%0A%0A%0A%E4%BB%A5%E4%B8%8B%E3%81%AE%E5%86%85%E5%AE%B9%E3%81%AF%E5%89%8A%E9%99%A4%E3%81%9B"
              "%E3%81%9A%E3%81%AB%E3%81%8A%E9%80%81%E3%82%8A%E3%81%8F%E3%81%A0%E3%81%95%E3%81%84%E3%80%82%0A%E3%83%A6"
              "%E3%83%BC%E3%82%B6ID%3A0%0A%E7%AB%AF%E6%9C%AB%E6%83%85%E5%A0%B1%3AFake%20Device%0A%E3%82%A2%E3%83%97"
              "%E3%83%AA%E3%83%90%E3%83%BC%E3%82%B8%E3%83%A7%E3%83%B3%3A1.0.0");
}

struct EscapeCase {
    const char* text;
    const char* escaped;
};

class SupportMailEscape : public testing::TestWithParam<EscapeCase> {};

// Letters, digits and "-._~" stay; other characters become one escape for each UTF-8 byte.
TEST_P(SupportMailEscape, KeepsOnlyTheUnreservedCharacters) {
    EXPECT_EQ(SupportMail::EscapeDataString(GetParam().text), GetParam().escaped);
}

// The katakana sign takes three bytes in UTF-8, E3 83 A6, and so gives three escapes. The percent
// sign is escaped too, as "%25", or a decoder would misread the text after it. Empty text stays
// empty.
INSTANTIATE_TEST_SUITE_P(Texts, SupportMailEscape,
                         testing::Values(EscapeCase{"Az09-._~", "Az09-._~"}, EscapeCase{"a b", "a%20b"},
                                         EscapeCase{"?&=#+/%", "%3F%26%3D%23%2B%2F%25"},
                                         EscapeCase{"\n:", "%0A%3A"}, EscapeCase{"ユ", "%E3%83%A6"},
                                         EscapeCase{"", ""}));

}  // namespace
