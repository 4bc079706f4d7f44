/*
 * Answers a message box from a timer, because a modal box keeps its caller waiting while events
 * still run. Call answerNextBox before the code that opens the box; each call answers one box, and
 * needs the application object to exist.
 */
#include "boxdriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {

QAbstractButton *buttonWithText(QMessageBox *box, const QString &text)
{
    for (QAbstractButton *button : box->buttons()) {
        // The match is exact, mnemonic included: "&OK" is found where "OK" would not be.
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

void act(QMessageBox *box, BoxAction action)
{
    switch (action) {
    case BoxAction::ClickOk:
        QTest::mouseClick(buttonWithText(box, QStringLiteral("&OK")), Qt::LeftButton);
        break;
    case BoxAction::ClickCancel:
        QTest::mouseClick(buttonWithText(box, QStringLiteral("Cancel")), Qt::LeftButton);
        break;
    case BoxAction::PressEscape:
        QTest::keyClick(box, Qt::Key_Escape);
        break;
    case BoxAction::PressEnter:
        QTest::keyClick(box, Qt::Key_Return);
        break;
    case BoxAction::CloseBox:
        box->close();
        break;
    }
}

} // namespace

void answerNextBox(BoxAction action, std::function<void(const SeenBox &)> seen)
{
    auto *poll = new QTimer(qApp);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, action, seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Other modal windows are passed over, and polling goes on without a time limit.
        if (!box || !box->isVisible())
            return;
        // Stopped before acting, so that events handled during the click cannot fire the timer
        // again.
        poll->stop();
        poll->deleteLater();
        // Marks that only set the reading direction are not seen.
        static const QRegularExpression directionMarks(
                QStringLiteral("[\\x{200E}\\x{2068}\\x{2069}]"));
        if (seen)
            seen({box->windowTitle(), box->text().remove(directionMarks)});
        // Comes after seen, since acting may close the box.
        act(box, action);
    });
    poll->start();
}
