#pragma once

#include "platform/files/FileDescriptor.h"
#include "state/save/DataFolder.h"

#include <string>

namespace platform
{
/// `$XDG_DATA_HOME/tomewalker`, or `~/.local/share/tomewalker` without that variable.
std::string DefaultDataFolder();

/// The data folder on the real disk. It is created when it is first locked or written to.
class DiskFolder final : public state::DataFolder
{
public:
    explicit DiskFolder(std::string folder) : path(std::move(folder)) {}

    /// Claims the folder for as long as this object lives; the system lets go of it if the process dies. False only
    /// when another game holds it: a disk that cannot lock at all is logged, and does not keep the player out.
    bool TryLock();

    bool Exists(const std::string& name) const override;
    std::optional<std::string> Read(const std::string& name) const override;
    void Write(const std::string& name, std::string_view bytes) override;
    void Flush(const std::string& name) override;
    void Rename(const std::string& from, const std::string& to) override;
    void FlushFolder() override;
    void Remove(const std::string& name) override;

private:
    void Create() const;
    std::string PathOf(const std::string& name) const { return path + "/" + name; }

    std::string path;
    FileDescriptor lock{-1};
};
}
