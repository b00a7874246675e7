#pragma once
// Countries and regions of the Windows locales: LCID, ISO 3166-1 alpha-2 and alpha-3 codes.

#include "sdk/storage/Enumeration.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tessera {

class CountryCode final : public Enumeration<> {
public:
    /// Members are named by alpha-2 code and LCID; the two regions (029, 419) by their names.
    static const CountryCode SA1025, BG1026, ES1027, TW1028, CZ1029, DK1030, DE1031, GR1032, US1033, FI1035, FR1036,
        IL1037, HU1038, IS1039, IT1040, JP1041, KR1042, NL1043, NO1044, PL1045, BR1046, CH1047, RO1048, RU1049,
        HR1050, SK1051, AL1052, SE1053, TH1054, TR1055, PK1056, ID1057, UA1058, BY1059, SI1060, EE1061, LV1062,
        LT1063, TJ1064, IR1065, VN1066, AM1067, AZ1068, ES1069, DE1070, MK1071, ZA1072, ZA1073, ZA1074, ZA1076,
        ZA1077, ZA1078, GE1079, FO1080, IN1081, MT1082, NO1083, MY1086, KZ1087, KG1088, KE1089, TM1090, UZ1091,
        RU1092, IN1093, IN1094, IN1095, IN1096, IN1097, IN1098, IN1099, IN1100, IN1101, IN1102, IN1103, MN1104,
        CN1105, GB1106, KH1107, LA1108, MM1109, ES1110, IN1111, SY1114, LK1115, US1116, CA1117, ET1118, NP1121,
        NL1122, AF1123, PH1124, MV1125, NG1128, NG1130, BO1131, ZA1132, RU1133, LU1134, GL1135, NG1136, ET1138,
        ET1139, PY1140, US1141, SO1143, CN1144, CL1146, CA1148, FR1150, CN1152, NZ1153, FR1154, FR1155, FR1156,
        RU1157, GT1158, RW1159, SN1160, AF1164, GB1169, IQ1170, IQ2049, ES2051, CN2052, CH2055, GB2057, MX2058,
        BE2060, CH2064, BE2067, NO2068, PT2070, MD2072, CS2074, FI2077, IN2080, AZ2092, DE2094, BW2098, SE2107,
        IE2108, BN2110, UZ2115, BD2117, PK2118, LK2121, CN2128, PK2137, CA2141, DZ2143, IN2145, SN2151, EC2155,
        ER2163, EG3073, HK3076, AT3079, AU3081, ES3082, CA3084, CS3098, FI3131, MN3152, PE3179, ID4096, LY4097,
        SG4100, LU4103, CA4105, GT4106, CH4108, BA4122, NO4155, MA4191, DZ5121, MO5124, LI5127, NZ5129, CR5130,
        LU5132, BA5146, SE5179, MA6145, IE6153, PA6154, MC6156, BA6170, NO6203, TN7169, ZA7177, DO7178, BA7194,
        SE7227, OM8193, JM8201, VE8202, RE8204, BA8218, FI8251, YE9217, Caribbean9225, CO9226, CD9228, RS9242,
        FI9275, SY10241, BZ10249, PE10250, SN10252, RS10266, JO11265, TT11273, AR11274, CM11276, ME11290, LB12289,
        ZW12297, EC12298, CI12300, ME12314, KW13313, PH13321, CL13322, ML13324, AE14337, UY14346, MA14348, BH15361,
        HK15369, PY15370, HT15372, QA16385, IN16393, BO16394, MY17417, SV17418, SG18441, HN18442, NI19466, PR20490,
        US21514, LatinAmerica22538;

    static std::vector<const CountryCode*> DeclaredMembers();

    /// The alpha-2 code of the first member with the LCID, else defaultValue.
    static std::optional<std::string> LcidToIso3166P1Alpha2(int32_t lcid, std::optional<std::string> defaultValue);
    /// The alpha-2 code of the first member whose alpha-3 code equals the text (case-sensitive), else
    /// defaultValue; a text that is absent or not 3 long gives defaultValue without a search.
    static std::optional<std::string> Iso3166P1Alpha3ToIso3166P1Alpha2(std::optional<std::string_view> iso3166P1Alpha3,
                                                                       std::optional<std::string> defaultValue);

    int32_t Lcid() const { return Value(); }
    const std::string& Iso3166P1Alpha2() const { return iso3166P1Alpha2_; }
    const std::string& Iso3166P1Alpha3() const { return iso3166P1Alpha3_; }

private:
    CountryCode(int32_t lcid, std::string name, std::string iso3166P1Alpha2, std::string iso3166P1Alpha3)
        : Enumeration(lcid, std::move(name)), iso3166P1Alpha2_(std::move(iso3166P1Alpha2)),
          iso3166P1Alpha3_(std::move(iso3166P1Alpha3)) {}

    std::string iso3166P1Alpha2_;
    std::string iso3166P1Alpha3_;
};

}  // namespace Tessera
