#include "workspace/editor/WetBulbBands.h"

#include "common/TestEnvironment.h"
#include "engine/NumberText.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// The same ten bands in both unit systems: each metric bound is its Fahrenheit bound in
// degrees Celsius, so neighbouring bands stay apart (45 F and 46 F are 7.2 and 7.8 C).
TEST(WetBulbBandsTest, MetricUnitsShowTheFahrenheitBandsInCelsius)
{
    EXPECT_EQ(WetBulbBands(false),
              (QStringList{u"< 40"_s, u"40 - 45"_s, u"46 - 50"_s, u"51 - 55"_s, u"56 - 60"_s,
                           u"61 - 65"_s, u"66 - 70"_s, u"71 - 75"_s, u"76 - 80"_s, u"> 80"_s}));
    EXPECT_EQ(WetBulbBands(true),
              (QStringList{u"< 4.4"_s, u"4.4 - 7.2"_s, u"7.8 - 10.0"_s, u"10.6 - 12.8"_s,
                           u"13.3 - 15.6"_s, u"16.1 - 18.3"_s, u"18.9 - 21.1"_s, u"21.7 - 23.9"_s,
                           u"24.4 - 26.7"_s, u"> 26.7"_s}));
    EXPECT_EQ(WetBulbTitle(false), u"Wet Bulb Temp. (F)"_s);
    EXPECT_EQ(WetBulbTitle(true), u"Wet Bulb Temp. (C)"_s);
}

TEST(WetBulbBandsTest, CelsiusBoundsUseTheLocaleDecimalSeparator)
{
    const TNumberSeparators saved = NumberSeparators();
    NumberSeparators() = {",", "."};
    const QStringList bands = WetBulbBands(true);
    NumberSeparators() = saved;
    EXPECT_EQ(bands.at(1), u"4,4 - 7,2"_s);
    EXPECT_EQ(bands.at(2), u"7,8 - 10,0"_s);
}

} // namespace
