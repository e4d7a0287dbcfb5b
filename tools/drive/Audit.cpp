/*
 * Walks over the items that a window has placed and collects a sentence for each flaw it finds.
 * All the work happens in the constructor of `Auditor`: it notes what takes touches, drops what a
 * dialog blocks, then checks the texts and touch areas that are left. The lists run from the back
 * of the scene to the front, and both the blocking and the covering checks depend on that order.
 * Each text is compared with those checked before it, and colours are read from one picture of the
 * screen, taken when first needed.
 */
#include "drive/Audit.h"

#include "drive/Inspector.h"
#include "ui/items/OutlinedText.h"
#include "ui/window/ArtWindow.h"

#include <QRegularExpression>
#include <QScreen>

#include <cmath>
#include <map>

namespace tools
{
namespace
{
// Sizes are in the pixels of the layout.
constexpr double smallestTouchArea = 88;
constexpr double leastUncoveredShare = 0.7;
constexpr double leastContrast = 4.5;
// Leaves room for rounding in the scales: a touch area of 87.95 still passes as 88.
constexpr double tolerance = 0.1;

/// As the Web Content Accessibility Guidelines define it.
double Contrast(const QColor& first, const QColor& second)
{
    // Undoes the sRGB curve, because the weights below hold for linear light only.
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const auto light = [&](const QColor& c)
    { return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF()) + 0.05; };
    // Dividing both ways makes the order of the colours irrelevant. The result runs from 1 for
    // equal colours to 1.05 / 0.05 = 21 for black on white.
    return std::max(light(first) / light(second), light(second) / light(first));
}

/// The commonest colour along the upper and the lower edge.
QColor Ground(const QImage& picture, const QRectF& box)
{
    // `pixel` needs coordinates within the picture, so a box that sticks out is clipped first.
    const QRect inside = box.toRect() & picture.rect();
    std::map<QRgb, int> counts;
    for (int x = inside.left(); x <= inside.right(); ++x)
        for (const int y : {inside.top(), inside.bottom()})
            ++counts[picture.pixel(x, y)];
    return std::ranges::max_element(counts, {}, [](const auto& count) { return count.second; })->first;
}

// Climbs to the nearest ancestor that has a name, since inner parts often have none. The result is
// empty if even the topmost item is unnamed.
QString Name(const QQuickItem* item)
{
    while (item->objectName().isEmpty() && item->parentItem() != nullptr)
        item = item->parentItem();
    return item->objectName();
}

class Auditor
{
public:
    explicit Auditor(ui::ArtWindow& window) : window(window), placed(PlacedItems(window))
    {
        std::ranges::copy_if(placed, std::back_inserter(touchable),
                             [](const Placed& entry) { return TakesTouches(*entry.item); });
        DropWhatIsBlocked();
        for (const Placed& entry : placed)
        {
            if (const auto* const label = qobject_cast<const ui::OutlinedText*>(entry.item))
                CheckText(*label, entry.box);
            // The two halves of the screen that walk the hero lie under everything else.
            else if (IsTouchArea(*entry.item) && entry.item->isEnabled() && entry.box.height() < window.height() - 1)
                CheckTouchArea(entry);
        }
    }

    QStringList flaws;

private:
    // An entry that takes touches without being a touch area acts as a barrier: it removes the
    // earlier entries whose centre lies in its box. What comes later lies in front of it and
    // stays, and so does the barrier itself, which is added after the removal.
    void DropWhatIsBlocked()
    {
        std::vector<Placed> open;
        for (const Placed& entry : placed)
        {
            if (TakesTouches(*entry.item) && !IsTouchArea(*entry.item))
                std::erase_if(open, [&](const Placed& behind) { return entry.box.contains(behind.box.center()); });
            open.push_back(entry);
        }
        placed = std::move(open);
    }

    double Scale(const QQuickItem& item) const
    {
        // Measures how long one vertical unit of the item is in the scene, which also works for a
        // rotated item, and converts that to layout pixels. A length of 1.5 at a layout scale of
        // 1.5 gives 1.
        return QLineF(item.mapToScene({0, 0}), item.mapToScene({0, 1})).length() / window.LayoutScale();
    }

    void CheckTouchArea(const Placed& area)
    {
        // Takes the item's full size, not the visible box, so that a row partly scrolled out is
        // not blamed for being small.
        const QSizeF size = area.item->size() * Scale(*area.item);
        if (std::min(size.width(), size.height()) < smallestTouchArea - tolerance)
            flaws << QString("%1 is only %2x%3").arg(Name(area.item)).arg(size.width()).arg(size.height());

        // Of a row that is scrolled nearly out of its list, only a margin may be left.
        if (area.box.height() < area.item->height() * window.LayoutScale() / 2)
            return;
        // Samples the centres of 8 x 8 equal cells: in a box 80 wide the columns lie at 5, 15 and
        // so on up to 75. Of the 64 points at least 45 must hit the area, as 0.7 * 64 is 44.8.
        constexpr int steps = 8;
        int uncovered = 0;
        for (int column = 0; column < steps; ++column)
            for (int row = 0; row < steps; ++row)
            {
                const QPointF point(area.box.x() + area.box.width() * (column + 0.5) / steps,
                                    area.box.y() + area.box.height() * (row + 0.5) / steps);
                // Searching from the end finds the frontmost item at the point. The result is used
                // unchecked, so an area that is checked here has to be in `touchable` itself.
                const auto top = std::find_if(touchable.rbegin(), touchable.rend(),
                                              [point](const Placed& other) { return other.box.contains(point); });
                uncovered += top->item == area.item ? 1 : 0;
            }
        if (uncovered < leastUncoveredShare * steps * steps)
            flaws << QString("%1 is too much covered").arg(Name(area.item));
    }

