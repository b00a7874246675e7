/*
 * Feeds locale names to ParseLocaleName and compares the identifier and country it returns with a
 * table of expected values.
 */
#include "platform/SystemLocale.h"

#include <gtest/gtest.h>

namespace {

struct NameCase {
    const char* name;
    const char* identifier;
    const char* country;
};

class SystemLocaleName : public testing::TestWithParam<NameCase> {};

TEST_P(SystemLocaleName, ReadsLanguageAndCountry) {
    const platform::Locale locale = platform::ParseLocaleName(GetParam().name);
    EXPECT_EQ(locale.Identifier(), GetParam().identifier);
    EXPECT_EQ(locale.country, GetParam().country);
}

// Letter case is normalised (EN_gb gives en_GB), and what follows a dot or an at sign is dropped.
// A name without a usable language falls back to en_US, while an unusable country after a good
// language is only left out, so de_1 gives de.
INSTANTIATE_TEST_SUITE_P(Names, SystemLocaleName,
                         testing::Values(NameCase{"ja_JP.UTF-8", "ja_JP", "JP"}, NameCase{"sr_RS@latin", "sr_RS", "RS"},
                                         NameCase{"EN_gb", "en_GB", "GB"}, NameCase{"fr", "fr", ""},
                                         NameCase{"C", "en_US", "US"}, NameCase{"POSIX", "en_US", "US"},
                                         NameCase{"C.UTF-8", "en_US", "US"}, NameCase{"", "en_US", "US"},
                                         NameCase{"../../etc", "en_US", "US"}, NameCase{"de_1", "de", ""}));

}  // namespace
