#pragma once

#include "engine/core/Owner.h"
#include "shell/analytics/AnalyticStats.h"
#include "state/Ports.h"
#include "state/save/FileWriter.h"

#include <optional>

namespace net
{
class API;
}

namespace state
{
class AESManager;
class StatsManager;
}

namespace shell
{
/// Counts what the player does and reports it to the game server every five minutes. An accepted upload takes what it
/// carried off the record, so the record and its encrypted file hold only what the server has not got yet.
///
/// Coins, gems, merges and play time count by themselves. Whoever owns it calls `SaveLocally` when the game loses the
/// focus or quits.
class AnalyticsManager
{
public:
    /// Loads the chosen server's file and counts the start of the game.
    AnalyticsManager(engine::Loop& loop, state::StatsManager& stats, const net::API& api, state::DataFolder& folder,
                     const state::AESManager& cipher, const state::ServerChoice& server);

    void Aggregate(Counter counter, double amount = 1) { analyticStats.Add(counter, amount); }

    /// Adds the time of every frame in which `isOn` holds.
    void CountTimeWhile(Counter counter, std::function<bool()> isOn);

    const AnalyticStats& GetAnalyticStats() const { return analyticStats; }

    /// Writes on a thread of its own. A failure is logged and leaves the old file as it was.
    void SaveLocally();
    /// Returns once the saves handed over are on the disk, or have failed and been logged.
    void FinishSaving() { writer.Finish(); }

    std::string GetSavePath() const { return GetSavePathString(server.GetServerType()); }
    static std::string GetSavePathString(state::MyServerType serverType);

private:
    static constexpr float sendTimer = 300;
    static constexpr float firstUploadSeconds = 10;
    static constexpr float localSaveSeconds = 60;

    void CheckSave();
    std::optional<AnalyticStats> GetSaveLocally() const;
    void ListenToHub();
    void Update(float frameTime);
    void SendDataAndReset();
    void OnUpdatedCallback(int responseCode);

    state::StatsManager& stats;
    const net::API& api;
    state::DataFolder& folder;
    const state::AESManager& cipher;
    const state::ServerChoice& server;
    AnalyticStats analyticStats;
    /// What the upload under way carries.
    std::optional<AnalyticStats> inFlight;
    float timer = sendTimer - firstUploadSeconds;
    state::FileWriter writer{folder};
    engine::Owner owner;
};
}
