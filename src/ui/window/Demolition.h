#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>

#include <deque>

class QQuickItem;

namespace ui
{
/// Takes apart what a screen leaves behind a few items a frame. Deleting a large screen in one go took a whole frame.
class Demolition : public QObject
{
public:
    /// Deletes at once whatever is still standing.
    ~Demolition() override;

    /// From when `root` is deleted later, as a Loader does with what it unloads, it is taken apart here instead.
    void Take(QQuickItem& root);
    /// Deletes items, those deepest down first, until the deadline.
    void Advance(QDeadlineTimer deadline);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Roots whose deletion has been asked for, the oldest first.
    std::deque<QPointer<QQuickItem>> standing;
};
}
