#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

/// Makes a struct a record: lists the members that are its JSON keys, in the order in which they are written. Reading
/// and writing (engine/json/Json.h) both come from this list, and a header that uses it pays for no JSON library.
#define RECORD_MEMBERS(...)                                                                                            \
    template <class Visitor>                                                                                           \
    void VisitMembers(Visitor&& visit)                                                                                 \
    {                                                                                                                  \
        visit(#__VA_ARGS__, __VA_ARGS__);                                                                              \
    }                                                                                                                  \
    template <class Visitor>                                                                                           \
    void VisitMembers(Visitor&& visit) const                                                                           \
    {                                                                                                                  \
        visit(#__VA_ARGS__, __VA_ARGS__);                                                                              \
    }                                                                                                                  \
    using IsRecord = void

namespace engine
{
/// A small map that keeps its entries in the order in which they were added, as a JSON object does.
template <class Key, class Value>
class Dictionary
{
public:
    using Entry = std::pair<Key, Value>;

    Dictionary() = default;
    Dictionary(std::initializer_list<Entry> entries) : entries(entries) {}

    template <class Like>
    const Value* Find(const Like& key) const
    {
        for (const Entry& entry : entries)
            if (entry.first == key)
                return &entry.second;
        return nullptr;
    }

    Value& operator[](const Key& key)
    {
        for (Entry& entry : entries)
            if (entry.first == key)
                return entry.second;
        return entries.emplace_back(key, Value{}).second;
    }

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

    friend bool operator==(const Dictionary&, const Dictionary&) = default;

private:
    std::vector<Entry> entries;
};
}
