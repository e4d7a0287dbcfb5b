#pragma once

#include "engine/core/Log.h"
#include "headless/HeadlessGame.h"
#include "headless/MemoryFolder.h"
#include "pacing/Bot.h"
#include "shell/sound/SilentAudio.h"

namespace pacing
{
/// A game without a window, sound, disk or server.
struct OfflineGame
{
    OfflineGame(const engine::Content& content, std::uint64_t seed, const tools::HeadlessGame::Prepare& prepare)
        : game(folder, audio, network, prepare, seed, &content)
    {
    }

    tools::MemoryFolder folder;
    shell::SilentAudio audio;
    tools::NoNetwork network;
    tools::HeadlessGame game;
};

/// The bot's way through a new game. It keeps the log of its thread to itself.
class Playthrough
{
public:
    Playthrough(const engine::Content& content, std::uint64_t seed);

    /// Plays until the last boss is slain or the time is up.
    Journal Play(double seconds);

    engine::LogCapture log;
    OfflineGame offline;
    Journal journal;

private:
    void NoteNewMap();
    /// Tried on a copy of the hero, who is given every potion and put before the boss with his skills ready.
    bool BeatsBoss(int map) const;

    const engine::Content& content;
    Bot bot{offline.game, journal};
};
}
