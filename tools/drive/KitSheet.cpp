/*
 * Fills the sheet with sample content and wires its controls to each other. The constructor first
 * gives each set of rows a function that sets up the row of a given index, and its body then sets
 * how many there are. Most handlers answer through `Report`, others by a visible change such as a
 * selected cell or the hidden question.
 */
#include "drive/KitSheet.h"

#include "engine/text/FormatNumber.h"
#include "engine/text/Markup.h"

namespace tools
{
namespace
{
using shell::ButtonColor;
using std::to_string;

// The index of a word is cast to `ButtonColor`, so the order here must follow that enumeration.
constexpr std::array colorWords{"lightblue", "darkblue", "lightgrey", "darkgrey", "green",
                                "purple",    "red",      "white",     "yellow",   "orange"};
}

KitSheet::KitSheet()
    : colors(root, "colors",
             [this](shell::Button& button, int i)
             {
                 button.SetText(colorWords.at(i));
                 button.SetColor(static_cast<ButtonColor>(i));
                 button.OnTap([this, i] { Report(std::string("Tapped <color=green>") + colorWords.at(i)); });
             }),
      tabs(root, "tabs", {{"List"}, {"Cells"}, {.icon = "icons/tab-helmet"}}, ButtonColor::Yellow,
           [this](int i) { tabs.Choose(i); }),
      list(root, "list",
           [this](Row& row, int i)
           {
               // Texts count from 1 and icons from 0, with twelve icons in turn: index 12 is "Book
               // 13" with book-0, earns 65 and costs 15600 before formatting.
               row.title.SetText("Book " + to_string(i + 1));
               row.title.SetIcon("icons/book-" + to_string(i % 12));
               row.description.SetText("Earns <sprite=0><color=green>" + to_string(5 * (i + 1)) + "</color> a second");
               row.buy.SetText("<sprite=0>" + engine::GetNumberFormat(1200 * (i + 1)));
               // The handler refers to the row itself, so the row must stay in place for as long
               // as its button can be tapped.
               row.buy.OnTap(
                   [this, &row]
                   {
                       row.Pulse();
                       Report("Bought " + row.title.Text());
                   });
           }),
      cells(root, "cells",
            [this](shell::Cell& cell, int i)
            {
                // Of the 15 cells the last three are empty. The first has sword-15, the text 12
                // and three stars; the twelfth has sword-4, the text 1 and one star.
                const bool isEmpty = i >= 12;
                cell.SetIcon(isEmpty ? "" : "gear/sword-" + to_string(15 - i));
                cell.SetText(isEmpty ? "" : to_string(12 - i));
                cell.SetStars(3 - i / 4);
                cell.OnTap(
                    [this, i]
                    {
                        // Setting every cell, not just the tapped one, keeps a single cell
                        // selected.
                        for (int other = 0; other < cells.Count(); ++other)
                            cells[other].SetSelected(other == i);
                    });
            })
{
    colors.Resize(colorWords.size());
    list.Resize(200);
    cells.Resize(15);
    portrait.SetFigure("hero", {"MELEE 15", "SHIELD 15", "ARMOR 15", "HELMET 15", "SHOULDER 15", "ARM 15", "FEET 15",
                                "HAIR 1", "EYES 1"});
    // Unknown names, a sprite number and an unclosed tag show how a label copes with faulty
    // markup.
    Report("<sprite=0>A <color=nonsense>broken</color> <sprite=9><color=tag is never shown");

    slider.onSlid.Subscribe(
        [this](double value)
        {
            // The slider works in fractions, the text in percent: 0.6 is written as 60.
            bar.SetValue(value);
            bar.SetText("%" + engine::FormatFixed(value * 100));
        });
    slider.Slide(0.6);
    input.onTyped.Subscribe([this] { Report("Typed " + engine::PlainText(input.Text())); });
    yes.OnTap(
        [this]
        {
            question.Hide();
            banner.Post("Well done!");
        });
}
}
