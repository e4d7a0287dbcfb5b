#pragma once

#include "state/save/DataFolder.h"

#include <map>
#include <mutex>

namespace tools
{
/// A data folder in memory. The game writes to it from threads of its own, so a test that looks at the files waits for
/// the game's writes first.
class MemoryFolder : public state::DataFolder
{
public:
    bool Exists(const std::string& name) const override
    {
        const std::lock_guard lock(mutex);
        return files.contains(name);
    }

    std::optional<std::string> Read(const std::string& name) const override
    {
        const std::lock_guard lock(mutex);
        const auto file = files.find(name);
        return file != files.end() ? std::optional(file->second) : std::nullopt;
    }

    void Write(const std::string& name, std::string_view bytes) override
    {
        const std::lock_guard lock(mutex);
        files[name] = bytes;
    }

    void Flush(const std::string& /*name*/) override {}

    void Rename(const std::string& from, const std::string& to) override
    {
        const std::lock_guard lock(mutex);
        auto file = files.extract(from);
        if (file.empty())
            throw state::FileError("Cannot rename " + from);
        files[to] = std::move(file.mapped());
    }

    void FlushFolder() override {}

    void Remove(const std::string& name) override
    {
        const std::lock_guard lock(mutex);
        files.erase(name);
    }

    /// Every file, by name.
    std::map<std::string, std::string> Files() const
    {
        const std::lock_guard lock(mutex);
        return files;
    }

private:
    mutable std::mutex mutex;
    std::map<std::string, std::string> files;
};
}
