/*
 * Keeps nothing but a number of rows, and tells the views which rows at the end come or go when it
 * changes.
 */
#include "shell/widgets/RowsModel.h"

#include <algorithm>

namespace shell
{
RowsModel::RowsModel(int count, QObject* parent) : QAbstractListModel(parent), count(count) {}

void RowsModel::Resize(int next)
{
    // A negative size counts as 0.
    next = std::max(next, 0);
    if (next > count)
    {
        // Qt's ranges include both ends: growing from 3 to 5 inserts rows 3 to 4.
        beginInsertRows({}, count, next - 1);
        count = next;
        endInsertRows();
    }
    else if (next < count)
    {
        beginRemoveRows({}, next, count - 1);
        count = next;
        endRemoveRows();
    }
    else
        return;
    Q_EMIT countChanged();
}

int RowsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count;
}

QVariant RowsModel::data(const QModelIndex& /*index*/, int /*role*/) const
{
    return {};
}
}
