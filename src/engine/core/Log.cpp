/*
 * Sends each line either to the calling thread's innermost LogCapture or to standard error.
 * Captures nest: each remembers the one before it and puts it back at its end, so they must end in
 * reverse order, on the thread that made them.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <utility>

namespace engine
{
namespace
{
thread_local LogCapture* capture = nullptr;

spdlog::logger MakeLogger()
{
    spdlog::logger logger("tomewalker", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    logger.set_pattern("%T.%e [%l] %v");
    return logger;
}
}

void Log(LogLevel level, std::string_view message)
{
    if (capture != nullptr)
    {
        capture->lines.push_back({level, std::string(message)});
        return;
    }
    // Made when the first line is really written, then shared by all threads.
    static spdlog::logger logger = MakeLogger();
    // Indexed by the level's number, so the order must match LogLevel.
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    logger.log(levels[static_cast<int>(level)], spdlog::string_view_t(message));
}

LogCapture::LogCapture() : outer(std::exchange(capture, this)) {}

LogCapture::~LogCapture()
{
    capture = outer;
}

std::vector<std::string> LogCapture::Messages(LogLevel level) const
{
    std::vector<std::string> messages;
    for (const Line& line : lines)
        if (line.level == level)
            messages.push_back(line.message);
    return messages;
}
}
