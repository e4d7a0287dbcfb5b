#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{
/// A signed length of time in ticks of 100 ns.
struct TimeSpan
{
    static constexpr std::int64_t ticksPerSecond = 10'000'000;
    static constexpr std::int64_t ticksPerMinute = 60 * ticksPerSecond;
    static constexpr std::int64_t ticksPerHour = 60 * ticksPerMinute;
    static constexpr std::int64_t ticksPerDay = 24 * ticksPerHour;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    double TotalSeconds() const { return static_cast<double>(ticks) / ticksPerSecond; }

    // The components, each with the sign of the span.
    int Days() const { return static_cast<int>(ticks / ticksPerDay); }
    int Hours() const { return static_cast<int>(ticks / ticksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / ticksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / ticksPerSecond % 60); }

    TimeSpan operator-() const { return {-ticks}; }
    friend auto operator<=>(TimeSpan, TimeSpan) = default;

    std::int64_t ticks = 0;
};

enum class Weekday
{
    Sunday,
    Monday,
    Tuesday,
    Wednesday,
    Thursday,
    Friday,
    Saturday
};

/// A date and time from year 1 to 9999 that keeps the zone designator it came with: none, "Z" or an offset. The
/// calendar fields are those of that zone. Differences and comparisons are between instants, a value without zone
/// counting as UTC. Sums stop at the ends of the range.
class DateTime
{
public:
    /// The minimum date, without zone.
    DateTime() = default;

    /// Midnight of a calendar day, without zone. A month or day out of range carries over into the next.
    static DateTime FromDate(int year, int month, int day);

    /// In UTC.
    static DateTime FromUnixSeconds(double seconds);

    /// Reads ISO 8601: a date, optionally with a time, a fraction and a designator.
    static std::optional<DateTime> Parse(std::string_view text);

    /// ISO 8601 with up to seven fraction digits, and none for a whole second.
    std::string ToString() const;

    int Year() const;
    int Month() const;
    int Day() const;
    Weekday DayOfWeek() const;
    TimeSpan TimeOfDay() const { return {ticks % TimeSpan::ticksPerDay}; }

    /// Midnight of the same day in the same zone.
    DateTime Date() const { return *this - TimeOfDay(); }

    /// Whether both show the same calendar date, each in its own zone.
    bool IsSameDay(DateTime other) const { return Date().ticks == other.Date().ticks; }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return {UtcTicks() - other.UtcTicks()}; }

    bool operator==(const DateTime& other) const { return UtcTicks() == other.UtcTicks(); }
    std::strong_ordering operator<=>(const DateTime& other) const { return UtcTicks() <=> other.UtcTicks(); }

private:
    enum class Zone : std::uint8_t
    {
        None,
        Utc,
        Offset
    };

    std::int64_t UtcTicks() const { return ticks - offsetMinutes * TimeSpan::ticksPerMinute; }

    std::int64_t ticks = 0;
    int offsetMinutes = 0;
    Zone zone = Zone::None;
};
}
