/*
 * Converts between calendar fields, ISO 8601 text and a count of ticks since the start of year 1.
 * The ticks hold the clock time of the value's own zone, and the offset enters only when instants
 * are compared or subtracted. Parsing runs a Scanner over the text and builds the day with
 * FromDate; the calendar getters go back through DayOf and the chrono calendar. Sums are held
 * between tick 0 and `lastTick`, which DayOf relies on.
 */
#include "engine/time/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace engine
{
namespace
{
namespace chrono = std::chrono;

constexpr chrono::sys_days firstDay = chrono::year{1} / 1 / 1;
constexpr chrono::sys_days endDay = chrono::year{10000} / 1 / 1;
constexpr std::int64_t lastTick = (endDay - firstDay).count() * TimeSpan::ticksPerDay - 1;

chrono::sys_days DayOf(std::int64_t ticks)
{
    // Ticks are not negative, so the division rounds down to the start of the day.
    return firstDay + chrono::days{ticks / TimeSpan::ticksPerDay};
}

/// Takes the fields of a date off the front of a text, and remembers whether any was amiss.
struct Scanner
{
    bool Take(char wanted)
    {
        const bool found = rest.starts_with(wanted);
        rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    void Expect(char wanted) { isValid = Take(wanted) && isValid; }

    bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }

    // Wants exactly this many digits, so "7" fails where two are asked for. A failure only clears
    // `isValid`; reading goes on, and the caller checks once at the end.
    int Number(int digits, int lowest, int highest)
    {
        int value = 0;
        for (; digits > 0 && AtDigit(); --digits, rest.remove_prefix(1))
            value = value * 10 + (rest.front() - '0');
        isValid = isValid && digits == 0 && value >= lowest && value <= highest;
        return value;
    }

    std::int64_t TimeOfDay()
    {
        std::int64_t ticks = Number(2, 0, 23) * TimeSpan::ticksPerHour;
        Expect(':');
        ticks += Number(2, 0, 59) * TimeSpan::ticksPerMinute;
        if (Take(':'))
            ticks += Number(2, 0, 59) * TimeSpan::ticksPerSecond;
        if (Take('.'))
        {
            isValid = isValid && AtDigit();
            // The first digit is worth 1,000,000 ticks, so ".25" adds 2,500,000. After seven
            // digits the weight is 0, and further ones are read without effect.
            for (std::int64_t weight = TimeSpan::ticksPerSecond / 10; AtDigit(); weight /= 10)
                ticks += Number(1, 0, 9) * weight;
        }
        return ticks;
    }

    std::string_view rest;
    bool isValid = true;
};
}

TimeSpan TimeSpan::FromSeconds(double seconds)
{
    constexpr auto longest = static_cast<double>(lastTick);
    // Clamped before rounding, because llround has no defined result for a value that does not
    // fit.
    return {std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds * ticksPerSecond, -longest, longest))};
}

DateTime DateTime::FromDate(int year, int month, int day)
{
    // Month 13 becomes January of the next year. Days are added to the first of the month, so 30
    // February 2023 becomes 2 March.
    const auto firstOfMonth = chrono::year{std::clamp(year, 1, 9999)} / 1 / 1 + chrono::months{month - 1};
    const auto days = (chrono::sys_days{firstOfMonth} - firstDay).count() + day - 1;
    return DateTime() +
           TimeSpan{std::clamp<std::int64_t>(days, 0, lastTick / TimeSpan::ticksPerDay) * TimeSpan::ticksPerDay};
}

DateTime DateTime::FromUnixSeconds(double seconds)
{
    DateTime result = FromDate(1970, 1, 1) + TimeSpan::FromSeconds(seconds);
    // The sum keeps the zone of its left side, which has none, so UTC is set afterwards.
    result.zone = Zone::Utc;
    return result;
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    Scanner scanner{text};
    const int year = scanner.Number(4, 1, 9999);
    scanner.Expect('-');
    const int month = scanner.Number(2, 1, 12);
    scanner.Expect('-');
    const int day = scanner.Number(2, 1, 31);
    // FromDate would carry 30 February over into March, so such a day has to be refused here.
    if (!scanner.isValid || !(chrono::year{year} / month / day).ok())
        return std::nullopt;

    DateTime result = FromDate(year, month, day);
    if (scanner.Take('T') || scanner.Take(' '))
        result.ticks += scanner.TimeOfDay();

    if (scanner.Take('Z'))
        result.zone = Zone::Utc;
    else if (const bool isAhead = scanner.Take('+'); isAhead || scanner.Take('-'))
    {
        // Takes "+02", "+0200" and "+02:00" alike. The sign covers hours and minutes: "-05:30" is
        // -330 minutes.
        const int hours = scanner.Number(2, 0, 14);
        scanner.Take(':');
        const int minutes = scanner.rest.empty() ? 0 : scanner.Number(2, 0, 59);
        result.offsetMinutes = (hours * 60 + minutes) * (isAhead ? 1 : -1);
        result.zone = Zone::Offset;
    }
    // Anything left over after the designator makes the whole text invalid.
    return scanner.isValid && scanner.rest.empty() ? std::optional(result) : std::nullopt;
}

std::string DateTime::ToString() const
{
    const TimeSpan time = TimeOfDay();
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), time.Hours(),
                                   time.Minutes(), time.Seconds());
    if (const auto fraction = ticks % TimeSpan::ticksPerSecond; fraction != 0)
    {
        // 2,500,000 ticks give ".2500000" and then ".25". The fraction is not zero here, so the
        // point always keeps a digit after it.
        text += fmt::format(".{:07}", fraction);
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (zone == Zone::Utc)
        text += 'Z';
    // The sign is written separately, because an offset of -30 minutes has zero hours and would
    // lose it: "-00:30".
    if (zone == Zone::Offset)
        text += fmt::format("{}{:02}:{:02}", offsetMinutes < 0 ? '-' : '+', std::abs(offsetMinutes) / 60,
                            std::abs(offsetMinutes) % 60);
    return text;
}

int DateTime::Year() const
{
    return static_cast<int>(chrono::year_month_day{DayOf(ticks)}.year());
}

int DateTime::Month() const
{
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day{DayOf(ticks)}.month()));
}

int DateTime::Day() const
{
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day{DayOf(ticks)}.day()));
}

Weekday DateTime::DayOfWeek() const
{
    // c_encoding counts from Sunday as 0, so Weekday must keep its order.
    return static_cast<Weekday>(chrono::weekday{DayOf(ticks)}.c_encoding());
}

DateTime DateTime::operator+(TimeSpan span) const
{
    DateTime result = *this;
    // The span is limited first so that the sum cannot overflow: two values of at most 3.2e18 fit
    // in 64 bits. Zone and offset stay as they were.
    result.ticks = std::clamp(ticks + std::clamp(span.ticks, -lastTick, lastTick), std::int64_t{0}, lastTick);
    return result;
}
}
