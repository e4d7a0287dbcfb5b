#pragma once

#include "engine/core/Owner.h"
#include "state/Ports.h"
#include "state/hub/StatsManager.h"
#include "state/record/UnreadableRecord.h"
#include "state/save/AESManager.h"
#include "state/save/DataFolder.h"
#include "state/save/FileWriter.h"

#include <optional>
#include <string>

namespace state
{
/// Keeps the live record safe: in the chosen server's local file every minute, and on that server every five.
/// It does nothing until saving is switched on. Whoever owns it calls `SaveLocally` when the game loses the focus or
/// quits.
class SaveGame
{
public:
    SaveGame(engine::Loop& loop, StatsManager& hub, DataFolder& folder, const AESManager& cipher,
             const ServerChoice& server, CloudSave& cloud);

    /// On once a record is adopted.
    void SetCanSave(bool isOn) { canSave = isOn; }
    bool CanSave() const { return canSave; }
    /// On once the offline hunt has measured the time away; a save before that must not move its stamp.
    void SetCanOfflineFarmSave(bool isOn) { canSaveOfflineFarm = isOn; }
    bool CanSaveOfflineFarm() const { return canSaveOfflineFarm; }

    /// Writes on a thread of its own. A failure is logged and leaves the old file as it was.
    void SaveLocally();
    /// Returns once the saves handed over are on the disk, or have failed and been logged.
    void FinishSaving() { writer.Finish(); }
    void SaveToCloud();

    /// The record as it was stored, or nothing when there is no file. Throws `UnreadableRecord`, and leaves the file
    /// alone, when it cannot be read or the hub would not adopt what it holds.
    std::optional<Stats> GetSaveLocally();

    /// Moves the file to a name that no save overwrites, and returns that name. Throws `FileError`.
    std::string SetAsideUnreadableSave() { return SetAside("unreadable"); }
    /// The same for a file, if there is one, whose place a new game is about to take.
    std::optional<std::string> SetAsideReplacedSave();

    std::string GetSavePath() const { return GetSavePathString(server.GetServerType()); }
    static std::string GetSavePathString(MyServerType serverType);
    static void OnUpdatedCallback(int responseCode, const std::string& response);

private:
    static constexpr float cloudSaveSeconds = 300;
    static constexpr float firstCloudSaveSeconds = 20;
    static constexpr float localSaveSeconds = 60;

    void Update(float frameTime);
    std::string StampedDocument();
    std::string SetAside(std::string_view reason);

    StatsManager& hub;
    DataFolder& folder;
    AESManager cipher;
    const ServerChoice& server;
    CloudSave& cloud;
    float saveGameTimer = cloudSaveSeconds - firstCloudSaveSeconds;
    float saveGameLocallyTimer = 0;
    bool canSave = false;
    bool canSaveOfflineFarm = false;
    FileWriter writer{folder};
    engine::Owner owner;
};
}
