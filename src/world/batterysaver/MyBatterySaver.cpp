/*
 * Runs the game at a lower frame rate with the stage hidden and reports on an overlay what is
 * gained meanwhile. The auto farm's button starts a session, which clears the tallies and starts a
 * routine that refreshes the time; the slider ends it. In between, events from kills, stones,
 * levels and map bonuses bring the tallies and texts up to date. Whether a session runs is read
 * from the overlay's visibility, so no separate flag has to be kept in step.
 */
#include "world/batterysaver/MyBatterySaver.h"

#include "engine/core/Log.h"
#include "engine/stage/Stage.h"
#include "engine/text/FormatNumber.h"
#include "net/CurrentTime.h"
#include "shell/Device.h"
#include "world/enemies/KillRewards.h"
#include "world/hero/PlayerAutoFarm.h"
#include "world/maps/MapBonusSpawner.h"

namespace world
{
using engine::FormatFixed;

namespace
{
constexpr int normalFrameRate = 60;
constexpr int savingFrameRate = 20;
constexpr std::array characterIcons{"hero/head", "gear/skin-1", "gear/skin-2", "gear/skin-3", "gear/skin-4"};
}

MyBatterySaver::MyBatterySaver(shell::Context& context, shell::Device& device, shell::Panel& overlay,
                               PlayerAutoFarm& playerAutoFarm, KillRewards& killRewards,
                               MapBonusSpawner& mapBonusSpawner)
    : context(context), device(device), playerAutoFarm(playerAutoFarm), batterySaverBackground(overlay)
{
    device.SetTargetFrameRate(normalFrameRate);
    device.KeepScreenAwake();
    playerAutoFarm.batterySaverButton.OnTap([this] { StartBatterySaver(); });
    owner.Listen(slider.SliderMoved, [this] { StopBatterySaver(); });
    owner.Listen(killRewards.onEnemySlayed, [this](double coins, double exp) { OnEnemySlayed(coins, exp); });
    owner.Listen(killRewards.onStoneDropped, [this](state::Stone stone) { UpdateStoneCount(stone); });
    owner.Listen(context.stats.onLevelUpRequest, [this](int amount, bool) { OnLevelUp(amount); });
    owner.Listen(mapBonusSpawner.onMapBonusCollected, [this] { UpdateAllTexts(); });
}

void MyBatterySaver::StartBatterySaver()
{
    // Comes first: it stops the routines of an earlier session, which would also end a
    // CountSeconds started before it, and it shows the overlay, without which that routine's loop
    // would end at once.
    SetActive(true);
    tallies = {};
    autoFarmStartedTime = context.clock.GetCurrentTime();
    UpdateAllTexts();
    UpdateTimerText();
    owner.Start(CountSeconds());
    characterIcon.SetIcon(characterIcons.at(context.random.Range(0, static_cast<int>(characterIcons.size()))));
    playerAutoFarm.CloseAutoFarmUIOnBatterySaver();
}

void MyBatterySaver::StopBatterySaver()
{
    engine::LogInfo("invoked");
    if (GetIsActive())
        SetActive(false);
}

void MyBatterySaver::SetActive(bool isActive)
{
    owner.StopAll();
    batterySaverBackground.Show(isActive);
    context.stage.isShown = !isActive;
    device.SetTargetFrameRate(isActive ? savingFrameRate : normalFrameRate);
}

void MyBatterySaver::OnEnemySlayed(double coinCount, double expCount)
{
    if (!GetIsActive())
        return;
    tallies.totalEnemiesSlayed = engine::SaturatingAdd(tallies.totalEnemiesSlayed, 1);
    tallies.totalCoinsEarned += coinCount;
    tallies.totalExpEarned += expCount;
    UpdateAllTexts();
}

void MyBatterySaver::UpdateStoneCount(state::Stone stone)
{
    if (!GetIsActive())
        return;
    // Any stone other than GearNut and SoulPiece falls into the enhancement count.
    ++(stone == state::Stone::GearNut     ? tallies.buildingStoneDropped
       : stone == state::Stone::SoulPiece ? tallies.soulStoneDropped
                                          : tallies.enhancementStoneDropped);
    UpdateAllTexts();
}

void MyBatterySaver::OnLevelUp(int amount)
{
    // Levels are added even while the overlay is hidden; StartBatterySaver clears the tallies
    // before a session shows them.
    tallies.levelsEarned = engine::SaturatingAdd(tallies.levelsEarned, amount);
    UpdateAllTexts();
}

void MyBatterySaver::UpdateAllTexts()
{
    totalEnemiesSlayedText.SetText(engine::FormatGrouped(tallies.totalEnemiesSlayed));
    totalCoinsEarnedText.SetText(engine::GetNumberFormat(tallies.totalCoinsEarned));
    totalExpEarnedText.SetText(engine::GetNumberFormat(tallies.totalExpEarned));
    buildingStoneDropText.SetText(FormatFixed(tallies.buildingStoneDropped));
    soulStoneDropText.SetText(FormatFixed(tallies.soulStoneDropped));
    enhancementStoneDropText.SetText(FormatFixed(tallies.enhancementStoneDropped));
    levelsEarnedText.SetText("+" + FormatFixed(tallies.levelsEarned) + " Level");
    // The bonus in force now, read from the stats, not a gain since the session began.
    mapBonusText.SetText("%" + FormatFixed(context.stats.GetMapBonuses(state::MapBonus::Damage)));
}

void MyBatterySaver::UpdateTimerText()
{
    autoFarmActiveText.SetText("<sprite=0>Auto farm is active for " +
                               context.clock.GetTimeDiffStringForAutoFarmBatterySaver(autoFarmStartedTime));
    // The level is a fraction of one, so 0.5 is shown as %50.
    batteryStatusText.SetText("<sprite=0>%" + FormatFixed(device.BatteryLevel() * 100));
}

engine::Routine MyBatterySaver::CountSeconds()
{
    // The text is worked out from the start time, not from the number of passes, so slow frames
    // add up to no error. The first pass comes after a second, which is why StartBatterySaver
    // writes the timer once itself.
    while (GetIsActive())
    {
        co_await engine::Seconds{1};
        UpdateTimerText();
    }
}
}
