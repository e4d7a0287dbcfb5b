#pragma once

#include "shell/widgets/Window.h"

namespace shell
{
struct Context;
}

namespace world
{
struct EnemyCatalogue;
struct EnemyDefinition;

/// The bestiary: a page for the enemies and one for the bosses of each tier, and one for the dungeon bosses. It shows
/// each definition's own numbers, without the modifiers that apply in play.
class EnemiesAllInfo
{
public:
    EnemiesAllInfo(shell::Context& context, const EnemyCatalogue& catalogue);

private:
    struct Row : shell::Panel
    {
        using Panel::Panel;

        void Describe(const EnemyDefinition& enemy);

        shell::Portrait portrait{*this, "portrait"};
        shell::Label nameText{*this, "nameText"};
        shell::Label hpText{*this, "hpText"};
        shell::Label damageText{*this, "damageText"};
        shell::Label coinText{*this, "coinText"};
        shell::Label expText{*this, "expText"};
        shell::Label gemText{*this, "gemText"};
        shell::Label rankPointsText{*this, "rankPointsText"};
        shell::Label armorText{*this, "armorText"};
        shell::Label absorbChanceText{*this, "absorbChanceText"};
    };

    void OpenUI();
    void CloseUI();
    void ChooseScreen(int page);

    shell::Context& context;
    const EnemyCatalogue& catalogue;
    shell::Button bestiaryButton;
    shell::Window background;
    shell::Button closeButton{background, "bestiaryClose", [this] { CloseUI(); }, shell::ButtonColor::Red};
    shell::Tabs pageButtons;
    /// Those of the chosen page.
    shell::Rows<Row> rows{background, "bestiaryRows"};
};
}
