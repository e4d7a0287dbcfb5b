#pragma once

#include "engine/json/Record.h"

#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace state
{
/// A container that the document may hold as null. To the game an absent one is simply empty, so it is used as the
/// plain container that it derives from; it only remembers the difference in order to write it back.
template <class Container>
class Nullable : public Container
{
public:
    Nullable() = default;
    Nullable(Container contents) : Container(std::move(contents)), isSet(true) {}

    template <class Sequence = Container>
    Nullable(std::initializer_list<typename Sequence::value_type> contents) : Container(contents), isSet(true)
    {
    }

    Nullable(const char* text)
        requires std::is_same_v<Container, std::string>
        : Container(text), isSet(true)
    {
    }

    bool IsAbsent() const { return !isSet && this->empty(); }

private:
    bool isSet = false;
};

using Text = Nullable<std::string>;

template <class T>
using List = Nullable<std::vector<T>>;

/// Keyed by text, so that a key from a later release survives being saved by this one.
template <class T>
using Dictionary = Nullable<engine::Dictionary<std::string, T>>;
}
