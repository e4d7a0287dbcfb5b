/*
 * Serves the game's files straight from a Qt resource pack linked into the program. Callers use
 * paths relative to the content folder; the root is added on the way in and removed from listings,
 * so a listed path can be passed to `Find`.
 */
#include "platform/ResourceContent.h"

#include <QDirIterator>
#include <QResource>

#include <algorithm>

// Defined by content/CMakeLists.txt. The pack is not compressed, so files can be read in place.
extern "C" const unsigned char tomewalkerContent[];

namespace platform
{
namespace
{
constexpr QLatin1StringView root(":/content/");

QString ResourcePath(std::string_view path)
{
    return root + QString::fromUtf8(path.data(), std::ssize(path));
}
}

ResourceContent::ResourceContent()
{
    // A static local is initialised once, so further objects do not register the pack again.
    [[maybe_unused]] static const bool isRegistered = QResource::registerResource(tomewalkerContent);
}

std::optional<std::string_view> ResourceContent::Find(std::string_view path) const
{
    const QResource resource(ResourcePath(path));
    if (resource.data() == nullptr)
        return std::nullopt;
    // The view points into the pack itself, so nothing is copied or has to be freed.
    return std::string_view(reinterpret_cast<const char*>(resource.data()), resource.size());
}

std::vector<std::string> ResourceContent::List(std::string_view folder) const
{
    std::vector<std::string> paths;
    // ":/content/pets/a.png" is listed as "pets/a.png".
    for (QDirIterator files(ResourcePath(folder), QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        paths.push_back(files.next().mid(root.size()).toStdString());
    // The iterator promises no order, so sorting makes the result repeatable.
    std::ranges::sort(paths);
    return paths;
}
}
