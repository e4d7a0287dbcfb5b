/*
 * Keeps named files in one folder through POSIX calls and turns their failures into
 * `state::FileError`. Writing, flushing and renaming are separate steps: a caller who wants the
 * old content to survive a crash writes under another name, flushes that, renames it over the old
 * one and flushes the folder. A lock on the folder tells a second game that it is taken.
 */
#include "platform/files/DiskFolder.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <pwd.h>
#include <sys/file.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform
{
namespace fs = std::filesystem;

namespace
{
constexpr mode_t ownerOnly = 0600;

// The default for `error` is read where Fail is called, so call it before anything else can change
// errno.
[[noreturn]] void Fail(std::string_view action, const fs::path& path, int error = errno)
{
    throw state::FileError(
        fmt::format("Cannot {} {}: {}", action, path.string(), std::generic_category().message(error)));
}

/// Repeats a system call that a signal interrupted.
template <class Call>
auto Uninterrupted(const Call& call)
{
    auto result = call();
    while (result < 0 && errno == EINTR)
    {
        result = call();
    }
    return result;
}

FileDescriptor Open(const fs::path& path, int flags)
{
    // Without O_CLOEXEC a child program would inherit the descriptor of the folder, and with it
    // the lock. The mode matters only when O_CREAT makes a new file.
    FileDescriptor file(Uninterrupted([&] { return ::open(path.c_str(), flags | O_CLOEXEC, ownerOnly); }));
    if (!file.IsOpen())
    {
        Fail("open", path);
    }
    return file;
}

void Sync(const fs::path& path, int flags)
{
    // A fresh descriptor will do, because fsync flushes the file's data no matter which descriptor
    // wrote it.
    const FileDescriptor file = Open(path, flags);
    if (Uninterrupted([&] { return ::fsync(file.Get()); }) != 0)
    {
        Fail("flush", path);
    }
}

fs::path FromEnvironment(const char* variable)
{
    const char* value = std::getenv(variable);
    // An unset variable and an empty one both come out as an empty path.
    return value != nullptr ? value : "";
}

fs::path HomeFolder()
{
    if (fs::path home = FromEnvironment("HOME"); !home.empty())
    {
        return home;
    }
    // Without HOME, the user database decides, and failing that the current folder.
    const passwd* user = ::getpwuid(::getuid());
    return user != nullptr ? user->pw_dir : ".";
}
}

std::string DefaultDataFolder()
{
    // By the XDG convention a relative path counts as none.
    const fs::path dataHome = FromEnvironment("XDG_DATA_HOME");
    return (dataHome.is_absolute() ? dataHome : HomeFolder() / ".local" / "share") / "tomewalker";
}

bool DiskFolder::TryLock()
{
    try
    {
        Create();
        // The lock is on the folder itself, so there is no lock file to go stale or to be deleted from under it.
        lock = Open(path, O_RDONLY | O_DIRECTORY);
        // LOCK_NB makes the call return at once with EWOULDBLOCK instead of waiting for the other
        // holder.
        if (Uninterrupted([&] { return ::flock(lock.Get(), LOCK_EX | LOCK_NB); }) != 0)
        {
            if (errno == EWOULDBLOCK)
            {
                return false;
            }
            Fail("lock", path);
        }
    }
    catch (const state::FileError& error)
    {
        engine::LogError("{}", error.what());
    }
    return true;
}

bool DiskFolder::Exists(const std::string& name) const
{
    std::error_code error;
    const bool exists = fs::exists(PathOf(name), error);
    if (error)
    {
        Fail("look for", PathOf(name), error.value());
    }
    return exists;
}

std::optional<std::string> DiskFolder::Read(const std::string& name) const
{
    if (!Exists(name))
    {
        return std::nullopt;
    }
    const fs::path source = PathOf(name);
    const FileDescriptor file = Open(source, O_RDONLY);
    std::string bytes;
    std::array<char, 16384> chunk{};
    // A count of 0 is the end of the file. 40000 bytes can arrive as 16384, 16384 and 7232, but
    // shorter pieces are just as valid.
    while (const ssize_t count = Uninterrupted([&] { return ::read(file.Get(), chunk.data(), chunk.size()); }))
    {
        if (count < 0)
        {
            Fail("read", source);
        }
        bytes.append(chunk.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

void DiskFolder::Write(const std::string& name, std::string_view bytes)
{
    Create();
    const fs::path target = PathOf(name);
    // This empties an existing file at once, so a failure further down leaves it cut short.
    FileDescriptor file = Open(target, O_WRONLY | O_CREAT | O_TRUNC);
    while (!bytes.empty())
    {
        // The system may take fewer bytes than offered, so the loop goes on with the rest.
        const ssize_t count = Uninterrupted([&] { return ::write(file.Get(), bytes.data(), bytes.size()); });
        if (count < 0)
        {
            Fail("write", target);
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    if (!file.Close())
    {
        Fail("write", target);
    }
}

void DiskFolder::Flush(const std::string& name)
{
    Sync(PathOf(name), O_WRONLY);
}

void DiskFolder::Rename(const std::string& from, const std::string& to)
{
    const fs::path source = PathOf(from);
    const fs::path target = PathOf(to);
    if (std::rename(source.c_str(), target.c_str()) != 0)
    {
        Fail("rename", source);
    }
}

void DiskFolder::FlushFolder()
{
    // A rename is recorded in the folder, not in the file, and so needs a flush of its own. A
    // folder can only be opened for reading.
    Sync(path, O_RDONLY | O_DIRECTORY);
}

void DiskFolder::Remove(const std::string& name)
{
    const fs::path target = PathOf(name);
    // A file that is already gone counts as removed.
    if (::unlink(target.c_str()) != 0 && errno != ENOENT)
    {
        Fail("remove", target);
    }
}

void DiskFolder::Create() const
{
    std::error_code error;
    fs::create_directories(path, error);
    if (error)
    {
        Fail("create", path, error.value());
    }
}
}
