/*
 * Pins down the exact text that number formatting, markup, dates and JSON produce or accept. Most
 * tests are tables of input and expected output, chosen at the borders where rounding, range or
 * syntax changes the result. Sample is a small record that exercises the JSON reader and writer,
 * with defaults that show which fields were left alone.
 */
#include "engine/json/Json.h"
#include "engine/text/FormatNumber.h"
#include "engine/text/Markup.h"

#include <gmock/gmock.h>

#include <cmath>

namespace engine
{
namespace
{
TEST(FormatNumber, GivesTwoDecimalsAndASuffix)
{
    // Halves round by the decimal digits: 2.675 gives 2.68 although its binary value lies slightly
    // below. The suffix is picked before rounding, so 999999 becomes 1000.00K. Suffixes step by a
    // thousand from Aa at 1e15, which puts Ba 26 steps later at 1e93, and from 1e135 on an
    // exponent takes over.
    const std::pair<double, const char*> cases[] = {
        {0, "0.00"},           {0.004, "0.00"},      {0.005, "0.01"},     {2.675, "2.68"},
        {999.994, "999.99"},   {999.995, "1000.00"}, {-0.001, "0"},       {1000, "1.00K"},
        {1234567, "1.23M"},    {999999, "1000.00K"}, {1e15, "1.00Aa"},    {1e93, "1.00Ba"},
        {1e132, "1.00Bn"},     {5e134, "500.00Bn"},  {1e135, "1.00e135"}, {9.999e200, "1.00e201"},
        {1.7e308, "1.70e308"}, {INFINITY, "Inf"},    {-INFINITY, "0"},    {NAN, "0"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(GetNumberFormat(number), text) << number;
}

TEST(FormatNumber, RoundsHalvesAwayFromZeroAtTheDigitsOfItsType)
{
    EXPECT_EQ(FormatFixed(2.5), "3");
    EXPECT_EQ(FormatFixed(-2.5), "-3");
    EXPECT_EQ(FormatFixed(-0.4), "0");
    EXPECT_EQ(FormatFixed(9.96, 1), "10.0");
    // As a float this is 0.35 and rounds up; widened to double it is 0.34999999 and rounds down.
    // The overload must therefore not convert the value first.
    EXPECT_EQ(FormatFixed(0.35f, 1), "0.4");
    EXPECT_EQ(FormatFixed(static_cast<double>(0.35f), 1), "0.3");
    // Doubles are cut to 15 significant digits and filled up with zeros.
    EXPECT_EQ(FormatFixed(1234567890123456789.0), "1234567890123460000");
    EXPECT_EQ(FormatGrouped(999.5), "1,000");
    EXPECT_EQ(FormatGrouped(-123456), "-123,456");
}

TEST(Markup, NestsColorsAndFindsSprites)
{
    const Color red{0xFF0000};
    const Color blue{0x0000FF};
    // Closing the inner color returns to the red around it, not to the default, which is why "d"
    // is red again.
    EXPECT_THAT(ParseMarkup("<sprite=1>a<color=#FF0000>b<color=#0000FF>c</color>d</color><sprite=\"crit\" index=0>"),
                testing::ElementsAre(TextRun{.sprite = 1}, TextRun{"a"}, TextRun{"b", red}, TextRun{"c", blue},
                                     TextRun{"d", red}, TextRun{.sprite = 0, .spriteName = "crit"}));
}

TEST(Markup, NeverShowsATagButShowsPlainTextAsTyped)
{
    // An unfinished or unknown tag disappears, as does a closing tag without a partner. A bracket
    // followed by a space is no tag and stays.
    const std::pair<const char*, const char*> cases[] = {{"a<color=green b", "a b"},   {"a</color></color>b", "ab"},
                                                         {"a<img src=x>b", "ab"},      {"a<sprite=-1><sprite=>b", "ab"},
                                                         {"a<color<sprite=0>b", "ab"}, {"1 < 2 > 0 <", "1 < 2 > 0 <"},
                                                         {"<sprite=\"../x\">", ""}};
    for (const auto& [markup, shown] : cases)
    {
        EXPECT_EQ(StripMarkup(markup), shown);
        // Text passed through PlainText must come back as one run, even where it looks like a tag.
        EXPECT_THAT(ParseMarkup(PlainText(markup)), testing::ElementsAre(TextRun{markup}));
    }
}

TEST(DateTime, KeepsItsDesignatorAndFraction)
{
    for (const char* text : {"0001-01-01T00:00:00", "2024-02-29T23:59:59.1234567Z", "2026-03-01T08:00:00.5-05:30",
                             "9999-12-31T23:59:59.9999999+14:00"})
        EXPECT_EQ(DateTime::Parse(text).value().ToString(), text);
    for (const char* text : {"", "2023-02-29T00:00:00", "2026-01-01T24:00:00", "2026-01-01T00:00:00.", "2026-1-1",
                             "2026-01-01T00:00:00Zx", "0000-01-01T00:00:00"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST(DateTime, CountsBetweenInstantsAndStopsAtTheEndsOfTime)
{
    const DateTime date = DateTime::Parse("2026-12-31T23:00:00+02:00").value();
    EXPECT_EQ(date, DateTime::Parse("2026-12-31T21:00:00Z").value());
    EXPECT_EQ(date.DayOfWeek(), Weekday::Thursday);
    EXPECT_EQ((date + TimeSpan::FromHours(1.5)).ToString(), "2027-01-01T00:30:00+02:00");
    // Excess months and days carry over: month 13 is January 2027, and its day 32 is February 1.
    EXPECT_EQ(DateTime::FromDate(2026, 13, 32).ToString(), "2027-02-01T00:00:00");
    // Results beyond the first or last representable date stop there instead of wrapping or
    // throwing.
    EXPECT_EQ(DateTime() - TimeSpan::FromDays(1), DateTime());
    EXPECT_EQ((date + TimeSpan::FromDays(1e300)).Year(), 9999);

    // 93784 seconds are 86400 + 2 * 3600 + 3 * 60 + 4. In a negative span every part carries the
    // sign.
    const TimeSpan span = date - (date + TimeSpan::FromSeconds(93784));
    EXPECT_EQ(std::tuple(span.Days(), span.Hours(), span.Minutes(), span.Seconds()), std::tuple(-1, -2, -3, -4));
}

struct Sample
{
    int count = 7;
    double whole = 0;
    float tenth = 0.1f;
    std::optional<std::string> name;
    std::vector<Dictionary<std::string, int>> tables;
    // The order given here is the order in which the members are written.
    RECORD_MEMBERS(count, whole, tenth, name, tables);
};

TEST(Json, WritesInMemberOrderAndReadsLeniently)
{
    // Names match without regard to case, unknown ones are skipped, and missing ones keep their
    // defaults, so count stays 7. An integer accepts 2.0 because nothing is lost, and the
    // dictionary keeps "z" before "a".
    const auto sample = FromJson<Sample>(R"({"tables":[{"z":1,"a":2.0}],"unknown":[1],"WHOLE":3})");
    EXPECT_EQ(ToJson(sample), R"({"count":7,"whole":3.0,"tenth":0.1,"name":null,"tables":[{"z":1,"a":2}]})");
}

TEST(Json, RefusesWhatDoesNotFitAndSaysWhere)
{
    for (const std::string& text :
         std::vector<std::string>{"", "[]", R"({"count":1.5})", R"({"count":2147483648})", R"({"tenth":1e39})",
                                  R"({"whole":1e999})", R"({"name":1})", std::string(100000, '[')})
        EXPECT_FALSE(TryFromJson<Sample>(text)) << text.substr(0, 40);
    // The path counts list entries from zero, so the second table is tables.1.
    EXPECT_THAT([] { FromJson<Sample>(R"({"tables":[{},{"a":"x"}]})"); },
                testing::ThrowsMessage<JsonError>("tables.1.a: expected a number"));
    // JSON has no form for NaN, so writing it throws.
    EXPECT_THROW(ToJson(Sample{.whole = NAN}), JsonError);
}
}
}
