/*
 * Runs the arena lobby: registering, showing the player's standing, uploading his fighter and
 * finding an opponent. The standing comes from the server and is kept as a copy, which is reused
 * until the cache timer marks it stale. Tickets gained and fights finished adjust that copy
 * directly, so the lobby can show them without a new fetch. The fighter's own numbers are gathered
 * afresh from the local stats each time they are sent or listed. An opponent that is found goes
 * out through an event, and the lobby hides.
 */
#include "online/arena/ArenaUI.h"

#include "engine/core/Log.h"
#include "engine/text/FormatNumber.h"
#include "engine/text/Markup.h"
#include "net/API.h"
#include "net/CurrentTime.h"
#include "online/LoadingCover.h"
#include "online/username/UsernameScreen.h"
#include "shell/Context.h"
#include "shell/widgets/Texts.h"
#include "world/hero/Gear.h"

namespace online
{
namespace
{
using shell::ButtonColor;

constexpr float uploadInterval = 60;
constexpr float firstUploadDelay = 10;
constexpr float cachePeriod = 60;

// Registration, the regular upload and the lobby's list of statistics all use this, so what the
// player reads is gathered the same way as what the server receives. The skin's flag is 1 only if
// a skin is equipped and set to be shown, and OpponentGear tests for exactly that value.
net::FighterBody GatherFighter(const state::StatsManager& stats)
{
    using enum state::ItemType;
    const auto& skin = stats.GetEquippedItem(Skin);
    return {.uid = stats.GetUID(),
            .meleeId = stats.GetEquippedItemId(Melee),
            .armorId = stats.GetEquippedItemId(Armor),
            .shieldId = stats.GetEquippedItemId(Shield),
            .helmetId = stats.GetEquippedItemId(Helmet),
            .bootId = stats.GetEquippedItemId(Boot),
            .skinId = stats.GetEquippedItemId(Skin),
            .skin_show = skin && skin->showSkin ? 1 : 0,
            .damage = stats.GetPvpDamage().value,
            .armor = stats.GetArmor().value,
            .health = stats.GetMaxHealth().value,
            .crit_chance = stats.GetCritChance(),
            .crit_damage = stats.GetCritDamageBonus(),
            .armor_pen = stats.GetArmorPen().value,
            .tier = stats.GetCharacterTierLevel()};
}

// Sizes both the lobby's rows and the array of lines that fills them. A new statistic needs this
// number raised as well, or the array's initializer will not compile.
constexpr std::size_t statisticCount = 6;

void ListStatistics(shell::Rows<shell::Label>& rows, const net::FighterBody& fighter)
{
    using engine::GetNumberFormat;
    const std::array<std::pair<const char*, std::string>, statisticCount> lines{{
        {"icons/damage", "Pvp damage: " + GetNumberFormat(fighter.damage)},
        {"icons/health", "Health: " + GetNumberFormat(fighter.health)},
        {"icons/armor", "Armor: " + GetNumberFormat(fighter.armor)},
        {"icons/crit-chance", "Crit chance: " + shell::PercentText(fighter.crit_chance)},
        {"icons/crit-damage", "Crit damage: " + shell::PercentText(fighter.crit_damage)},
        {"icons/armor-pen", "Armor pen: " + GetNumberFormat(fighter.armor_pen)},
    }};
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        rows[i].SetIcon(lines[i].first);
        rows[i].SetText(lines[i].second);
    }
}

// Upload results go to the log only. A failed upload is not repeated at once; a later one gathers
// and sends the current numbers again.
void LogUpload(int status, const std::string& /*reply*/)
{
    if (net::IsServerFailure(status))
        engine::LogInfo("Server Error");
    else if (net::IsRefusal(status))
        engine::LogInfo("Internal server error");
    else if (net::IsSuccess(status))
        engine::LogInfo("Data Sent Successfully!");
}
}

