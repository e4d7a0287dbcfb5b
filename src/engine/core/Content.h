#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
/// Content that cannot be used. The message names the file and the field.
class ContentError : public std::runtime_error
{
public:
    ContentError(std::string_view file, std::string_view problem)
        : std::runtime_error(std::string(file) + ": " + std::string(problem))
    {
    }
};

/// The files that ship with the game, named by their paths below `content/`.
class Content
{
public:
    virtual ~Content() = default;

    /// The file's bytes, which stay valid as long as this object.
    virtual std::optional<std::string_view> Find(std::string_view path) const = 0;

    /// The paths of all files below a folder, sorted.
    virtual std::vector<std::string> List(std::string_view folder) const = 0;

    std::string_view Read(std::string_view path) const
    {
        if (const auto bytes = Find(path))
            return *bytes;
        throw ContentError(path, "there is no such file");
    }
};
}
