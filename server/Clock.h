#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace server
{

/// The server lives in UTC, to the second.
using Time = std::chrono::sys_seconds;
using Clock = std::function<Time()>;

Time SystemTime();
/// Runs at the usual pace, but from `start`.
Clock ClockStartingAt(Time start);
/// Shows whatever time the file holds, so that a game on stepped time can take the server along.
Clock ClockFromFile(std::filesystem::path file);

/// Writes "2030-01-31T23:59:59Z".
std::string FormatTime(Time time);
/// Reads what `FormatTime` writes; the "Z" may be left out.
std::optional<Time> ParseTime(const std::string& text);

} // namespace server
