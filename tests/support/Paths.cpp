/*
 * Resolves paths below the source and program folders, and gives a test a temporary folder that
 * lasts as long as its object.
 */
#include "support/Paths.h"

#include <cstdlib>
#include <stdexcept>

namespace test
{
std::filesystem::path SourcePath(std::string_view relativePath)
{
    return std::filesystem::path(SOURCE_FOLDER) / relativePath;
}

std::filesystem::path ProgramPath(std::string_view name)
{
    return std::filesystem::path(PROGRAM_FOLDER) / name;
}

TemporaryFolder::TemporaryFolder()
{
    // mkdtemp replaces the X's in this string itself, so name holds the real path afterwards.
    std::string name = std::filesystem::temp_directory_path() / "tomewalker-XXXXXX";
    if (mkdtemp(name.data()) == nullptr)
        throw std::runtime_error("Cannot make a temporary folder.");
    path = name;
}

TemporaryFolder::~TemporaryFolder()
{
    // With this argument, remove_all reports a failure here instead of throwing from the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
}
