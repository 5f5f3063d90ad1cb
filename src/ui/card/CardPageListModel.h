#pragma once

#include <QAbstractListModel>

// The rows of the page list `vstHeadPage`: the twelve card pages with their captions and icons, every
// other row on a light grey band.
class CardPageListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
};