    void CheckText(const ui::OutlinedText& label, const QRectF& visiblePart)
    {
        const QString words = label.PlainText();
        if (words.isEmpty())
            return;
        const QString subject = QString("%1 '%2'").arg(Name(&label), words.left(30));
        const auto report = [&](const QString& flaw) { flaws << subject + ' ' + flaw; };
        const ui::Lettering lettering = label.Fitted();

        if (const double size = lettering.FontSize() * Scale(label); size < ui::Lettering::smallestSize - tolerance)
            report(QString("has %1 px").arg(size));
        // A label without this property reads as false and gets both checks.
        if (!label.property("isQuoted").toBool())
        {
            if (lettering.IsCut())
                report("is cut short");
            if (words.contains(tag))
                report("shows a tag");
        }

        const QRectF whole = LetterBox(label, lettering);
        if (!IsInList(label) && !QRectF({}, window.size()).contains(whole))
            report("leaves the window");
        // The window check above needs all the letters, but overlaps and contrast concern only
        // what shows. With nothing visible there would be no pixels to take a ground from.
        const QRectF box = whole & visiblePart;
        if (box.toRect().isEmpty())
            return;
        for (const auto& [other, otherBox] : texts)
            if (box.intersects(otherBox))
                report("overlaps " + other);
        // Added only after the loop, so that a text is not found to overlap itself and each pair
        // is reported once.
        texts.emplace_back(subject, box);
        if (const QQuickItem* const control = ForeignControlAt(label, box))
            report("overlaps the control " + Name(control));

        const QColor ground = label.property("outlined").toBool() ? QColor(ui::ink) : Ground(Picture(), box);
        for (const auto& [run, color] : lettering.Glyphs())
            if (const double contrast = Contrast(color, ground); contrast < leastContrast)
                report(QString("has a contrast of %1 in %2").arg(contrast, 0, 'f', 1).arg(color.name()));
        // Two runs of the same colour in one text would otherwise give the same sentence twice.
        flaws.removeDuplicates();
    }

    /// Without the outline and the air above and below the letters.
    static QRectF LetterBox(const ui::OutlinedText& label, const ui::Lettering& lettering)
    {
        const int alignment = label.property("align").toInt();
        const double share = alignment == Qt::AlignHCenter ? 0.5 : alignment == Qt::AlignRight ? 1 : 0;
        // The space that the letters leave free in the label. With a label 100 wide and letters 60
        // wide, they start at 0, 20 or 40 for left, centre and right. At a font size of 20, 2 are
        // then cut off at each side and 4 at the top and bottom.
        const QSizeF spare = label.size() - lettering.Size();
        const double air = lettering.FontSize() * 0.2;
        return label.mapRectToScene(QRectF(QPointF(spare.width() * share, spare.height() / 2), lettering.Size())
                                        .adjusted(air / 2, air, -air / 2, -air));
    }

    // Looks through all ancestors, because a text in a list may rightly be scrolled out of the
    // window.
    static bool IsInList(const QQuickItem& item)
    {
        return item.inherits("QQuickFlickable") || (item.parentItem() != nullptr && IsInList(*item.parentItem()));
    }

    /// A control that has a drawing there, unless the text is on it.
    const QQuickItem* ForeignControlAt(const QQuickItem& text, const QRectF& box) const
    {
        for (const Placed& area : placed)
        {
            const QQuickItem* const control = area.item->parentItem();
            if (!area.box.intersects(box) || !IsTouchArea(*area.item) || control->isAncestorOf(&text))
                continue;
            // A touch area may reach beyond what its control draws, so the overlap counts only if
            // some part of the control draws something where text and area meet.
            const auto isDrawnThere = [&](const Placed& part)
            {
                return part.box.intersects(box & area.box) &&
                       part.item->flags().testFlag(QQuickItem::ItemHasContents) && control->isAncestorOf(part.item);
            };
            if (std::ranges::any_of(placed, isDrawnThere))
                return control;
        }
        return nullptr;
    }

    /// As it was last drawn; the window's own `grabWindow` would draw all of it again.
    const QImage& Picture()
    {
        // Kept for the whole audit, so every text is judged by the same picture.
        if (picture.isNull())
            picture = window.screen()->grabWindow(window.winId()).toImage();
        return picture;
    }

    ui::ArtWindow& window;
    // Matches "<b>", "</b>", "<size=20>" and "{0}", but not "a < b", where a blank follows the
    // bracket.
    const QRegularExpression tag{R"(</?[a-z]+[^>]*>|\{\d\})"};
    std::vector<Placed> placed;
    std::vector<Placed> touchable;
    std::vector<std::pair<QString, QRectF>> texts;
    QImage picture;
};
}

QStringList Audit(ui::ArtWindow& window)
{
    // A new `Auditor` for each call, so no picture or list is carried over from an earlier audit.
    return Auditor(window).flaws;
}
}
