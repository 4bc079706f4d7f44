#include "messagebox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include <utility>

namespace {

std::optional<MessageBox::Answer> nextAnswer;
QString lastAnsweredText;

// Ctrl+C copies the whole box as plain text, as Windows' own boxes do, so a user can paste the
// error into a report.
class ErrorBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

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
        QGuiApplication::clipboard()->setText(rule + windowTitle() + u'\n' + rule + text() + u'\n'
                + rule + buttonTexts.join(QStringLiteral("   ")) + u'\n' + rule);
    }
};

} // namespace

namespace MessageBox {

Answer showError(const QString &caption, const QString &text)
{
    if (const auto answer = std::exchange(nextAnswer, std::nullopt)) {
        lastAnsweredText = text;
        return *answer;
    }

    ErrorBox box(QMessageBox::Critical, caption,
            QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    box.setTextFormat(Qt::PlainText);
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
