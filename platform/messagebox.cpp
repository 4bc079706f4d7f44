#include "messagebox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextLayout>

#include <utility>

namespace {

std::optional<MessageBox::Answer> nextAnswer;
QString lastAnsweredText;

constexpr QChar leftToRightMark(0x200E);
constexpr QChar firstStrongIsolate(0x2068);
constexpr QChar popDirectionalIsolate(0x2069);
// Room the box needs beside its text (icon, margins) and above and below it (title bar, buttons).
constexpr int besideText = 100;
constexpr int aroundText = 220;
// The report's last lines say what the buttons do, so a cut never takes them.
constexpr int keptLastLines = 3;

// A quoted passage is what the user typed: isolated, text written right to left in it cannot turn
// the line around it. The line itself always reads left to right, as the report is English.
QString isolateQuoted(const QString &line)
{
    const qsizetype open = line.indexOf(u'"');
    const qsizetype close = line.lastIndexOf(u'"');
    if (open < 0 || close <= open)
        return leftToRightMark + line;
    return leftToRightMark + line.left(open + 1) + firstStrongIsolate
            + line.mid(open + 1, close - open - 1) + popDirectionalIsolate + line.mid(close);
}

// Words wider than the box on their own are shortened in the middle.
QString shortenLongWords(const QString &line, const QFontMetrics &metrics, int width)
{
    QStringList words = line.split(u' ');
    for (QString &word : words)
        word = metrics.elidedText(word, Qt::ElideMiddle, width);
    return words.join(u' ');
}

// Where the box will break a line: at spaces, or anywhere in a word that does not fit.
QStringList wrapLine(const QString &line, const QFont &font, int width)
{
    QTextLayout layout(line, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList rows;
    layout.beginLayout();
    for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
        row.setLineWidth(width);
        rows << line.mid(row.textStart(), row.textLength());
    }
    layout.endLayout();
    return rows.isEmpty() ? QStringList {QString()} : rows;
}

// The report as the box shows it: it fits the screen whatever the user typed. The box wraps the
// lines itself; only when they are more than the screen holds are they broken here, and those in
// the middle left out, where a line of its own marks the cut.
QString fitToScreen(const QString &text, const QFont &font, const QRect &screen)
{
    const QFontMetrics metrics(font);
    const int width = qMax(100, qMin(screen.width() / 2, 500) - besideText);
    const int maxRows =
            qMax(keptLastLines + 2, (screen.height() - aroundText) / metrics.lineSpacing());

    QStringList lines = text.split(u'\n');
    QStringList rows;
    for (QString &line : lines) {
        line = shortenLongWords(line, metrics, width);
        rows << wrapLine(line, font, width);
    }
    if (rows.size() > maxRows) {
        const QStringList last = rows.mid(rows.size() - keptLastLines);
        lines = rows.mid(0, maxRows - keptLastLines - 1);
        lines << QStringLiteral("[…]") << last;
    }
    for (QString &line : lines)
        line = isolateQuoted(line);
    return lines.join(u'\n');
}

// Ctrl+C copies the whole report as plain text, as Windows' own boxes do, so a user can paste the
// error into a report.
class ErrorBox : public QMessageBox
{
public:
    ErrorBox(QWidget *owner, const QString &caption, const QString &text)
        : QMessageBox(QMessageBox::Critical, caption, QString(), NoButton, owner)
        , fullText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")))
    {
        setTextFormat(Qt::PlainText);
        setText(fitToScreen(fullText, font(), availableScreen()));
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (!event->matches(QKeySequence::Copy)) {
            QMessageBox::keyPressEvent(event);
            return;
        }
        const QString rule = QStringLiteral("---------------------------\n");
        QStringList buttonTexts;
        for (const QAbstractButton *button : buttons())
            buttonTexts << button->text().remove(u'&');
        QGuiApplication::clipboard()->setText(rule + windowTitle() + u'\n' + rule + fullText + u'\n'
                + rule + buttonTexts.join(QStringLiteral("   ")) + u'\n' + rule);
    }

    // Owned by its window, yet centred on the screen rather than on that window.
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        QRect frame = frameGeometry();
        frame.moveCenter(availableScreen().center());
        move(frame.topLeft());
    }

private:
    QRect availableScreen() const
    {
        const QScreen *shownOn = parentWidget() ? parentWidget()->screen() : screen();
        if (!shownOn)
            shownOn = QGuiApplication::primaryScreen();
        return shownOn ? shownOn->availableGeometry() : QRect(0, 0, 800, 600);
    }

    QString fullText;
};

} // namespace

namespace MessageBox {

Answer showError(const QString &caption, const QString &text, QWidget *owner)
{
    if (const auto answer = std::exchange(nextAnswer, std::nullopt)) {
        lastAnsweredText = text;
        return *answer;
    }

    ErrorBox box(owner, caption, text);
    box.setWindowModality(Qt::ApplicationModal);
    QPushButton *ok = box.addButton(QStringLiteral("&OK"), QMessageBox::AcceptRole);
    QPushButton *cancel = box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == ok ? Answer::Ok : Answer::Cancel;
}

void setNextAnswer(Answer answer)
{
    nextAnswer = answer;
    lastAnsweredText.clear();
}

QString answeredText()
{
    return lastAnsweredText;
}

} // namespace MessageBox
