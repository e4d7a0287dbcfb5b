#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace state
{
class FileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// The port to the folder that holds the game's files, which are named without a path. Every operation throws
/// `FileError` when it fails. Several threads may use one folder at once, each for files of its own.
class DataFolder
{
public:
    virtual ~DataFolder() = default;

    virtual bool Exists(const std::string& name) const = 0;
    /// The file's bytes, or nothing when it does not exist.
    virtual std::optional<std::string> Read(const std::string& name) const = 0;
    /// Creates or empties the file and writes to it. If this is cut short, any part of the bytes may be left.
    virtual void Write(const std::string& name, std::string_view bytes) = 0;
    /// Returns once the file's bytes are on the disk.
    virtual void Flush(const std::string& name) = 0;
    /// Replaces `to` in one step.
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    /// Returns once the folder's list of names is on the disk.
    virtual void FlushFolder() = 0;
    /// A file that does not exist is no failure.
    virtual void Remove(const std::string& name) = 0;
};

/// Replaces a file so that, whenever the process or the power dies, it holds either all of the old bytes or all of the
/// new ones. Throws `FileError`.
void ReplaceFile(DataFolder& folder, const std::string& name, std::string_view bytes);
}
