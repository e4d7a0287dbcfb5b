#pragma once

#include "engine/skeleton/Skeleton.h"
#include "engine/stage/Effect.h"

#include <map>

namespace engine
{
/// Loads skeletons and effects when they are first asked for, and keeps them. Both throw `ContentError`.
class Library
{
public:
    explicit Library(const Content& content) : content(content) {}

    const Skeleton& GetSkeleton(std::string_view name) { return Get(skeletons, name); }
    const Effect& GetEffect(std::string_view name) { return Get(effects, name); }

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
};
}
