#pragma once

#include "ui/art/Lettering.h"
#include "ui/items/SpriteItem.h"

#include <optional>

namespace ui
{
/// Markup in the game's font, centred vertically. Given less room than it needs it shrinks, and then ends in an
/// ellipsis.
class OutlinedText : public ui::SpriteItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER text NOTIFY changed)
    Q_PROPERTY(int size MEMBER fontSize NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER color NOTIFY changed)
    /// Off for dark running text on a light ground.
    Q_PROPERTY(bool outlined MEMBER isOutlined NOTIFY changed)
    Q_PROPERTY(bool wrap MEMBER wraps NOTIFY changed)
    /// Qt.AlignLeft, Qt.AlignHCenter or Qt.AlignRight.
    Q_PROPERTY(int align MEMBER alignment NOTIFY changed)
    /// The label's icon sheet: the drawings that `<sprite=0>`, `<sprite=1>` and so on stand for.
    Q_PROPERTY(QStringList sprites MEMBER sprites NOTIFY changed)

public:
    explicit OutlinedText(QQuickItem* parent = nullptr);

    /// The words as a player reads them.
    QString PlainText() const;

    /// The text as it fits into the item now.
    Lettering Fitted() const;

Q_SIGNALS:
    void changed();

private:
    Sprites Frame(ArtWindow& window) override;
    void componentComplete() override;
    void geometryChange(const QRectF& next, const QRectF& previous) override;

    /// Names this text laid out within `room`, for the artwork's caches: its size, or its picture at that pixel ratio.
    QString KeyFor(QSizeF room, std::optional<double> ratio = std::nullopt) const;
    Lettering::Style Style() const { return {fontSize, color, isOutlined, Qt::Alignment(alignment), wraps, sprites}; }
    void Measure();

    QString text;
    int fontSize = 26;
    QColor color = 0xFFF6DF;
    bool isOutlined = true;
    bool wraps = false;
    int alignment = Qt::AlignLeft;
    QStringList sprites;
};
}