// The timer starts at 60 - 10 = 50, so the first upload is due about 10 seconds after construction
// and later ones about 60 seconds apart.
ArenaUI::ArenaUI(shell::Context& context, shell::Widget& building, UsernameScreen& usernameScreen, ArenaShop& arenaShop)
    : context(context), usernameScreen(usernameScreen), arenaShop(arenaShop), timer(uploadInterval - firstUploadDelay),
      arenaButton(building, "arenaButton", [this] { OpenArenaUIRequest(); }),
      background(context.root, "arenaLobby", context.sound), owner(context.loop)
{
    arenaEnterLockedObject.SetText(fmt::format("<sprite=0> Unlocks at level {}", requiredLevel));
    // The rows are there before the lobby is built, which builds them with it, a few a frame, rather than all at once
    // when the first standing arrives.
    statistics.Resize(statisticCount);
    // A new tier uploads at once and leaves the timer as it is, so the regular upload still comes
    // at its usual moment.
    owner.Listen(context.stats.onTierUpdated, [this] { UpdateArenaStats(); });
    owner.Listen(arenaShop.onNotificationChanged, [this](bool isActive) { notificationObject.Show(isActive); });
    // This period runs from construction, not from the last fetch: a standing fetched 50 seconds
    // into it goes stale 10 seconds later. An open lobby is not refreshed by this; the flag
    // matters at the next opening.
    owner.Every(cachePeriod, [this] { isUIdataChanged = true; });
    owner.On(engine::Phase::Update,
             [this](float frameTime)
             {
                 timer += frameTime;
                 if (timer <= uploadInterval)
                     return;
                 // Restarts even when the player has not entered the arena and UpdateArenaStats
                 // sends nothing.
                 timer = 0;
                 UpdateArenaStats();
             });
}

// A username comes first, as nothing is requested without one. After that, a player known to have
// entered gets the cached lobby while it is fresh, and otherwise the server is asked.
void ArenaUI::OpenArenaUIRequest()
{
    context.sound.PlayButtonSound();
    if (!context.stats.GetIsUsernameChosen())
    {
        usernameScreen.OpenUsernameChooseBackground();
    }
    else if (context.stats.GetIsEnteredArena() && !isUIdataChanged)
    {
        OpenArenaUI();
    }
    else
    {
        context.ui.OpenLoading(true);
        owner.Start(context.api.ArenaEnterUI(context.stats.GetUID(), std::bind_front(&ArenaUI::OnEnterReply, this)));
    }
}

void ArenaUI::OnEnterReply(int status, const std::string& reply)
{
    // A refusal leads to the page for registering. On any other failure neither page opens.
    if (AdoptStanding(status, reply))
        OpenArenaUI();
    else if (net::IsRefusal(status))
        OpenArenaLocked();
}

// Shared by entering and registering. A reply that cannot be used changes nothing, so an earlier
// standing stays in place. A good one marks the player as entered, replaces the whole standing,
// local adjustments included, and makes it fresh until the cache timer next fires.
bool ArenaUI::AdoptStanding(int status, const std::string& reply)
{
    auto standing = FinishLoading<net::ArenaUIOpenStats>(context.ui, status, reply);
    if (!standing)
        return false;
    context.stats.SetIsEnteredArenaToTrue();
    arenaUIOpenStats = std::move(standing);
    isUIdataChanged = false;
    return true;
}

void ArenaUI::OpenArenaUI()
{
    arenaEnterUI.Hide();
    arenaRealUI.Show();
    arenaShop.CheckNotifications();
    UpdateTexts();
    background.PopUp();
}

void ArenaUI::OpenArenaLocked()
{
    // A player exactly at the required level may register. InsertArenaUser makes the same
    // comparison before it sends anything.
    const bool isLocked = context.stats.GetLevel() < requiredLevel;
    arenaEnterLockedObject.Show(isLocked);
    registerButton.SetOffered(!isLocked, ButtonColor::Green);
    arenaEnterUI.Show();
    arenaRealUI.Hide();
    background.PopUp();
}

void ArenaUI::CloseArenaUI()
{
    background.Close();
}

