#pragma once

// The class library's list box. A student's transport routine may add a million lines in one
// Start, so the lines live in one compact buffer instead of one item object each, and the view
// learns of new lines in one batch when the event loop runs again: a notification per line would
// cost more than the lines themselves.

#include <QAbstractListModel>
#include <QListView>

#include <vector>

class ListBoxItems : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void append(const QString &text);
    void clear();
    int size() const { return int(ends.size()); }
    QString text(int row) const;

    // Tells the views about the lines appended since the last call.
    void publish();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QByteArray utf8;
    std::vector<qsizetype> ends;
    int published = 0;
    bool publishQueued = false;
};

class TListBox : public QListView
{
    Q_OBJECT
public:
    explicit TListBox(QWidget *parent = nullptr);

    // The calls a QListWidget offers for plain text lines.
    void addItem(const QString &text);
    void addItems(const QStringList &texts);
    void clear();
    int count() const;
    QString itemText(int row) const;

private:
    ListBoxItems *items;
};
