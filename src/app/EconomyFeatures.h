/*
 * Holds the economy's services and screens and builds them on top of the shell and the world.
 * Members are constructed from top to bottom, so the order below is also the order of dependence.
 * The constructor's body runs when all of them exist, which lets its callbacks refer to any
 * member.
 */
#pragma once

#include "app/WorldFeatures.h"
#include "economy/books/BooksUI.h"
#include "economy/gemshop/BoostsUpIcons.h"
#include "economy/gemshop/GemShop.h"
#include "economy/gemshop/GemShopScreen.h"
#include "economy/gifts/CouponLogic.h"
#include "economy/gifts/FreeGemsByLevel.h"
#include "economy/inventory/ChestOpen.h"
#include "economy/inventory/PlayerInventory.h"
#include "economy/inventory/PlayerInventoryUI.h"
#include "economy/market/MarketUI.h"
#include "economy/offline/AutoFarmOffline.h"
#include "economy/pets/PetsOnScreen.h"
#include "economy/pets/PetsUI.h"
#include "economy/piggybank/PiggyBank.h"
#include "economy/potions/PotionsUI.h"
#include "economy/quests/QuestPlayTime.h"
#include "economy/quests/QuestUI.h"
#include "economy/rewards/RewardGrant.h"
#include "economy/tiers/EnhancementOnScreen.h"
#include "economy/tiers/TierButton.h"
#include "state/items/ItemDatabase.h"

namespace app
{
/// The economy floor of the game scene. Its constructor wires the floors below to it.
struct EconomyFeatures
{
    EconomyFeatures(ShellFeatures& shell, WorldFeatures& world);

    // Both floors are only referred to, so they must outlive this struct. They stand first because
    // the initializers below read them.
    ShellFeatures& shell;
    WorldFeatures& world;
    // The shell's own context under a shorter name, not a copy.
    shell::Context& context = shell.context;
    state::ItemDatabase itemDatabase{context.stats};
    economy::PlayerInventory playerInventory{context.stats};
    // Needs the item database and the inventory, so both stand above it. Coupons are given this
    // same object to pay out their rewards.
    economy::RewardGrant rewardGrant{context, itemDatabase, playerInventory, shell.rewardMessages};

    // The market, the inventory screen and the books are all given the same popUpButtons of the
    // building panels, while potions and pets each have a button of their own.
    economy::MarketUI market{context, world.buildingPanels.popUpButtons, shell.analytics, itemDatabase,
                             playerInventory};
    // Must precede the inventory screen, which is given it along with the inventory.
    economy::ChestOpen chestOpen{context, itemDatabase, playerInventory};
    economy::PlayerInventoryUI inventoryScreen{context, world.buildingPanels.popUpButtons, shell.analytics,
                                               playerInventory, chestOpen};

    // The shop and the coupon logic come before the shop screen, which is built from both. In the
    // reverse order of destruction the screen goes first.
    economy::GemShop gemShop{context, shell.rewardMessages, shell.analytics};
    economy::CouponLogic couponLogic{context, rewardGrant};
    economy::GemShopScreen gemShopScreen{context, gemShop, couponLogic};
    economy::BoostsUpIcons boostsUpIcons{context};
    economy::FreeGemsByLevel freeGemsByLevel{context};
    economy::QuestPlayTime questPlayTime{context.loop, context.stats};
    economy::QuestUI quests{context, shell.rewardedAd, shell.analytics};
    economy::PiggyBank piggyBank{context, shell.rewardedAd, shell.analytics};
    economy::TierButton tierButton{context, shell.rewardMessages};
    economy::EnhancementOnScreen enhancementOnScreen{context};
    economy::PotionsUI potions{context, shell.analytics, world.buildingPanels.popUpPotionsButton};
    economy::PetsUI pets{context, shell.analytics, world.buildingPanels.popUpPetsButton};
    // Given the body of the world's hero, so the hero has to exist before this struct is built.
    economy::PetsOnScreen petsOnScreen{context, world.hero.body};
    economy::BooksUI books{context, world.buildingPanels.popUpButtons, shell.analytics, shell.rewardedAd};
    economy::AutoFarmOffline autoFarmOffline{context, shell.rewardedAd, shell.rewardMessages};
};
}
