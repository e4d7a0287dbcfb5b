#pragma once

#include "state/save/AESManager.h"
#include "state/save/DataFolder.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace state
{
/// Replaces files, encrypted or in the clear, on a thread of its own, so that neither the cipher nor waiting for the
/// disk holds up a frame. Each file is replaced as `ReplaceFile` replaces it, in the order handed over. A failure is
/// logged by the thread that next calls `Finish` or `LogFailures`.
class FileWriter
{
public:
    explicit FileWriter(DataFolder& folder);
    /// Finishes every write handed over.
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    /// Makes the document here, and encrypts and writes it on the writer's thread. `failure` begins the line that is
    /// logged if any of that throws.
    void Replace(std::string name, const std::function<std::string()>& document, const AESManager& cipher,
                 std::string failure);
    /// The same for a file in the clear.
    void Replace(std::string name, const std::function<std::string()>& document, std::string failure);
    /// Returns once every write handed over is done or has failed, and logs the failures.
    void Finish();
    /// Logs the failures of the writes done so far.
    void LogFailures();

private:
    struct Job
    {
        std::string name;
        std::string document;
        std::optional<AESManager> cipher;
        std::string failure;
    };

    void Hand(Job job, const std::function<std::string()>& document);

    void Work(const std::stop_token& stop);

    DataFolder& folder;
    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<Job> waiting;
    bool isWriting = false;
    std::vector<std::string> failures;
    /// Last, so that it is stopped, after its last write, before anything it uses goes.
    std::jthread writer;
};
}
