#pragma once

// The class library's list box. A student's transport routine may add a million lines in one
// Start, so the lines live in one compact buffer instead of one item object each, and the view
// learns of new lines in one batch when the event loop runs again: a notification per line would
// cost more than the lines themselves. The lines may take only what memory the machine and the
// process's limits leave, less room for the rest of the program and for reporting: the line
// beyond raises EOutOfMemory rather than drive the process into a failed allocation or the
// system's out-of-memory killer.

#include <QAbstractListModel>
#include <QListView>

#include "sourceplace.h"

#include <vector>

// Told of each line added to a list box, with where in the code it was added, while one is set
// (the viewer's trial sets one before Start).
class ListBoxLines
{
public:
    virtual ~ListBoxLines() = default;
    virtual void added(const SourcePlace &where) = 0;

    static inline ListBoxLines *watcher = nullptr;
};

class ListBoxItems : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // Throws EOutOfMemory when the line would take the lines beyond their memory budget.
    void append(const QString &text);
    // Empties the list; the next line sets the budget afresh from what memory is left then.
    void clear();
    int size() const { return int(ends.size()); }
    QString text(int row) const;

    // Tells the views about the lines appended since the last call.
    void publish();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // Bytes the lines may take, instead of the budget set from the memory left; 0 goes back to
    // that. For tests, and for a checker that wants a runaway routine stopped early.
    static void overrideMemoryBudget(qint64 bytes);

private:
    QByteArray utf8;
    std::vector<qsizetype> ends;
    qint64 budget = 0; // 0 until the first line after a clear sets it
    int published = 0;
    bool publishQueued = false;
};

class TListBox : public QListView
{
    Q_OBJECT
public:
    explicit TListBox(QWidget *parent = nullptr);

    // The calls a QListWidget offers for plain text lines; adding throws EOutOfMemory beyond the
    // lines' memory budget. The place is the caller's, filled in by the compiler.
    void addItem(const QString &text, const SourcePlace &where = SourcePlace::current());
    void addItems(const QStringList &texts, const SourcePlace &where = SourcePlace::current());
    void clear();
    int count() const;
    QString itemText(int row) const;

private:
    ListBoxItems *items;
};
