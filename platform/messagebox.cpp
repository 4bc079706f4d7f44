#include "messagebox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <utility>

namespace {

std::optional<MessageBox::Answer> nextAnswer;
QString lastAnsweredText;

// Ctrl+C copies the whole box as plain text, as Windows' own boxes do, so a user can paste the
// error into a report.
class ErrorBox : public QMessageBox
{
public:
    ErrorBox(const QString &caption, const QString &text)
        : QMessageBox(QMessageBox::Critical, caption, QString())
        , fullText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")))
    {
        setTextFormat(Qt::PlainText);
        setText(fittingText());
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

private:
    // The box wraps its text at spaces only; a word too wide for that (a long typed text) is
    // shortened in the middle, so the box and its buttons stay on the screen.
    QString fittingText() const
    {
        const QScreen *screen = QGuiApplication::primaryScreen();
        const int maxWidth = screen ? screen->availableGeometry().width() / 2 : 400;
        const QFontMetrics metrics(font());
        QStringList lines = fullText.split(u'\n');
        for (QString &line : lines) {
            QStringList words = line.split(u' ');
            for (QString &word : words)
                word = metrics.elidedText(word, Qt::ElideMiddle, maxWidth);
            line = words.join(u' ');
        }
        return lines.join(u'\n');
    }

    QString fullText;
};

} // namespace

namespace MessageBox {

Answer showError(const QString &caption, const QString &text)
{
    if (const auto answer = std::exchange(nextAnswer, std::nullopt)) {
        lastAnsweredText = text;
        return *answer;
    }

    ErrorBox box(caption, text);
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
