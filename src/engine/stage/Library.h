#pragma once

#include "engine/skeleton/Skeleton.h"
#include "engine/stage/Effect.h"
#include "engine/stage/Landscape.h"

#include <map>

namespace engine
{
/// Loads skeletons, effects and landscapes when they are first asked for, and keeps them. All throw `ContentError`.
class Library
{
public:
    explicit Library(const Content& content) : content(content) {}

    const Skeleton& GetSkeleton(std::string_view name) { return Get(skeletons, name); }
    const Effect& GetEffect(std::string_view name) { return Get(effects, name); }
    /// A landscape in one of its moods. A map's picture shows one whenever it comes into view.
    const Landscape& GetLandscape(std::string_view name, std::string_view mood)
    {
        auto key = std::pair(std::string(name), std::string(mood));
        const auto found = landscapes.find(key);
        return (found != landscapes.end()
                    ? found
                    : landscapes.emplace(std::move(key), Landscape::Load(content, name, mood)).first)
            ->second;
    }

    const Content& content;

private:
    template <class T>
    using Shelf = std::map<std::string, T, std::less<>>;

    template <class T>
    const T& Get(Shelf<T>& shelf, std::string_view name)
    {
        const auto found = shelf.find(name);
        return (found != shelf.end() ? found : shelf.emplace(name, T::Load(content, name)).first)->second;
    }

    Shelf<Skeleton> skeletons;
    Shelf<Effect> effects;
    std::map<std::pair<std::string, std::string>, Landscape> landscapes;
};
}
