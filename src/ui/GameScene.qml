import QtQuick
import Tomewalker

// Every screen of the game, in layers from back to front.
Group {
    id: root

    // Behind a panel that hides nearly all of the world nothing can be touched, so the search for a touch's target
    // need not go through the layers under it.
    readonly property bool worldCovered: (Window.window as ArtWindow)?.worldCovered ?? false

    WalkArea { width: root.width / 2; height: root.height; widget: root.at("walkLeft") }
    WalkArea { x: root.width / 2; width: root.width / 2; height: root.height; widget: root.at("walkRight") }
    Bats { anchors.fill: parent; enabled: !root.worldCovered; widget: root.at("bats") }
    ScreenGlow { widget: root.at("levelUpBackground") }
    ScreenGlow { widget: root.at("bonusCollectedBackground"); color: "#DFFFC8" }
    ScreenGlow { widget: root.at("questCompletedBackground"); color: "#EBD6FF" }
    Announcements {
        y: Math.max(156, hud.effectsBottom + 4)
        width: root.width
        enabled: !root.worldCovered
        widget: root.widget
    }
    Buildings {
        y: Math.round(root.height * 0.31)
        width: root.width
        enabled: !root.worldCovered
        widget: root.at("buildings")
    }

    Hud {
        id: hud
        anchors.fill: parent
        enabled: !root.worldCovered
        widget: root.at("hud")
    }

    Item {
        anchors.fill: parent
        enabled: !root.worldCovered

        LazyScreen { widget: root.at("tutorial"); layout: "Tutorial" }
        LazyScreen { widget: root.at("townHint"); layout: "TownHint" }
        LazyScreen { widget: root.at("arenaUIHolder"); layout: "ArenaHud" }
    }

    // Screens and their dialogs.
    Item {
        anchors.fill: parent

        LazyScreen { widget: root.at("books"); layout: "Books" }
        LazyScreen { widget: root.at("offlineReward"); layout: "OfflineReward" }
        LazyScreen { widget: root.at("skipTutorial"); layout: "SkipTutorial" }
        LazyScreen { widget: root.at("autoHunt"); layout: "AutoHunt" }
        LazyScreen { widget: root.at("mapBonusInfo"); layout: "MapBonusInfo" }
        LazyScreen { widget: root.at("skills"); layout: "SkillsScreen" }
        LazyScreen { widget: root.at("bestiary"); layout: "BestiaryScreen" }
        LazyScreen { widget: root.at("tierMenu"); layout: "TierMenu" }
        LazyScreen { widget: root.at("exchange"); layout: "ExchangeScreen" }
        LazyScreen { widget: root.at("craft"); layout: "CraftScreen" }
        LazyScreen { widget: root.at("souls"); layout: "SoulsScreen" }
        LazyScreen { widget: root.at("enhancements"); layout: "EnhancementsScreen" }
        LazyScreen { widget: root.at("goTown"); layout: "GoTown" }
        LazyScreen { widget: root.at("mapsTier1"); layout: "MapScreen" }
        LazyScreen { widget: root.at("mapsTier2"); layout: "MapScreen" }
        LazyScreen { widget: root.at("mapsTier3"); layout: "MapScreen" }
        LazyScreen { widget: root.at("dungeonInfo"); layout: "DungeonInfo" }
        LazyScreen { widget: root.at("dungeonCompleted"); layout: "DungeonCompleted" }
        LazyScreen { widget: root.at("death"); layout: "DeathScreen" }
        LazyScreen { widget: root.at("soloBoss"); layout: "SoloBoss" }
        LazyScreen { widget: root.at("soloBossCompleted"); layout: "SoloBossCompleted" }
        LazyScreen { widget: root.at("soloBossError"); layout: "SoloBossError" }
        LazyScreen { widget: root.at("caveScreen"); layout: "CaveScreen" }
        LazyScreen { widget: root.at("runLeaveSure"); layout: "RunLeave" }
        LazyScreen { widget: root.at("runBoostOffer"); layout: "RunBoostOffer" }
        LazyScreen { widget: root.at("runEnd"); layout: "RunEnd" }
        LazyScreen { widget: root.at("inventory"); layout: "InventoryScreen" }
        LazyScreen { widget: root.at("market"); layout: "MarketScreen" }
        LazyScreen { widget: root.at("chestOpening"); layout: "ChestOpening" }
        LazyScreen { widget: root.at("settings"); layout: "SettingsScreen" }
        LazyScreen { widget: root.at("rating"); layout: "RatingDialog" }
        LazyScreen { widget: root.at("statistics"); layout: "StatisticsScreen" }
        LazyScreen { widget: root.at("testPanel"); layout: "TestPanel" }
        LazyScreen { widget: root.at("inbox"); layout: "Inbox" }
        LazyScreen { widget: root.at("usernameDialog"); layout: "UsernameDialog" }
        LazyScreen { widget: root.at("leaderboards"); layout: "Leaderboards" }
        LazyScreen { widget: root.at("rankRewards"); layout: "RankRewards" }
        LazyScreen { widget: root.at("arenaLobby"); layout: "ArenaLobby" }
        LazyScreen { widget: root.at("arenaInfo"); layout: "ArenaInfoDialog" }
        LazyScreen { widget: root.at("fightHistory"); layout: "FightHistory" }
        LazyScreen { widget: root.at("arenaShop"); layout: "ArenaShopScreen" }
        LazyScreen { widget: root.at("giveUp"); layout: "GiveUpDialog" }
        LazyScreen { widget: root.at("fightResult"); layout: "FightResult" }
        LazyScreen { widget: root.at("shopScreen"); layout: "GemShopScreen" }
        LazyScreen { widget: root.at("questsScreen"); layout: "QuestsScreen" }
        LazyScreen { widget: root.at("piggyBankScreen"); layout: "PiggyBankScreen" }
        LazyScreen { widget: root.at("potionsScreen"); layout: "PotionsScreen" }
        LazyScreen { widget: root.at("petsScreen"); layout: "PetsScreen" }
    }

    MapLoading { widget: root.at("mapLoading") }

    // What may interrupt any screen.
    Item {
        anchors.fill: parent

        LazyScreen { widget: root.at("rewardScreen"); layout: "RewardScreen" }
        LazyScreen { widget: root.at("rewardPopUp"); layout: "RewardPopUp" }
        LazyScreen { widget: root.at("popUp"); layout: "PopUp" }
    }

    // What covers everything.
    Item {
        anchors.fill: parent

        LazyScreen { widget: root.at("loading"); layout: "LoadingCover"; gradual: false }
        LazyScreen { widget: root.at("consent"); layout: "ConsentForm" }
        LazyScreen { widget: root.at("adCard"); layout: "AdCard" }
    }
}