void ArenaUI::UpdateTexts()
{
    // A change can be reported before any standing has been fetched, and then there is nothing to
    // show.
    if (!arenaUIOpenStats)
        return;
    const net::ArenaUIStats& standing = arenaUIOpenStats->openUi;
    // The figure, name and statistics come from the local stats, so they show equipment changes at
    // once. Points, wins, losses, tickets and season come from the server's standing.
    hero.SetFigure(world::heroSkeleton, world::Gear::OfPlayer(context.stats).Skins());
    usernameText.SetText(engine::PlainText(context.stats.GetUsername()));
    scoreText.SetText(shell::CountText(standing.total_points));
    winsText.SetText(fmt::format("Wins: {}", standing.total_wins));
    lossesText.SetText(fmt::format("Losses: {}", standing.total_losses));
    ticketsText.SetText(fmt::format("Tickets: {}", GetTickets()));
    seasonText.SetText(fmt::format("Season: {}", standing.season));
    ListStatistics(statistics, GatherFighter(context.stats));
    findOpponentButton.SetOffered(GetTickets() > 0, ButtonColor::Green);
}

void ArenaUI::InsertArenaUser()
{
    if (context.stats.GetLevel() < requiredLevel)
        return;
    context.ui.OpenLoading(true);
    owner.Start(context.api.ArenaInsertUser(GatherFighter(context.stats),
                                            [this](int status, const std::string& reply)
                                            {
                                                if (!AdoptStanding(status, reply))
                                                    return;
                                                // The refill comes before the lobby opens, because
                                                // opening checks the notification dots, which depend
                                                // on the count of ads left.
                                                arenaShop.RefillAds();
                                                OpenArenaUI();
                                            }));
}

void ArenaUI::UpdateArenaStats()
{
    if (context.stats.GetIsEnteredArena())
        owner.Start(context.api.ArenaUpdateUserStats(GatherFighter(context.stats), LogUpload));
}

void ArenaUI::FindOpponent()
{
    // Sets the flag and reads its old value in one step. A second tap before the reply therefore
    // returns here instead of sending another search.
    if (std::exchange(isSearching, true))
        return;
    context.sound.PlayButtonSound();
    context.ui.OpenLoading(true);
    owner.Start(
        context.api.ArenaFindOpponent(context.stats.GetUID(), std::bind_front(&ArenaUI::OnOpponentReply, this)));
}

void ArenaUI::OnOpponentReply(int status, const std::string& reply)
{
    // Cleared for every outcome, failures included; otherwise the button would ignore taps from
    // then on.
    isSearching = false;
    if (const auto opponent = FinishLoading<net::ArenaStats>(context.ui, status, reply))
    {
        background.Hide();
        onOpponentFound.Raise(*opponent);
        // The list of past fights is now out of date, so the next look at it fetches it again.
        history.MakeStale();
    }
    else if (net::IsRefusal(status))
    {
        // The server's own explanation is shown if it can be read, and the general connection text
        // if not.
        const auto refusal = net::ReadReply<net::ResponseData>(reply);
        context.ui.OpenPopUp(refusal ? engine::PlainText(refusal->message) : shell::cannotConnectText);
    }
}

void ArenaUI::IncreaseTicketsByAmount(int amount)
{
    // Tickets gained before the first fetch arrive with it.
    if (!arenaUIOpenStats)
        return;
    // The sum stops at the limit of the type instead of overflowing. Redrawing afterwards also
    // updates the search button: going from 0 tickets to 1 makes it available.
    arenaUIOpenStats->arenaInfoStats.tickets = engine::SaturatingAdd(GetTickets(), amount);
    UpdateTexts();
}

// Applies the result to the local copy only, and the next standing fetched replaces it. Nothing is
// redrawn here; the new numbers appear when the lobby is next opened or its texts are updated.
void ArenaUI::CountFight(bool isWinner)
{
    if (!arenaUIOpenStats)
        return;
    net::ArenaUIStats& standing = arenaUIOpenStats->openUi;
    // A win adds as many trophies as a loss takes away.
    standing.total_points = engine::SaturatingAdd(GetTrophies(), isWinner ? trophiesPerFight : -trophiesPerFight);
    // A reference, so that the addition below changes the chosen counter in the standing itself.
    int& tally = isWinner ? standing.total_wins : standing.total_losses;
    tally = engine::SaturatingAdd(tally, 1);
}
}
