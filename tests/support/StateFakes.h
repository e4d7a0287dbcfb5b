/*
 * Stands in for the clock and the server that the state code asks, so that a test sets the time
 * and looks through the uploads itself. The hub fixture joins the fake clock to a random source
 * with a fixed seed.
 */
#pragma once

#include "headless/MemoryFolder.h"
#include "state/Ports.h"
#include "state/hub/StatsManager.h"
#include "state/record/Catalogue.h"

#include <map>
#include <string>
#include <vector>

namespace test
{
inline engine::DateTime Date(std::string_view text)
{
    return engine::DateTime::Parse(text).value();
}

struct FakeClock : state::ServerClock
{
    engine::DateTime GetCurrentTime() const override { return now; }

    engine::DateTime now = Date("2026-03-14T12:00:00Z");
};

/// Keeps the cloud saves that it is sent, unanswered.
struct FakeServer : state::ServerChoice, state::CloudSave
{
    struct Upload
    {
        std::string uid;
        std::string jsonData;
        Callback answer;
    };

    state::MyServerType GetServerType() const override { return type; }

    void UpdateGameState(const std::string& uid, const std::string& jsonData, Callback callback) override
    {
        // The callback is stored uncalled, so a test decides when, and with what result, the
        // upload ends.
        uploads.push_back({uid, jsonData, std::move(callback)});
    }

    state::MyServerType type = state::MyServerType::serverlocal;
    std::vector<Upload> uploads;
};

/// A hub that holds a new player's record.
struct HubFixture
{
    FakeClock clock;
    engine::Random random{1};
    // Takes the clock and the random source by name, so both stay declared above it.
    state::StatsManager hub{clock, random};
    state::Stats& stats = hub.GetStats();
};

/// An item of the catalogue as the player would own it.
inline state::Item OwnedItem(state::ItemType type, int itemId, int level = 1, int uid = 0)
{
    // Ids count from 1: id 3 is read at index 2, and at() throws for an id without an entry.
    state::Item item = state::BaseItems(type).at(itemId - 1);
    item.itemLevel = level;
    item.uid = uid;
    return item;
}

using MemoryFolder = tools::MemoryFolder;
}
