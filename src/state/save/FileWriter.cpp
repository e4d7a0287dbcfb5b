/*
 * Passes finished documents through a locked queue to one thread, which encrypts and writes them.
 * Failures travel back in a second list under the same mutex, to be logged by the calling side.
 * One condition variable announces both new work and finished work.
 */
#include "state/save/FileWriter.h"

#include "engine/core/Log.h"

#include <fmt/core.h>

namespace state
{
// The thread may enter `Work` at once, so the members it uses must be constructed before `writer`.
FileWriter::FileWriter(DataFolder& folder) : folder(folder), writer([this](const std::stop_token& stop) { Work(stop); })
{
}

FileWriter::~FileWriter()
{
    Finish();
}

void FileWriter::Replace(std::string name, const std::function<std::string()>& document, const AESManager& cipher,
                         std::string failure)
{
    Hand({.name = std::move(name), .cipher = cipher, .failure = std::move(failure)}, document);
}

void FileWriter::Replace(std::string name, const std::function<std::string()>& document, std::string failure)
{
    Hand({.name = std::move(name), .failure = std::move(failure)}, document);
}

void FileWriter::Hand(Job job, const std::function<std::string()>& document)
{
    try
    {
        // Made on the caller's thread and outside the lock, so the writer never touches the data
        // behind it. If this throws, nothing is queued and the old file stays.
        job.document = document();
    }
    catch (const std::exception& error)
    {
        engine::LogError("{}: {}", job.failure, error.what());
        return;
    }
    {
        const std::lock_guard lock(mutex);
        waiting.push_back(std::move(job));
    }
    changed.notify_all();
}

void FileWriter::Finish()
{
    {
        std::unique_lock lock(mutex);
        // An empty queue is not enough: a job leaves it before its file is written.
        changed.wait(lock, [this] { return waiting.empty() && !isWriting; });
    }
    LogFailures();
}

void FileWriter::LogFailures()
{
    std::vector<std::string> lines;
    {
        const std::lock_guard lock(mutex);
        // Taken out under the lock and logged after it, so that logging does not hold up the
        // writer.
        lines.swap(failures);
    }
    for (const std::string& line : lines)
        engine::LogError("{}", line);
}

void FileWriter::Work(const std::stop_token& stop)
{
    std::unique_lock lock(mutex);
    // Asked to stop, it still writes what waits.
    while (changed.wait(lock, stop, [this] { return !waiting.empty(); }))
    {
        const Job job = std::move(waiting.front());
        waiting.pop_front();
        isWriting = true;
        // Released during the slow part, so that callers can queue more work meanwhile.
        lock.unlock();

        std::optional<std::string> failure;
        try
        {
            ReplaceFile(folder, job.name,
                        job.cipher ? job.cipher->EncryptStringToBytes_Aes(job.document) : job.document);
        }
        catch (const std::exception& error)
        {
            failure = fmt::format("{}: {}", job.failure, error.what());
        }

        lock.lock();
        isWriting = false;
        // Stored before the lock is released, so that a waiting `Finish` finds the failure when it
        // wakes.
        if (failure)
            failures.push_back(std::move(*failure));
        changed.notify_all();
    }
}
}
