#pragma once

#include <QAbstractListModel>

namespace shell
{
/// A list's rows as a model for QML's views. A view of a count remakes every row whenever the count changes; a view of
/// this makes and unmakes only the rows that come and go, and the others stay as they are.
class RowsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    RowsModel(int count, QObject* parent);

    void Resize(int next);

    int rowCount(const QModelIndex& parent = {}) const override;
    /// The rows hold nothing: a row's delegate takes its widget by its index.
    QVariant data(const QModelIndex& index, int role) const override;

private:
    int count;
};
}
