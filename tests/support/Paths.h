#pragma once

#include <filesystem>
#include <string_view>

namespace test
{
/// A file of the repository.
std::filesystem::path SourcePath(std::string_view relativePath);

/// A program of this build.
std::filesystem::path ProgramPath(std::string_view name);

/// An empty folder that is removed with everything in it.
class TemporaryFolder
{
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};
}
