/*
 * Supplies the time, from the system, from a chosen start or from a file, and converts it to and
 * from text. All three sources fit the type `Clock`, so a caller need not know which one runs.
 * `ClockFromFile` depends on `ParseTime`, which reads the form that `FormatTime` writes.
 */
#include "server/Clock.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <regex>

namespace server
{

using namespace std::chrono;

Time SystemTime()
{
    return floor<seconds>(system_clock::now());
}

Clock ClockStartingAt(Time start)
{
    // Only whole seconds count: 2.9 seconds after its creation, the clock shows `start` plus 2.
    return [start, began = system_clock::now()] { return start + floor<seconds>(system_clock::now() - began); };
}

Clock ClockFromFile(std::filesystem::path file)
{
    // The file is opened and read anew on each call. One that cannot be opened leaves `text`
    // empty, which `ParseTime` rejects.
    return [file = std::move(file)]
    {
        // The driver writes it over in place, under an exclusive lock.
        std::string text;
        if (const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC); descriptor >= 0)
        {
            ::flock(descriptor, LOCK_SH);
            std::array<char, 64> bytes{};
            const ssize_t length = ::read(descriptor, bytes.data(), bytes.size());
            ::flock(descriptor, LOCK_UN);
            ::close(descriptor);
            // `read` gives -1 on failure, which must not turn into a huge unsigned length.
            text.assign(bytes.data(), static_cast<std::size_t>(std::max<ssize_t>(length, 0)));
            // If there is nothing but blanks, `find_last_not_of` gives npos, and npos + 1 wraps to
            // 0, which erases them all.
            text.erase(text.find_last_not_of(" \n") + 1);
        }
        if (const auto time = ParseTime(text))
            return *time;
        throw std::runtime_error(file.string() + " holds no time");
    };
}

std::string FormatTime(Time time)
{
    const auto midnight = floor<days>(time);
    const year_month_day date{midnight};
    const hh_mm_ss clock{time - midnight};
    // The zeros that pad each part to a fixed width are what makes stored times sort by age as
    // text.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", int{date.year()}, unsigned{date.month()},
                       unsigned{date.day()}, clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<Time> ParseTime(const std::string& text)
{
    static const std::regex form(R"((\d{4})-(\d\d)-(\d\d)T([01]\d|2[0-3]):([0-5]\d):([0-5]\d)Z?)");
    std::smatch parts;
    if (!std::regex_match(text, parts, form))
        return std::nullopt;
    const auto part = [&](std::size_t index) { return std::stoi(parts[index]); };
    const year_month_day date = year{part(1)} / part(2) / part(3);
    // The pattern bounds the time of day but not the date, so 2030-02-30 gets this far.
    if (!date.ok())
        return std::nullopt;
    return sys_days{date} + hours{part(4)} + minutes{part(5)} + seconds{part(6)};
}

} // namespace server
