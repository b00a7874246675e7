/*
 * Runs a table of small emitter texts through the parser and checks either the record or the error
 * message. Each text starts from the complete file of EmitterFile and differs in the few keys its
 * case is about, so a failure points at one rule. A last test makes a record without parsing and
 * checks its initial values, which are not quite those a parsed file gets for absent keys.
 */
#include "script/ParticleEmitterData.h"

#include "EmitterFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using script_test::EmitterFile;

struct EmitterFileCase {
    std::string name;
    std::string text;
    /// Part of the failure's message; empty when the file reads.
    std::string error;
    // Does nothing by default, so cases that expect an error, or only that the file reads, can
    // leave it out.
    std::function<void(const ParticleEmitterData&)> check = [](const ParticleEmitterData&) {};
};

// Puts a carriage return before every line feed, so "a\nb" becomes "a\r\nb". Both branches build a
// string because the two outcomes must have one type.
std::string ParticleDataCrLf(const std::string& text) {
    std::string out;
    for (const char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

class ParticleEmitterDataFile : public testing::TestWithParam<EmitterFileCase> {};

TEST_P(ParticleEmitterDataFile, ReadsAsTheTableSays) {
    const EmitterFileCase& c = GetParam();
    // The second argument is the record's name; it comes back in Name or, quoted, in the error
    // message.
    const auto data = ParticleEmitterData::Parse(c.text, "Sample_Test");
    if (!c.error.empty()) {
        ASSERT_FALSE(data.Ok());
        EXPECT_NE(data.Error().find("\"Sample_Test\""), std::string::npos) << data.Error();
        // Only a fragment is compared, such as the key and the words "stands on 2 lines", so the
        // rest of the message may change without touching the table.
        EXPECT_NE(data.Error().find(c.error), std::string::npos) << data.Error();
        // A failed result holds no record, so the checks below must not be reached.
        return;
    }
    ASSERT_TRUE(data.Ok()) << data.Error();
    EXPECT_EQ(data->Name, "Sample_Test");
    c.check(*data);
}

// Set changes a line in place while Append adds one at the end, so appending a key the file
// already has makes a duplicate. That is an error for a required key, whereas an optional one
// takes its first line: 0.25 and then 9 for Gravity gives 0.25. Keys and texts are not trimmed, so
// "Gravity " is another key and " 4" is no number. 3000000000 fails because it is beyond
// 2147483647, the largest 32-bit signed value. In the last case two keys are missing, and the one
// read first is reported.
INSTANTIATE_TEST_SUITE_P(
    Keys, ParticleEmitterDataFile,
    testing::Values(
        EmitterFileCase{"EveryRequiredKey", EmitterFile().Text(), "",
                        [](const ParticleEmitterData& data) {
                            // The expected values are those of the unchanged EmitterFile; this
                            // case shows that its keys are enough for a file to read.
                            EXPECT_EQ(data.EmitterType, "Test");
                            // The minimum in the file is 1, so reading the wrong one of the two
                            // counts would show.
                            EXPECT_EQ(data.EmitterProductCountMax, 2);
                            // A negative duration is accepted and kept as it stands.
                            EXPECT_EQ(data.EmitterProductDuration, -1);
                            EXPECT_EQ(data.ParticleMoveEaseType, "none");
                            EXPECT_TRUE(data.ParticleEffectRepeat);
                            EXPECT_EQ(data.ParticleMainEffect, "e00012");
                            EXPECT_EQ(data.ParticleMaterial, "EffectDefault");
                            EXPECT_EQ(data.ParticleLifeTimeMax, 10);
                        }},
        EmitterFileCase{"OptionalKeysTakeTheirDefaults", EmitterFile().Text(), "",
                        [](const ParticleEmitterData& data) {
                            // None of the keys behind these fields is in the base file, so what is
                            // checked here is what the parser fills in.
                            EXPECT_EQ(data.ParticlePriority, "");
                            // An absent start alpha reads as 1, while a record that was never
                            // parsed holds 0. The default therefore comes with the parsing and not
                            // with the record.
                            EXPECT_EQ(data.ParticleStartAlpha, 1);
                            EXPECT_FALSE(data.ParticleDirectionOrigin);
                            EXPECT_EQ(data.ParticleRotateMin, 0);
                            EXPECT_EQ(data.ParticleRotateMax, 0);
                            EXPECT_EQ(data.Gravity, 0);
                            // The file's key for this field is "Cavity", as a later case shows,
                            // and not the field's own name.
                            EXPECT_EQ(data.EmitterProductCavityRadius, 0);
                            EXPECT_EQ(data.ParticleStartEffect, "");
                            EXPECT_EQ(data.ParticleEndEffect, "");
                        }},
        EmitterFileCase{"AFileOfNoColoursKeepsWhiteAndClear", EmitterFile().Text(), "",
                        [](const ParticleEmitterData& data) {
                            // White and clear leave a picture's colours as they are, when
                            // multiplied and when added.
                            EXPECT_EQ(data.StartColor, engine::Color::White());
                            EXPECT_EQ(data.EndColor, engine::Color::White());
                            EXPECT_EQ(data.StartAddive, engine::Color::Clear());
                            EXPECT_EQ(data.EndAddive, engine::Color::Clear());
                            // With both rates at 0 the file asks for no change towards the end
                            // colours.
                            EXPECT_EQ(data.ColorToEndRate, 0);
                            EXPECT_EQ(data.ColorAddToEndRate, 0);
                        }},
        EmitterFileCase{"ARequiredKeyMissing", EmitterFile().Drop("ParticleMaterial").Text(), "\"ParticleMaterial\" is missing"},
        EmitterFileCase{"TheLastRequiredKeyMissing", EmitterFile().Drop("ParticleAlphaKillTime").Text(),
                        "\"ParticleAlphaKillTime\" is missing"},
        EmitterFileCase{"ARequiredKeyOnTwoLines", EmitterFile().Append("EmitterProductRadiusX=0").Text(),
                        "\"EmitterProductRadiusX\" stands on 2 lines"},
        EmitterFileCase{"AnOptionalKeyOnTwoLinesTakesTheFirst", EmitterFile().Append("Gravity=0.25").Append("Gravity=9").Text(), "",
                        [](const ParticleEmitterData& data) { EXPECT_EQ(data.Gravity, 0.25f); }},
        EmitterFileCase{"ABlankBeforeTheSignMakesAnotherKey", EmitterFile().Append("Gravity =3").Text(), "",
                        [](const ParticleEmitterData& data) { EXPECT_EQ(data.Gravity, 0); }},
        EmitterFileCase{"ARequiredKeyWithABlankBeforeTheSignIsMissing",
                        EmitterFile().Drop("ParticleMaterial").Append("ParticleMaterial =NormalAdd").Text(),
                        "\"ParticleMaterial\" is missing"},
        EmitterFileCase{"ABlankAfterTheSignBelongsToTheText", EmitterFile().Set("ParticleMaterial", " NormalAdd").Text(), "",
                        [](const ParticleEmitterData& data) { EXPECT_EQ(data.ParticleMaterial, " NormalAdd"); }},
        EmitterFileCase{"ABlankAfterTheSignSpoilsANumber", EmitterFile().Set("EmitterProductRadiusX", " 4").Text(),
                        "\"EmitterProductRadiusX\" is not a finite decimal number"},
        EmitterFileCase{"PiecesAfterASecondSignAreIgnored", EmitterFile().Set("ParticleMaterial", "NormalAdd=x").Text(), "",
                        [](const ParticleEmitterData& data) { EXPECT_EQ(data.ParticleMaterial, "NormalAdd"); }},
        EmitterFileCase{"BooleansInAnyCase",
                        EmitterFile().Set("ParticleEffectRepeat", "fAlSe").Append("ParticleDirectionOrigin=TRUE").Text(), "",
                        [](const ParticleEmitterData& data) {
                            // The base file says "true", so this value can only come from the
                            // mixed-case "fAlSe".
                            EXPECT_FALSE(data.ParticleEffectRepeat);
                            // The default is false, so this one shows that "TRUE" was read.
                            EXPECT_TRUE(data.ParticleDirectionOrigin);
                        }},
        EmitterFileCase{"ABooleanThatIsNeither", EmitterFile().Set("ParticleEffectRepeat", "yes").Text(),
                        "\"ParticleEffectRepeat\" is not true or false"},
        EmitterFileCase{"RotateAddAndAttenuationAreAccepted",
                        EmitterFile().Append("ParticleRotateAdd=12.5").Append("ParticleRotateAttenuation=0.5").Text(), "",
                        [](const ParticleEmitterData& data) {
                            // 12.5 and 0.5 have exact binary forms, so they can be compared for
                            // equality.
                            EXPECT_EQ(data.ParticleRotateAdd, 12.5f);
                            EXPECT_EQ(data.ParticleRotateAttenuation, 0.5f);
                        }},
        EmitterFileCase{"CavityFillsTheCavityRadius", EmitterFile().Append("Cavity=30").Text(), "",
                        [](const ParticleEmitterData& data) { EXPECT_EQ(data.EmitterProductCavityRadius, 30); }},
        EmitterFileCase{"TheStartAlphaOfTheFile", EmitterFile().Append("ParticleStartAlpha=0.5").Text(), "",
                        [](const ParticleEmitterData& data) { EXPECT_EQ(data.ParticleStartAlpha, 0.5f); }},
        EmitterFileCase{"CrLfLines", ParticleDataCrLf(EmitterFile().Set("ParticleMaterial", "NormalAdd").Append("Gravity=2").Text()),
                        "",
                        [](const ParticleEmitterData& data) {
                            // A carriage return left on the line would make this text
                            // "NormalAdd\r" and fail the comparison.
                            EXPECT_EQ(data.ParticleMaterial, "NormalAdd");
                            // Gravity stands on the last line and EmitterType on the first, so
                            // both ends of the file are covered.
                            EXPECT_EQ(data.Gravity, 2);
                            EXPECT_EQ(data.EmitterType, "Test");
                        }},
        EmitterFileCase{"AByteOrderMarkIsNoPartOfTheFirstKey", "\xEF\xBB\xBF" + EmitterFile().Text(), ""},
        EmitterFileCase{"CommentsAndUnknownKeysCostNothing", "# sparks\n" + EmitterFile().Append("Unknown=1=2").Append("").Text(), ""},
        EmitterFileCase{"AKeyWithoutSign", EmitterFile().Drop("ParticleScaleY").Append("ParticleScaleY").Text(),
                        "\"ParticleScaleY\" has no \"=\""},
        EmitterFileCase{"AnOptionalKeyWithoutSign", EmitterFile().Append("Gravity").Append("Gravity=1").Text(),
                        "\"Gravity\" has no \"=\""},
        EmitterFileCase{"AFloatWithAComma", EmitterFile().Set("EmitterProductRadiusY", "1,5").Text(),
                        "\"EmitterProductRadiusY\" is not a finite decimal number"},
        EmitterFileCase{"AFloatThatIsNoNumber", EmitterFile().Set("ParticleScaleX", "nan").Text(),
                        "\"ParticleScaleX\" is not a finite decimal number"},
        EmitterFileCase{"AnEmptyFloat", EmitterFile().Set("ParticleLifeTimeMin", "").Text(),
                        "\"ParticleLifeTimeMin\" is not a finite decimal number"},
        EmitterFileCase{"AWholeNumberWithAPoint", EmitterFile().Set("EmitterProductCountMin", "2.5").Text(),
                        "\"EmitterProductCountMin\" is not a whole number"},
        EmitterFileCase{"AWholeNumberTooLarge", EmitterFile().Set("EmitterProductCountMax", "3000000000").Text(),
                        "\"EmitterProductCountMax\" is not a whole number"},
        EmitterFileCase{"TheFirstFailingKeyInReadingOrderIsNamed",
                        EmitterFile().Drop("ParticleAlphaKillTime").Set("EmitterType", "x").Drop("EmitterProductRadiusX").Text(),
                        "\"EmitterProductRadiusX\" is missing"}),
    [](const testing::TestParamInfo<EmitterFileCase>& info) { return info.param.name; });

// Uses the constructor alone, so the values are the record's own and owe nothing to the parser's
// defaults.
TEST(ParticleEmitterDataRecord, ANewRecordHoldsItsNameAndTheInitialValues) {
    const ParticleEmitterData data("Sample_Ring");
    EXPECT_EQ(data.Name, "Sample_Ring");
    // The list holds pointers so that the strings are looked at in place and not copied.
    for (const std::string* text : {&data.EmitterType, &data.ParticleMoveEaseType, &data.ParticleStartEffect,
                                    &data.ParticleMainEffect, &data.ParticleEndEffect, &data.ParticleMaterial,
                                    &data.ParticlePriority})
        EXPECT_EQ(*text, "");
    // A braced list in a range loop needs elements of one type, so it takes the float fields, and
    // the counts and the animation span are checked singly below. A new float field has to be
    // added here by hand to be covered.
    for (const float number :
         {data.EmitterProductRadiusX, data.EmitterProductRadiusY, data.EmitterProductCavityRadius,
          data.EmitterProductSpanTimeMin, data.EmitterProductSpanTimeMax, data.EmitterProductDuration,
          data.EmitterProductMinDegree, data.EmitterProductMaxDegree, data.ParticleMoveSpeedMin, data.ParticleMoveSpeedMax,
          data.ParticleLifeTimeMin, data.ParticleLifeTimeMax, data.ParticleScaleX, data.ParticleScaleY,
          data.ParticleRotateMin, data.ParticleRotateMax, data.ParticleRotateAdd, data.ParticleRotateAttenuation,
          data.ParticleScaleMulRandMin, data.ParticleScaleMulRandMax, data.ParticleAlphaKillTime, data.ParticleStartAlpha,
          data.Gravity, data.ColorToEndRate, data.ColorAddToEndRate})
        EXPECT_EQ(number, 0);
    EXPECT_EQ(data.EmitterProductCountMin, 0);
    EXPECT_EQ(data.EmitterProductCountMax, 0);
    EXPECT_EQ(data.ParticleEffectAnimSpan, 0);
    EXPECT_FALSE(data.ParticleEffectRepeat);
    EXPECT_FALSE(data.ParticleDirectionOrigin);
    // These three are not read from a file; on a new record each must test as false.
    EXPECT_FALSE(data.Emitter);
    EXPECT_FALSE(data.Root);
    EXPECT_FALSE(data.Particles);
    // The colours are the exception to the zeros above: they start white and clear, the same as
    // after reading a file that names no colours.
    EXPECT_EQ(data.StartColor, engine::Color::White());
    EXPECT_EQ(data.EndColor, engine::Color::White());
    EXPECT_EQ(data.StartAddive, engine::Color::Clear());
    EXPECT_EQ(data.EndAddive, engine::Color::Clear());
}

}  // namespace
