/*
 * Composes a framed icon from several pictures in one item: a plate coloured by the number of
 * stars, an inner plate, the icon, the stars and the pieces of a skin. The setter and the signals
 * ask for a new frame, and `HearPieces` does so for the skin's rows. `Frame` builds the whole list
 * anew, and gives back an empty one while a drawing it needs is not ready.
 */
#include "ui/items/FrameArt.h"

#include "ui/items/Plate.h"
#include "ui/window/ArtWindow.h"

#include <array>

namespace ui
{
namespace
{
constexpr std::array<QRgb, 4> bodyColors = {0xB9B2B4, 0x3F9BEF, 0xA55CEB, 0xFF9A2B};
// This and the two tables below are read for a rarity above 0, so their first entries are not
// used.
constexpr std::array<QRgb, 4> innerColors = {0, 0x2A62B8, 0x5F329E, 0x9E3A22};
constexpr std::array<QRgb, 4> glowColors = {0, 0x6FBCF6, 0xBE88F4, 0xE8802E};
constexpr std::array<QRgb, 4> innerOutlineColors = {0, 0x2456A4, 0x562C90, 0xCF5A1E};
constexpr double innerMargin = 9;
constexpr double drawingShare = 0.76;
constexpr double starSize = 22;

/// Where a skin's pieces stand, back to front, in shares of the frame.
struct Piece
{
    // The row of the skin's widget that holds the piece. The other fields are its left edge and
    // its side as shares of the width, and its top as a share of the height.
    int index;
    double x;
    double y;
    double size;
};
// Armor, shield, sword and, over them, the helmet. The boots are left out.
constexpr std::array<Piece, 4> skinPieces{
    {{1, 0.27, 0.42, 0.46}, {2, 0.07, 0.42, 0.36}, {3, 0.58, 0.26, 0.38}, {0, 0.27, 0.1, 0.46}}};
}

FrameArt::FrameArt(QQuickItem* parent) : SpriteItem(parent)
{
    setImplicitSize(104, 104);
    // `skinChanged` is not among them because `SetSkin` calls `Changed` itself.
    for (const auto signal :
         {&FrameArt::iconChanged, &FrameArt::starsChanged, &FrameArt::showsStarsChanged, &FrameArt::tintChanged})
        connect(this, signal, this, &FrameArt::Changed);
}

void FrameArt::SetSkin(shell::WidgetView* next)
{
    if (next == skin)
        return;
    if (skin)
        disconnect(skin, nullptr, this, nullptr);
    skin = next;
    // None of the new skin's rows is connected yet, so the count starts again before `HearPieces`
    // runs.
    heardPieces = 0;
    if (skin)
    {
        connect(skin, &shell::WidgetView::changed, this, &FrameArt::HearPieces);
        HearPieces();
    }
    Q_EMIT skinChanged();
    Changed();
}

// `heardPieces` counts the rows already connected, so that none is connected twice: when the count
// goes from 2 to 4, rows 2 and 3 are added.
void FrameArt::HearPieces()
{
    // A piece's icon is set before the count shows it, and may change while the count stays.
    for (const int count = skin->widget.GetState().rowCount; heardPieces < count; ++heardPieces)
        connect(skin->row(heardPieces), &shell::WidgetView::changed, this, &FrameArt::Changed);
    Changed();
}

Sprites FrameArt::Frame(ArtWindow& window)
{
    const double ratio = window.PixelRatio();
    // Held within the four entries of the colour tables.
    const auto rarity = static_cast<std::size_t>(std::clamp(stars, 0, 3));
    // Each picture lies on whole pixels in its box, as it would as an item of its own.
    Sprites sprites;
    const QRectF whole = boundingRect();
    PlateLook body{.color = QColor(bodyColors[rarity]), .outline = rarity > 0 ? 4.0 : 3.0, .radius = 16};
    if (rarity == 0)
        body.outlineColor = QColor(0x75616B);
    sprites.push_back(CentredIn(PlateImage(window.artwork, body, whole.size(), ratio), whole, ratio));
    if (rarity > 0)
    {
        const QRectF inner = whole.adjusted(innerMargin, innerMargin, -innerMargin, -innerMargin);
        const PlateLook look{.color = QColor(innerColors[rarity]),
                             .glowColor = QColor(glowColors[rarity]),
                             .outlineColor = QColor(innerOutlineColors[rarity]),
                             .outline = 2,
                             .radius = 9};
        sprites.push_back(CentredIn(PlateImage(window.artwork, look, inner.size(), ratio), inner, ratio));
    }
    if (!icon.isEmpty())
    {
        const double side = std::round(width() * drawingShare);
        // Centred on whole pixels, as anchors centre an item.
        const auto middle = [](double length)
        { return static_cast<int>(length) % 2 != 0 ? (length + 1) / 2 : length / 2; };
        // Odd lengths are halved upwards to keep the corner whole: at a width of 105 the side is
        // 80, and the left edge is 53 - 40 = 13 rather than 12.5.
        const QRectF box(QPointF(middle(width()) - middle(side), middle(height()) - middle(side)), QSizeF(side, side));
        const std::optional<QImage> drawing = window.Fitted(icon.toStdString(), (box.size() * ratio).toSize());
        if (!drawing)
        {
            // The plates already in the list are given up too, so the frame does not show without
            // its icon.
            Postpone();
            return {};
        }
        sprites.push_back(CentredIn(Tinted(*drawing, tint), box, ratio));
    }
    if (showsStars)
    {
        const QImage star = window.artwork.Fitted("icons/star", (QSizeF(starSize, starSize) * ratio).toSize());
        // The stars overlap: each is 22 wide but stands 16 after the one before, at 4, 20, 36.
        for (int index = 0; index < stars; ++index)
            sprites.push_back(CentredIn(star, {QPointF(4 + index * 16, 3), QSizeF(starSize, starSize)}, ratio));
    }
    const int pieces = skin ? skin->widget.GetState().rowCount : 0;
    for (const Piece& piece : skinPieces)
    {
        // The index is checked before the row is asked for, so a skin with fewer rows simply shows
        // fewer pieces.
        const std::string pieceIcon = piece.index < pieces ? skin->row(piece.index)->widget.GetState().icon : "";
        if (pieceIcon.empty())
            continue;
        const double side = std::round(width() * piece.size);
        const QRectF box(width() * piece.x, height() * piece.y, side, side);
        const std::optional<QImage> drawing = window.Fitted(pieceIcon, (box.size() * ratio).toSize());
        if (!drawing)
        {
            Postpone();
            return {};
        }
        sprites.push_back(CentredIn(*drawing, box, ratio));
    }
    return sprites;
}
}
