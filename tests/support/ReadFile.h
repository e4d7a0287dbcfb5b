/*
 * Reads a whole file as unchanged bytes; one that cannot be opened gives an empty string.
 */
#pragma once

#include "support/Paths.h"

#include <fstream>
#include <iterator>
#include <string>

namespace test
{
inline std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}
}
