#pragma once

#include "state/save/DataFolder.h"

#include <map>

namespace tools
{
struct MemoryFolder : state::DataFolder
{
    bool Exists(const std::string& name) const override { return files.contains(name); }

    std::optional<std::string> Read(const std::string& name) const override
    {
        return Exists(name) ? std::optional(files.at(name)) : std::nullopt;
    }

    void Write(const std::string& name, std::string_view bytes) override { files[name] = bytes; }
    void Flush(const std::string& /*name*/) override {}

    void Rename(const std::string& from, const std::string& to) override
    {
        if (!Exists(from))
            throw state::FileError("Cannot rename " + from);
        files[to] = files.extract(from).mapped();
    }

    void FlushFolder() override {}
    void Remove(const std::string& name) override { files.erase(name); }

    std::map<std::string, std::string> files;
};
}
