/*
 * Finds the body of transportiere in a source text by scanning it, without parsing C++, and shows
 * it numbered in a read-only view. showRoutine reads the file, takes the span from routineBody and
 * keeps its first line and length, which markLine uses to turn a line of the file into a block of
 * the view. showNote sets both to 0, so markLine marks nothing until a later showRoutine succeeds.
 */
#include "codeview.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QRegularExpression>
#include <QTextBlock>

namespace {

// A student's file is a page or two; a larger one is not the exercise's.
constexpr qint64 largestFile = 1024 * 1024;

} // namespace

LineSpan routineBody(const QString &text)
{
    // Needs the lambda's opening bracket after the equals sign, so neither the declaration nor a
    // call inside the body matches.
    static const QRegularExpression start(QStringLiteral("\\btransportiere\\s*=\\s*\\["));
    const auto found = start.match(text);
    if (!found.hasMatch())
        return {};
    // The braces of the body, past what strings, characters and comments hold.
    int depth = 0;
    bool opened = false;
    const qsizetype size = text.size();
    for (qsizetype at = found.capturedEnd(); at < size; ++at) {
        const QChar c = text[at];
        const QChar next = at + 1 < size ? text[at + 1] : QChar();
        if (c == u'/' && next == u'/') {
            at = text.indexOf(u'\n', at);
            if (at < 0)
                break;
        } else if (c == u'/' && next == u'*') {
            at = text.indexOf(QStringLiteral("*/"), at + 2);
            if (at < 0)
                break;
            ++at;
        } else if (c == u'"' || c == u'\'') {
            // A literal ends at its line's end at the latest, so an unpaired quote cannot hide the
            // braces further down.
            for (++at; at < size && text[at] != c && text[at] != u'\n'; ++at) {
                if (text[at] == u'\\')
                    ++at;
            }
        } else if (c == u'{') {
            ++depth;
            opened = true;
        } else if (c == u'}' && opened && --depth == 0) {
            return {int(text.left(found.capturedStart()).count(u'\n')) + 1,
                    int(text.left(at).count(u'\n')) + 1};
        }
    }
    return {};
}

CodeView::CodeView(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setReadOnly(true);
    // Keys and a screen reader move through the code as through any text.
    setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    setLineWrapMode(NoWrap);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
}

void CodeView::showNote(const QString &note)
{
    firstLine = 0;
    lineCount = 0;
    setExtraSelections({});
    setPlainText(note);
}

void CodeView::showRoutine(const QString &file)
{
    QFile source(file);
    const QString name = QFileInfo(file).fileName();
    if (file.isEmpty() || !source.open(QIODevice::ReadOnly))
        return showNote(tr("%1 cannot be read, so your code is not shown.").arg(file));
    const QString text = QString::fromUtf8(source.read(largestFile));
    const LineSpan body = routineBody(text);
    if (body.first == 0)
        return showNote(tr("%1 gives transportiere no body, so your code is not shown.").arg(name));
    const QStringList lines = text.split(u'\n').mid(body.first - 1, body.last - body.first + 1);
    const int width = int(QString::number(body.last).size());
    QStringList numbered;
    for (qsizetype at = 0; at < lines.size(); ++at) {
        QString line = lines[at];
        if (line.endsWith(u'\r'))
            line.chop(1);
        // The code goes in last, so a "%1" in the student's line stays as written.
        numbered << QStringLiteral("%1  %2").arg(body.first + at, width).arg(line);
    }
    firstLine = body.first;
    lineCount = int(lines.size());
    setExtraSelections({});
    setPlainText(numbered.join(u'\n'));
}

void CodeView::markLine(int line)
{
    if (firstLine == 0 || line < firstLine || line >= firstLine + lineCount) {
        setExtraSelections({});
        return;
    }
    QTextCursor cursor(document()->findBlockByNumber(line - firstLine));
    QTextEdit::ExtraSelection marked;
    marked.cursor = cursor;
    marked.format.setBackground(palette().color(QPalette::Highlight));
    marked.format.setForeground(palette().color(QPalette::HighlightedText));
    marked.format.setProperty(QTextFormat::FullWidthSelection, true);
    setExtraSelections({marked});
    // The caret on the line, so a screen reader reads it.
    setTextCursor(cursor);
    centerCursor();
}
