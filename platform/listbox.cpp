#include "listbox.h"

#include "native.h"
#include "sysutils.h"

#include <algorithm>
#include <limits>

namespace {

// Kept free for the rest of the program: the window's painting and the error report.
constexpr qint64 memoryForTheRest = 256 * 1024 * 1024;
// What a line costs besides its text: its end offset here and its place in the view's layout.
constexpr qint64 costPerLine = 16;
// The text and the offsets grow by reallocation, and a growing block is held twice for a moment.
constexpr qint64 growthFactor = 3;

qint64 budgetOverride = 0;

} // namespace

void ListBoxItems::overrideMemoryBudget(qint64 bytes)
{
    budgetOverride = bytes;
}

void ListBoxItems::append(const QString &text)
{
    // A row number is an int; lines beyond that could never be shown or counted.
    if (ends.size() >= std::size_t(std::numeric_limits<int>::max()))
        return;
    if (budget == 0) {
        budget = budgetOverride > 0
                ? budgetOverride
                : std::max<qint64>(native::memoryAvailable() - memoryForTheRest, 0) / growthFactor;
    }
    const QByteArray line = text.toUtf8();
    const qint64 taken = utf8.size() + qint64(ends.size()) * costPerLine;
    if (taken + line.size() + costPerLine > budget)
        throw EOutOfMemory();
    utf8 += line;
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
    // Set afresh, from the memory now left, with the next line.
    budget = 0;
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

void TListBox::addItem(const QString &text, const SourcePlace &where)
{
    items->append(text);
    if (ListBoxLines::watcher)
        ListBoxLines::watcher->added(where);
}

void TListBox::addItems(const QStringList &texts, const SourcePlace &where)
{
    for (const QString &text : texts)
        addItem(text, where);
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
