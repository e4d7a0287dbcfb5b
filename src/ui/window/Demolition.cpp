#include "ui/window/Demolition.h"

#include <QEvent>
#include <QQuickItem>

namespace ui
{
namespace
{
/// Whether the item makes or owns items of its own, which it must be left to delete: a view's rows, a repeater's
/// copies (its siblings) or a loader's item.
bool IsOwner(const QQuickItem& item)
{
    return item.inherits("QQuickFlickable") || item.inherits("QQuickRepeater") || item.inherits("QQuickLoader");
}

/// The next item to delete below `root`, or `root` itself once nothing is left below it. A repeater goes before its
/// siblings, so that the copies it made are deleted by it.
QQuickItem& Deepest(QQuickItem& root)
{
    QQuickItem* item = &root;
    while (true)
    {
        const QList<QQuickItem*> children = item->childItems();
        if (children.isEmpty() || IsOwner(*item))
            return *item;
        const auto owner = std::ranges::find_if(children, [](const QQuickItem* child) { return IsOwner(*child); });
        item = owner != children.end() ? *owner : children.first();
    }
}
}

Demolition::~Demolition()
{
    for (const QPointer<QQuickItem>& root : standing)
        delete root.data();
}

void Demolition::Take(QQuickItem& root)
{
    root.installEventFilter(this);
}

bool Demolition::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::DeferredDelete)
        return false;
    auto* const root = qobject_cast<QQuickItem*>(watched);
    root->removeEventFilter(this);
    standing.emplace_back(root);
    return true;
}

void Demolition::Advance(QDeadlineTimer deadline)
{
    while (!standing.empty() && !deadline.hasExpired())
    {
        QQuickItem* const root = standing.front();
        if (root == nullptr)
        {
            standing.pop_front();
            continue;
        }
        QQuickItem& deepest = Deepest(*root);
        if (&deepest == root)
            standing.pop_front();
        // As when a whole tree is deleted from its root: the item leaves its parent while it is still whole. In its
        // destructor it would otherwise become visible again, and tell its children so while half destroyed.
        deepest.setParentItem(nullptr);
        delete &deepest;
    }
}
}
