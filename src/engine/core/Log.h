#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
enum class LogLevel
{
    Info,
    Warning,
    Error
};

/// Writes one line to standard error.
void Log(LogLevel level, std::string_view message);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args)
{
    Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args)
{
    Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args)
{
    Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs one operation of the game. If it fails, the failure is logged and the game goes on.
template <class Operation>
void RunGuarded(Operation&& operation) noexcept
{
    try
    {
        operation();
    }
    catch (const std::exception& error)
    {
        LogError("Unhandled error: {}", error.what());
    }
}

/// While it lives, the log is collected here and not written out.
class LogCapture
{
public:
    struct Line
    {
        LogLevel level;
        std::string message;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Messages(LogLevel level) const;

    std::vector<Line> lines;

private:
    LogCapture* outer;
};
}
