#pragma once

// The student's routine as it stands in the file, beside the rods: the body of transportiere with
// its line numbers, and the line that added the list line shown marked, as a debugger marks the
// line it stopped at.

#include <QPlainTextEdit>

class CodeView : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit CodeView(QWidget *parent = nullptr);

    // The routine in file; a sentence instead where the file or the routine cannot be found.
    void showRoutine(const QString &file);
    // Shows why no line can be marked, in place of the routine.
    void showNote(const QString &note);
    // Marks a line of the file, and nothing for 0 or a line outside the routine.
    void markLine(int line);
    // Where the routine begins and ends in the file; 0 for none shown.
    int routineStart() const { return firstLine; }
    int routineEnd() const { return firstLine == 0 ? 0 : firstLine + lineCount - 1; }

private:
    int firstLine = 0; // the file's line shown first; 0 when no routine is shown
    int lineCount = 0;
};

// The lines of text that hold the routine's body: from the line that gives transportiere its body
// to the line that closes it, counted from 1; none when there is no such body.
struct LineSpan
{
    int first = 0;
    int last = 0;
};
LineSpan routineBody(const QString &text);
