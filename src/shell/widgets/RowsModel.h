#pragma once

#include <QAbstractListModel>

namespace shell
{
/// A list's rows as a model for QML's views. A view of a count remakes every row whenever the count changes; a view of
/// this makes and unmakes only the rows that come and go, and the others stay as they are. A widget makes one for its
/// rows, and QML can make one of its own count.
class RowsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ Count WRITE Resize NOTIFY countChanged)

public:
    explicit RowsModel(QObject* parent = nullptr) : RowsModel(0, parent) {}
    RowsModel(int count, QObject* parent);

    int Count() const { return count; }
    void Resize(int next);

    int rowCount(const QModelIndex& parent = {}) const override;
    /// The rows hold nothing: a row's delegate takes its widget by its index.
    QVariant data(const QModelIndex& index, int role) const override;

Q_SIGNALS:
    void countChanged();

private:
    int count;
};
}
