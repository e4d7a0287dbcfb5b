#include "shell/widgets/RowsModel.h"

namespace shell
{
RowsModel::RowsModel(int count, QObject* parent) : QAbstractListModel(parent), count(count) {}

void RowsModel::Resize(int next)
{
    if (next > count)
    {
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
