#include "listbox.h"

#include <limits>

void ListBoxItems::append(const QString &text)
{
    // A row number is an int; lines beyond that could never be shown or counted.
    if (ends.size() >= std::size_t(std::numeric_limits<int>::max()))
        return;
    utf8 += text.toUtf8();
    ends.push_back(utf8.size());
    if (!publishQueued) {
        publishQueued = true;
        QMetaObject::invokeMethod(this, &ListBoxItems::publish, Qt::QueuedConnection);
    }
}

void ListBoxItems::clear()
{
    beginResetModel();
    // Swapped out rather than cleared, so a long list gives its memory back.
    QByteArray().swap(utf8);
    std::vector<qsizetype>().swap(ends);
    published = 0;
    endResetModel();
}

QString ListBoxItems::text(int row) const
{
    if (row < 0 || row >= size())
        return QString();
    const qsizetype begin = row == 0 ? 0 : ends[std::size_t(row) - 1];
    return QString::fromUtf8(utf8.constData() + begin, ends[std::size_t(row)] - begin);
}

void ListBoxItems::publish()
{
    publishQueued = false;
    if (published >= size())
        return;
    beginInsertRows(QModelIndex(), published, size() - 1);
    published = size();
    endInsertRows();
}

int ListBoxItems::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : published;
}

QVariant ListBoxItems::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)
            || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return QVariant();
    return text(index.row());
}

TListBox::TListBox(QWidget *parent)
    : QListView(parent)
    , items(new ListBoxItems(this))
{
    // Lines of one font are of one height; without this the view measures every line.
    setUniformItemSizes(true);
    setEditTriggers(NoEditTriggers);
    setModel(items);
}

void TListBox::addItem(const QString &text)
{
    items->append(text);
}

void TListBox::addItems(const QStringList &texts)
{
    for (const QString &text : texts)
        items->append(text);
}

void TListBox::clear()
{
    items->clear();
}

int TListBox::count() const
{
    return items->size();
}

QString TListBox::itemText(int row) const
{
    return items->text(row);
}
