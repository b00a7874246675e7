#include "sdk/core/CountryCode.h"

namespace Tessera {

const CountryCode CountryCode::SA1025{1025, "SA1025", "SA", "SAU"};
const CountryCode CountryCode::BG1026{1026, "BG1026", "BG", "BGR"};
const CountryCode CountryCode::ES1027{1027, "ES1027", "ES", "ESP"};
const CountryCode CountryCode::TW1028{1028, "TW1028", "TW", "TWN"};
const CountryCode CountryCode::CZ1029{1029, "CZ1029", "CZ", "CZE"};
const CountryCode CountryCode::DK1030{1030, "DK1030", "DK", "DNK"};
const CountryCode CountryCode::DE1031{1031, "DE1031", "DE", "DEU"};
const CountryCode CountryCode::GR1032{1032, "GR1032", "GR", "GRC"};
const CountryCode CountryCode::US1033{1033, "US1033", "US", "USA"};
const CountryCode CountryCode::FI1035{1035, "FI1035", "FI", "FIN"};
const CountryCode CountryCode::FR1036{1036, "FR1036", "FR", "FRA"};
const CountryCode CountryCode::IL1037{1037, "IL1037", "IL", "ISR"};
const CountryCode CountryCode::HU1038{1038, "HU1038", "HU", "HUN"};
const CountryCode CountryCode::IS1039{1039, "IS1039", "IS", "ISL"};
const CountryCode CountryCode::IT1040{1040, "IT1040", "IT", "ITA"};
const CountryCode CountryCode::JP1041{1041, "JP1041", "JP", "JPN"};
const CountryCode CountryCode::KR1042{1042, "KR1042", "KR", "KOR"};
const CountryCode CountryCode::NL1043{1043, "NL1043", "NL", "NLD"};
const CountryCode CountryCode::NO1044{1044, "NO1044", "NO", "NOR"};
const CountryCode CountryCode::PL1045{1045, "PL1045", "PL", "POL"};
const CountryCode CountryCode::BR1046{1046, "BR1046", "BR", "BRA"};
const CountryCode CountryCode::CH1047{1047, "CH1047", "CH", "CHE"};
const CountryCode CountryCode::RO1048{1048, "RO1048", "RO", "ROU"};
const CountryCode CountryCode::RU1049{1049, "RU1049", "RU", "RUS"};
const CountryCode CountryCode::HR1050{1050, "HR1050", "HR", "HRV"};
const CountryCode CountryCode::SK1051{1051, "SK1051", "SK", "SVK"};
const CountryCode CountryCode::AL1052{1052, "AL1052", "AL", "ALB"};
const CountryCode CountryCode::SE1053{1053, "SE1053", "SE", "SWE"};
const CountryCode CountryCode::TH1054{1054, "TH1054", "TH", "THA"};
const CountryCode CountryCode::TR1055{1055, "TR1055", "TR", "TUR"};
const CountryCode CountryCode::PK1056{1056, "PK1056", "PK", "PAK"};
const CountryCode CountryCode::ID1057{1057, "ID1057", "ID", "IDN"};
const CountryCode CountryCode::UA1058{1058, "UA1058", "UA", "UKR"};
const CountryCode CountryCode::BY1059{1059, "BY1059", "BY", "BLR"};
const CountryCode CountryCode::SI1060{1060, "SI1060", "SI", "SVN"};
const CountryCode CountryCode::EE1061{1061, "EE1061", "EE", "EST"};
const CountryCode CountryCode::LV1062{1062, "LV1062", "LV", "LVA"};
const CountryCode CountryCode::LT1063{1063, "LT1063", "LT", "LTU"};
const CountryCode CountryCode::TJ1064{1064, "TJ1064", "TJ", "TAJ"};
const CountryCode CountryCode::IR1065{1065, "IR1065", "IR", "IRN"};
const CountryCode CountryCode::VN1066{1066, "VN1066", "VN", "VNM"};
const CountryCode CountryCode::AM1067{1067, "AM1067", "AM", "ARM"};
const CountryCode CountryCode::AZ1068{1068, "AZ1068", "AZ", "AZE"};
const CountryCode CountryCode::ES1069{1069, "ES1069", "ES", "ESP"};
const CountryCode CountryCode::DE1070{1070, "DE1070", "DE", "DEU"};
const CountryCode CountryCode::MK1071{1071, "MK1071", "MK", "MKD"};
const CountryCode CountryCode::ZA1072{1072, "ZA1072", "ZA", "ZAF"};
const CountryCode CountryCode::ZA1073{1073, "ZA1073", "ZA", "ZAF"};
const CountryCode CountryCode::ZA1074{1074, "ZA1074", "ZA", "ZAF"};
const CountryCode CountryCode::ZA1076{1076, "ZA1076", "ZA", "ZAF"};
const CountryCode CountryCode::ZA1077{1077, "ZA1077", "ZA", "ZAF"};
const CountryCode CountryCode::ZA1078{1078, "ZA1078", "ZA", "ZAF"};
const CountryCode CountryCode::GE1079{1079, "GE1079", "GE", "GEO"};
const CountryCode CountryCode::FO1080{1080, "FO1080", "FO", "FRO"};
const CountryCode CountryCode::IN1081{1081, "IN1081", "IN", "IND"};
const CountryCode CountryCode::MT1082{1082, "MT1082", "MT", "MLT"};
const CountryCode CountryCode::NO1083{1083, "NO1083", "NO", "NOR"};
const CountryCode CountryCode::MY1086{1086, "MY1086", "MY", "MYS"};
const CountryCode CountryCode::KZ1087{1087, "KZ1087", "KZ", "KAZ"};
const CountryCode CountryCode::KG1088{1088, "KG1088", "KG", "KGZ"};
const CountryCode CountryCode::KE1089{1089, "KE1089", "KE", "KEN"};
const CountryCode CountryCode::TM1090{1090, "TM1090", "TM", "TKM"};
const CountryCode CountryCode::UZ1091{1091, "UZ1091", "UZ", "UZB"};
const CountryCode CountryCode::RU1092{1092, "RU1092", "RU", "RUS"};
const CountryCode CountryCode::IN1093{1093, "IN1093", "IN", "IND"};
const CountryCode CountryCode::IN1094{1094, "IN1094", "IN", "IND"};
const CountryCode CountryCode::IN1095{1095, "IN1095", "IN", "IND"};
const CountryCode CountryCode::IN1096{1096, "IN1096", "IN", "IND"};
const CountryCode CountryCode::IN1097{1097, "IN1097", "IN", "IND"};
const CountryCode CountryCode::IN1098{1098, "IN1098", "IN", "IND"};
const CountryCode CountryCode::IN1099{1099, "IN1099", "IN", "IND"};
const CountryCode CountryCode::IN1100{1100, "IN1100", "IN", "IND"};
const CountryCode CountryCode::IN1101{1101, "IN1101", "IN", "IND"};
const CountryCode CountryCode::IN1102{1102, "IN1102", "IN", "IND"};
const CountryCode CountryCode::IN1103{1103, "IN1103", "IN", "IND"};
const CountryCode CountryCode::MN1104{1104, "MN1104", "MN", "MNG"};
const CountryCode CountryCode::CN1105{1105, "CN1105", "CN", "CHN"};
const CountryCode CountryCode::GB1106{1106, "GB1106", "GB", "GBR"};
const CountryCode CountryCode::KH1107{1107, "KH1107", "KH", "KHM"};
const CountryCode CountryCode::LA1108{1108, "LA1108", "LA", "LAO"};
const CountryCode CountryCode::MM1109{1109, "MM1109", "MM", "MMR"};
const CountryCode CountryCode::ES1110{1110, "ES1110", "ES", "ESP"};
const CountryCode CountryCode::IN1111{1111, "IN1111", "IN", "IND"};
const CountryCode CountryCode::SY1114{1114, "SY1114", "SY", "SYR"};
const CountryCode CountryCode::LK1115{1115, "LK1115", "LK", "LKA"};
const CountryCode CountryCode::US1116{1116, "US1116", "US", "USA"};
const CountryCode CountryCode::CA1117{1117, "CA1117", "CA", "CAN"};
const CountryCode CountryCode::ET1118{1118, "ET1118", "ET", "ETH"};
const CountryCode CountryCode::NP1121{1121, "NP1121", "NP", "NPL"};
const CountryCode CountryCode::NL1122{1122, "NL1122", "NL", "NLD"};
const CountryCode CountryCode::AF1123{1123, "AF1123", "AF", "AFG"};
const CountryCode CountryCode::PH1124{1124, "PH1124", "PH", "PHL"};
const CountryCode CountryCode::MV1125{1125, "MV1125", "MV", "MDV"};
const CountryCode CountryCode::NG1128{1128, "NG1128", "NG", "NGA"};
const CountryCode CountryCode::NG1130{1130, "NG1130", "NG", "NGA"};
const CountryCode CountryCode::BO1131{1131, "BO1131", "BO", "BOL"};
const CountryCode CountryCode::ZA1132{1132, "ZA1132", "ZA", "ZAF"};
const CountryCode CountryCode::RU1133{1133, "RU1133", "RU", "RUS"};
const CountryCode CountryCode::LU1134{1134, "LU1134", "LU", "LUX"};
const CountryCode CountryCode::GL1135{1135, "GL1135", "GL", "GRL"};
const CountryCode CountryCode::NG1136{1136, "NG1136", "NG", "NGA"};
const CountryCode CountryCode::ET1138{1138, "ET1138", "ET", "ETH"};
const CountryCode CountryCode::ET1139{1139, "ET1139", "ET", "ETH"};
const CountryCode CountryCode::PY1140{1140, "PY1140", "PY", "PRY"};
const CountryCode CountryCode::US1141{1141, "US1141", "US", "USA"};
const CountryCode CountryCode::SO1143{1143, "SO1143", "SO", "SOM"};
const CountryCode CountryCode::CN1144{1144, "CN1144", "CN", "CHN"};
const CountryCode CountryCode::CL1146{1146, "CL1146", "CL", "CHL"};
const CountryCode CountryCode::CA1148{1148, "CA1148", "CA", "CAN"};
const CountryCode CountryCode::FR1150{1150, "FR1150", "FR", "FRA"};
const CountryCode CountryCode::CN1152{1152, "CN1152", "CN", "CHN"};
const CountryCode CountryCode::NZ1153{1153, "NZ1153", "NZ", "NZL"};
const CountryCode CountryCode::FR1154{1154, "FR1154", "FR", "FRA"};
const CountryCode CountryCode::FR1155{1155, "FR1155", "FR", "FRA"};
const CountryCode CountryCode::FR1156{1156, "FR1156", "FR", "FRA"};
const CountryCode CountryCode::RU1157{1157, "RU1157", "RU", "RUS"};
const CountryCode CountryCode::GT1158{1158, "GT1158", "GT", "GTM"};
const CountryCode CountryCode::RW1159{1159, "RW1159", "RW", "RWA"};
const CountryCode CountryCode::SN1160{1160, "SN1160", "SN", "SEN"};
const CountryCode CountryCode::AF1164{1164, "AF1164", "AF", "AFG"};
const CountryCode CountryCode::GB1169{1169, "GB1169", "GB", "GBR"};
const CountryCode CountryCode::IQ1170{1170, "IQ1170", "IQ", "IRQ"};
const CountryCode CountryCode::IQ2049{2049, "IQ2049", "IQ", "IRQ"};
const CountryCode CountryCode::ES2051{2051, "ES2051", "ES", "ESP"};
const CountryCode CountryCode::CN2052{2052, "CN2052", "CN", "CHN"};
const CountryCode CountryCode::CH2055{2055, "CH2055", "CH", "CHE"};
const CountryCode CountryCode::GB2057{2057, "GB2057", "GB", "GBR"};
const CountryCode CountryCode::MX2058{2058, "MX2058", "MX", "MEX"};
const CountryCode CountryCode::BE2060{2060, "BE2060", "BE", "BEL"};
const CountryCode CountryCode::CH2064{2064, "CH2064", "CH", "CHE"};
const CountryCode CountryCode::BE2067{2067, "BE2067", "BE", "BEL"};
const CountryCode CountryCode::NO2068{2068, "NO2068", "NO", "NOR"};
const CountryCode CountryCode::PT2070{2070, "PT2070", "PT", "PRT"};
const CountryCode CountryCode::MD2072{2072, "MD2072", "MD", "MDA"};
const CountryCode CountryCode::CS2074{2074, "CS2074", "CS", "SCG"};
const CountryCode CountryCode::FI2077{2077, "FI2077", "FI", "FIN"};
const CountryCode CountryCode::IN2080{2080, "IN2080", "IN", "IND"};
const CountryCode CountryCode::AZ2092{2092, "AZ2092", "AZ", "AZE"};
const CountryCode CountryCode::DE2094{2094, "DE2094", "DE", "DEU"};
const CountryCode CountryCode::BW2098{2098, "BW2098", "BW", "BWA"};
const CountryCode CountryCode::SE2107{2107, "SE2107", "SE", "SWE"};
const CountryCode CountryCode::IE2108{2108, "IE2108", "IE", "IRL"};
const CountryCode CountryCode::BN2110{2110, "BN2110", "BN", "BRN"};
const CountryCode CountryCode::UZ2115{2115, "UZ2115", "UZ", "UZB"};
const CountryCode CountryCode::BD2117{2117, "BD2117", "BD", "BGD"};
const CountryCode CountryCode::PK2118{2118, "PK2118", "PK", "PAK"};
const CountryCode CountryCode::LK2121{2121, "LK2121", "LK", "LKA"};
const CountryCode CountryCode::CN2128{2128, "CN2128", "CN", "CHN"};
const CountryCode CountryCode::PK2137{2137, "PK2137", "PK", "PAK"};
const CountryCode CountryCode::CA2141{2141, "CA2141", "CA", "CAN"};
const CountryCode CountryCode::DZ2143{2143, "DZ2143", "DZ", "DZA"};
const CountryCode CountryCode::IN2145{2145, "IN2145", "IN", "IND"};
const CountryCode CountryCode::SN2151{2151, "SN2151", "SN", "SEN"};
const CountryCode CountryCode::EC2155{2155, "EC2155", "EC", "ECU"};
const CountryCode CountryCode::ER2163{2163, "ER2163", "ER", "ERI"};
const CountryCode CountryCode::EG3073{3073, "EG3073", "EG", "EGY"};
const CountryCode CountryCode::HK3076{3076, "HK3076", "HK", "HKG"};
const CountryCode CountryCode::AT3079{3079, "AT3079", "AT", "AUT"};
const CountryCode CountryCode::AU3081{3081, "AU3081", "AU", "AUS"};
const CountryCode CountryCode::ES3082{3082, "ES3082", "ES", "ESP"};
const CountryCode CountryCode::CA3084{3084, "CA3084", "CA", "CAN"};
const CountryCode CountryCode::CS3098{3098, "CS3098", "CS", "SCG"};
const CountryCode CountryCode::FI3131{3131, "FI3131", "FI", "FIN"};
const CountryCode CountryCode::MN3152{3152, "MN3152", "MN", "MNG"};
const CountryCode CountryCode::PE3179{3179, "PE3179", "PE", "PER"};
const CountryCode CountryCode::ID4096{4096, "ID4096", "ID", "IDN"};
const CountryCode CountryCode::LY4097{4097, "LY4097", "LY", "LBY"};
const CountryCode CountryCode::SG4100{4100, "SG4100", "SG", "SGP"};
const CountryCode CountryCode::LU4103{4103, "LU4103", "LU", "LUX"};
const CountryCode CountryCode::CA4105{4105, "CA4105", "CA", "CAN"};
const CountryCode CountryCode::GT4106{4106, "GT4106", "GT", "GTM"};
const CountryCode CountryCode::CH4108{4108, "CH4108", "CH", "CHE"};
const CountryCode CountryCode::BA4122{4122, "BA4122", "BA", "BIH"};
const CountryCode CountryCode::NO4155{4155, "NO4155", "NO", "NOR"};
const CountryCode CountryCode::MA4191{4191, "MA4191", "MA", "MAR"};
const CountryCode CountryCode::DZ5121{5121, "DZ5121", "DZ", "DZA"};
const CountryCode CountryCode::MO5124{5124, "MO5124", "MO", "MAC"};
const CountryCode CountryCode::LI5127{5127, "LI5127", "LI", "LIE"};
const CountryCode CountryCode::NZ5129{5129, "NZ5129", "NZ", "NZL"};
const CountryCode CountryCode::CR5130{5130, "CR5130", "CR", "CRI"};
const CountryCode CountryCode::LU5132{5132, "LU5132", "LU", "LUX"};
const CountryCode CountryCode::BA5146{5146, "BA5146", "BA", "BIH"};
const CountryCode CountryCode::SE5179{5179, "SE5179", "SE", "SWE"};
const CountryCode CountryCode::MA6145{6145, "MA6145", "MA", "MAR"};
const CountryCode CountryCode::IE6153{6153, "IE6153", "IE", "IRL"};
const CountryCode CountryCode::PA6154{6154, "PA6154", "PA", "PAN"};
const CountryCode CountryCode::MC6156{6156, "MC6156", "MC", "MCO"};
const CountryCode CountryCode::BA6170{6170, "BA6170", "BA", "BIH"};
const CountryCode CountryCode::NO6203{6203, "NO6203", "NO", "NOR"};
const CountryCode CountryCode::TN7169{7169, "TN7169", "TN", "TUN"};
const CountryCode CountryCode::ZA7177{7177, "ZA7177", "ZA", "ZAF"};
const CountryCode CountryCode::DO7178{7178, "DO7178", "DO", "DOM"};
const CountryCode CountryCode::BA7194{7194, "BA7194", "BA", "BIH"};
const CountryCode CountryCode::SE7227{7227, "SE7227", "SE", "SWE"};
const CountryCode CountryCode::OM8193{8193, "OM8193", "OM", "OMN"};
const CountryCode CountryCode::JM8201{8201, "JM8201", "JM", "JAM"};
const CountryCode CountryCode::VE8202{8202, "VE8202", "VE", "VEN"};
const CountryCode CountryCode::RE8204{8204, "RE8204", "RE", "REU"};
const CountryCode CountryCode::BA8218{8218, "BA8218", "BA", "BIH"};
const CountryCode CountryCode::FI8251{8251, "FI8251", "FI", "FIN"};
const CountryCode CountryCode::YE9217{9217, "YE9217", "YE", "YEM"};
const CountryCode CountryCode::Caribbean9225{9225, "Caribbean9225", "029", "029"};
const CountryCode CountryCode::CO9226{9226, "CO9226", "CO", "COL"};
const CountryCode CountryCode::CD9228{9228, "CD9228", "CD", "COD"};
const CountryCode CountryCode::RS9242{9242, "RS9242", "RS", "SRB"};
const CountryCode CountryCode::FI9275{9275, "FI9275", "FI", "FIN"};
const CountryCode CountryCode::SY10241{10241, "SY10241", "SY", "SYR"};
const CountryCode CountryCode::BZ10249{10249, "BZ10249", "BZ", "BLZ"};
const CountryCode CountryCode::PE10250{10250, "PE10250", "PE", "PER"};
const CountryCode CountryCode::SN10252{10252, "SN10252", "SN", "SEN"};
const CountryCode CountryCode::RS10266{10266, "RS10266", "RS", "SRB"};
const CountryCode CountryCode::JO11265{11265, "JO11265", "JO", "JOR"};
const CountryCode CountryCode::TT11273{11273, "TT11273", "TT", "TTO"};
const CountryCode CountryCode::AR11274{11274, "AR11274", "AR", "ARG"};
const CountryCode CountryCode::CM11276{11276, "CM11276", "CM", "CMR"};
const CountryCode CountryCode::ME11290{11290, "ME11290", "ME", "MNE"};
const CountryCode CountryCode::LB12289{12289, "LB12289", "LB", "LBN"};
const CountryCode CountryCode::ZW12297{12297, "ZW12297", "ZW", "ZWE"};
const CountryCode CountryCode::EC12298{12298, "EC12298", "EC", "ECU"};
const CountryCode CountryCode::CI12300{12300, "CI12300", "CI", "CIV"};
const CountryCode CountryCode::ME12314{12314, "ME12314", "ME", "MNE"};
const CountryCode CountryCode::KW13313{13313, "KW13313", "KW", "KWT"};
const CountryCode CountryCode::PH13321{13321, "PH13321", "PH", "PHL"};
const CountryCode CountryCode::CL13322{13322, "CL13322", "CL", "CHL"};
const CountryCode CountryCode::ML13324{13324, "ML13324", "ML", "MLI"};
const CountryCode CountryCode::AE14337{14337, "AE14337", "AE", "ARE"};
const CountryCode CountryCode::UY14346{14346, "UY14346", "UY", "URY"};
const CountryCode CountryCode::MA14348{14348, "MA14348", "MA", "MAR"};
const CountryCode CountryCode::BH15361{15361, "BH15361", "BH", "BHR"};
const CountryCode CountryCode::HK15369{15369, "HK15369", "HK", "HKG"};
const CountryCode CountryCode::PY15370{15370, "PY15370", "PY", "PRY"};
const CountryCode CountryCode::HT15372{15372, "HT15372", "HT", "HTI"};
const CountryCode CountryCode::QA16385{16385, "QA16385", "QA", "QAT"};
const CountryCode CountryCode::IN16393{16393, "IN16393", "IN", "IND"};
const CountryCode CountryCode::BO16394{16394, "BO16394", "BO", "BOL"};
const CountryCode CountryCode::MY17417{17417, "MY17417", "MY", "MYS"};
const CountryCode CountryCode::SV17418{17418, "SV17418", "SV", "SLV"};
const CountryCode CountryCode::SG18441{18441, "SG18441", "SG", "SGP"};
const CountryCode CountryCode::HN18442{18442, "HN18442", "HN", "HND"};
const CountryCode CountryCode::NI19466{19466, "NI19466", "NI", "NIC"};
const CountryCode CountryCode::PR20490{20490, "PR20490", "PR", "PRI"};
const CountryCode CountryCode::US21514{21514, "US21514", "US", "USA"};
const CountryCode CountryCode::LatinAmerica22538{22538, "LatinAmerica22538", "419", "419"};

std::vector<const CountryCode*> CountryCode::DeclaredMembers() {
    return {&SA1025, &BG1026, &ES1027, &TW1028, &CZ1029, &DK1030, &DE1031, &GR1032, &US1033, &FI1035, &FR1036,
            &IL1037, &HU1038, &IS1039, &IT1040, &JP1041, &KR1042, &NL1043, &NO1044, &PL1045, &BR1046, &CH1047,
            &RO1048, &RU1049, &HR1050, &SK1051, &AL1052, &SE1053, &TH1054, &TR1055, &PK1056, &ID1057, &UA1058,
            &BY1059, &SI1060, &EE1061, &LV1062, &LT1063, &TJ1064, &IR1065, &VN1066, &AM1067, &AZ1068, &ES1069,
            &DE1070, &MK1071, &ZA1072, &ZA1073, &ZA1074, &ZA1076, &ZA1077, &ZA1078, &GE1079, &FO1080, &IN1081,
            &MT1082, &NO1083, &MY1086, &KZ1087, &KG1088, &KE1089, &TM1090, &UZ1091, &RU1092, &IN1093, &IN1094,
            &IN1095, &IN1096, &IN1097, &IN1098, &IN1099, &IN1100, &IN1101, &IN1102, &IN1103, &MN1104, &CN1105,
            &GB1106, &KH1107, &LA1108, &MM1109, &ES1110, &IN1111, &SY1114, &LK1115, &US1116, &CA1117, &ET1118,
            &NP1121, &NL1122, &AF1123, &PH1124, &MV1125, &NG1128, &NG1130, &BO1131, &ZA1132, &RU1133, &LU1134,
            &GL1135, &NG1136, &ET1138, &ET1139, &PY1140, &US1141, &SO1143, &CN1144, &CL1146, &CA1148, &FR1150,
            &CN1152, &NZ1153, &FR1154, &FR1155, &FR1156, &RU1157, &GT1158, &RW1159, &SN1160, &AF1164, &GB1169,
            &IQ1170, &IQ2049, &ES2051, &CN2052, &CH2055, &GB2057, &MX2058, &BE2060, &CH2064, &BE2067, &NO2068,
            &PT2070, &MD2072, &CS2074, &FI2077, &IN2080, &AZ2092, &DE2094, &BW2098, &SE2107, &IE2108, &BN2110,
            &UZ2115, &BD2117, &PK2118, &LK2121, &CN2128, &PK2137, &CA2141, &DZ2143, &IN2145, &SN2151, &EC2155,
            &ER2163, &EG3073, &HK3076, &AT3079, &AU3081, &ES3082, &CA3084, &CS3098, &FI3131, &MN3152, &PE3179,
            &ID4096, &LY4097, &SG4100, &LU4103, &CA4105, &GT4106, &CH4108, &BA4122, &NO4155, &MA4191, &DZ5121,
            &MO5124, &LI5127, &NZ5129, &CR5130, &LU5132, &BA5146, &SE5179, &MA6145, &IE6153, &PA6154, &MC6156,
            &BA6170, &NO6203, &TN7169, &ZA7177, &DO7178, &BA7194, &SE7227, &OM8193, &JM8201, &VE8202, &RE8204,
            &BA8218, &FI8251, &YE9217, &Caribbean9225, &CO9226, &CD9228, &RS9242, &FI9275, &SY10241, &BZ10249,
            &PE10250, &SN10252, &RS10266, &JO11265, &TT11273, &AR11274, &CM11276, &ME11290, &LB12289, &ZW12297,
            &EC12298, &CI12300, &ME12314, &KW13313, &PH13321, &CL13322, &ML13324, &AE14337, &UY14346, &MA14348,
            &BH15361, &HK15369, &PY15370, &HT15372, &QA16385, &IN16393, &BO16394, &MY17417, &SV17418, &SG18441,
            &HN18442, &NI19466, &PR20490, &US21514, &LatinAmerica22538};
}

std::optional<std::string> CountryCode::LcidToIso3166P1Alpha2(int32_t lcid, std::optional<std::string> defaultValue) {
    const auto matches = [lcid](const Enumeration& member) { return member.Value() == lcid; };
    const CountryCode* found = Parse<CountryCode>(matches, nullptr);
    return found ? std::optional<std::string>(found->iso3166P1Alpha2_) : defaultValue;
}

std::optional<std::string> CountryCode::Iso3166P1Alpha3ToIso3166P1Alpha2(std::optional<std::string_view> iso3166P1Alpha3,
                                                                         std::optional<std::string> defaultValue) {
    if (!iso3166P1Alpha3 || iso3166P1Alpha3->size() != 3) return defaultValue;
    const auto matches = [code = *iso3166P1Alpha3](const Enumeration& member) {
        return static_cast<const CountryCode&>(member).iso3166P1Alpha3_ == code;
    };
    const CountryCode* found = Parse<CountryCode>(matches, nullptr);
    return found ? std::optional<std::string>(found->iso3166P1Alpha2_) : defaultValue;
}

}  // namespace Tessera
