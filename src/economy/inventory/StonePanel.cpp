/*
 * Shows how many of each stone the player owns and what can be done with the chosen one. A tap on
 * a counter leads to UpdateStoneChoose, which fills the panel and gives its button the action that
 * suits the stone: open a chest, ask for cave chests, or sell. The actions check the count in the
 * stats again and end by choosing the same stone anew, so that the texts and buttons follow what
 * is left.
 */
#include "economy/inventory/StonePanel.h"

#include "economy/inventory/ChestOpen.h"
#include "economy/inventory/Stones.h"
#include "shell/Context.h"
#include "shell/widgets/Texts.h"
#include "state/items/ItemIcons.h"

namespace economy
{
namespace
{
using shell::ButtonColor;
using state::Stone;

// Relies on the chest tiers standing next to each other in the enum. CaveChest is not among them
// and has a branch of its own.
bool IsItemChest(Stone stone)
{
    return stone >= Stone::Tier1Chest && stone <= Stone::Tier3Chest;
}

}

StonePanel::StonePanel(const shell::Context& context, shell::Widget& parent, ChestOpen& chestOpen)
    : context(context), chestOpen(chestOpen), cells(parent, "stoneSlots"), background(parent, "stonePanel"),
      confirmation(parent, "stoneSale", context.sound), owner(context.loop)
{
    cells.Resize(state::allStones.size());
    for (const Stone stone : state::allStones)
    {
        cells[Index(stone)].SetIcon(GetStoneIcon(stone));
        cells[Index(stone)].OnTap([this, stone] { UpdateStoneChoose(stone); });
    }
    priceText.SetIcon("icons/gem");
    Reset(false);
    // Fills in the counts once by hand; later changes come through the event.
    UpdateStoneInventory();
    owner.Listen(context.stats.onStoneUpdated, [this] { UpdateStoneInventory(); });
}

void StonePanel::Reset(bool isShown)
{
    background.Show(isShown);
    picture.SetIcon("");
    nameText.SetText("Choose an Item");
    descriptionText.SetText("");
    priceText.SetText("");
    useButton.Hide();
    useAllButton.Hide();
    for (int i = 0; i < cells.Count(); ++i)
        cells[i].SetSelected(false);
}

void StonePanel::UpdateStoneInventory()
{
    for (const Stone stone : state::allStones)
        cells[Index(stone)].SetText("x" + std::to_string(context.stats.GetStone(stone)));
}

void StonePanel::UpdateStoneChoose(Stone stone)
{
    // Listeners clear the whole screen on this event, this panel included, so it has to come
    // before anything is filled in.
    onChoosing.Raise();
    Reset(true);
    context.sound.PlayButtonSound();
    cells[Index(stone)].SetSelected(true);
    const auto [name, description] = GetStoneNameandDescription(stone);
    picture.SetIcon(GetStoneIcon(stone));
    nameText.SetText(std::string(name));
    descriptionText.SetText(std::string(description));

    if (IsItemChest(stone))
    {
        Offer(stone, "Open X1", ButtonColor::Green, [this, stone] { OpenChest(stone); });
    }
    else if (stone == Stone::CaveChest)
    {
        OfferRunChests();
    }
    else
    {
        Offer(stone, "Sell X1", ButtonColor::Purple, [this, stone] { OpenStoneSellSure(stone); });
        // Reset has emptied the price, so the chest branches show none.
        priceText.SetText(shell::CountText(stoneSellGemPrice));
    }
}

void StonePanel::Offer(Stone stone, const char* text, ButtonColor color, shell::Button::Action action)
{
    const bool isOwned = context.stats.GetStone(stone) >= 1;
    useButton.Show();
    useButton.SetText(text);
    useButton.SetOffered(isOwned, color);
    // With none owned the button stays visible but gets no action.
    useButton.OnTap(isOwned ? std::move(action) : nullptr);
}

void StonePanel::OfferRunChests()
{
    Offer(Stone::CaveChest, "Open X1", ButtonColor::Green, [this] { OpenInfiniteRunChest(1); });
    // The count is fixed in the button's text and action here, and cut to what is owned when the
    // button is pressed.
    const int count = context.stats.GetStone(Stone::CaveChest);
    useAllButton.Show(count >= 1);
    useAllButton.SetText("Open X" + std::to_string(count));
    useAllButton.OnTap([this, count] { OpenInfiniteRunChest(count); });
}

void StonePanel::OpenStoneSellSure(Stone stone)
{
    context.sound.PlayButtonSound();
    confirmation.Open({.name = std::string(GetStoneNameandDescription(stone).name),
                       .icon = GetStoneIcon(stone),
                       .priceText = shell::CountText(stoneSellGemPrice),
                       .currencyIcon = "icons/gem"},
                      [this, stone] { SellaStone(stone); });
}

void StonePanel::SellaStone(Stone stone)
{
    // The confirmation may have stood open while the count changed, so it is read again before
    // stone and gem change hands.
    if (context.stats.GetStone(stone) >= 1)
    {
        context.stats.AddPotionStone(stone, -1);
        context.stats.SetGem(stoneSellGemPrice);
        context.sound.PlayButtonSound();
        context.sound.PlayItemBuySound();
    }
    UpdateStoneChoose(stone);
}

void StonePanel::OpenChest(Stone chest)
{
    if (context.stats.GetStone(chest) >= 1)
    {
        // With a full inventory the chest is not spent, though ChestOpen is still called.
        if (!chestOpen.isInventoryFull())
            context.stats.AddPotionStone(chest, -1);
        // Turns the enum value into a tier that starts at 1: Tier1Chest gives 0 + 1 = 1,
        // Tier3Chest gives 2 + 1 = 3.
        chestOpen.OpenChest(static_cast<int>(chest) - static_cast<int>(Stone::Tier1Chest) + 1);
    }
    UpdateStoneChoose(chest);
}

void StonePanel::OpenInfiniteRunChest(int amount)
{
    // A button drawn as "Open X5" with 3 chests left asks for 3; with none left no request is
    // raised.
    amount = std::min(amount, context.stats.GetStone(Stone::CaveChest));
    if (amount >= 1)
    {
        context.sound.PlayChestOpenSound();
        onRunChestsRequested.Raise(amount);
    }
    UpdateStoneChoose(Stone::CaveChest);
}
}
