/*
 * Drives the program's main window with mouse and key events and checks its layout, the Start
 * command, the error box and the keyboard handling. ShownForm supplies the window as form, and
 * control looks up a child by its object name. An error box holds up the code that opens it until
 * it is answered, so a test first arranges the answer with answerNextBox or
 * MessageBox::setNextAnswer and only then triggers the command. What can be seen only while the
 * box is open is copied out in a callback and compared afterwards.
 */
#include "boxdriver.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/listbox.h"
#include "platform/messagebox.h"
#include "shownform.h"
#include "uhanoi.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

// The window as a user meets it: each test gets a freshly created window, shown and active.
class TestUhanoi : public QObject, private ShownForm
{
    Q_OBJECT
private slots:
    // Qt Test runs this before every data row too, not just once per test function, so no row
    // meets text or focus left by another. If it fails, the test itself is not run.
    void init();
    void cleanup();

    void controls_data();
    void controls();
    void windowSettings();
    void startsWithStartFocusedAsDefault();

    void validStart_data();
    void validStart();
    void startRepaintsBeforeItReads();
    void invalidStart_data();
    void invalidStart();
    void errorBoxAsShown();
    void errorBoxAnswers_data();
    void errorBoxAnswers();
    void errorBoxCopiesWithCtrlC();
    void okReturnsFocusAndRepeats();
    void boxFitsAnyText_data();
    void boxFitsAnyText();

    void tabOrder();
    void defaultButtonFollowsFocus();
    void arrowKeysOnButtons_data();
    void arrowKeysOnButtons();
    void enterActsOnReleaseOnce();
    void enterInEditSelectsOnly();
    void escapeDoesNothing();
    void tabSelectsEditTextButClickDoesNot();
    void closeKeys_data();
    void closeKeys();
    void letterCIsInputInEdits();
    void resizeMovesNothing();
    void accessibleNames_data();
    void accessibleNames();

private:
    // Goes through event delivery, so an invalid count ends in the error box. Calling bstartClick
    // directly instead lets the exception reach the caller.
    void clickStart() { QTest::mouseClick(control("bstart"), Qt::LeftButton); }
};

void TestUhanoi::init()
{
    QVERIFY(showForm());
}

void TestUhanoi::cleanup()
{
    closeForm();
}

void TestUhanoi::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");

    // Labels size themselves to their text, so only their position is fixed.
    QTest::newRow("Label1") << "Label1"
                            << "QLabel" << QRect(184, 14, 0, 0) << "Der Turm von Hanoi" << 21;
    QTest::newRow("Label2") << "Label2"
                            << "QLabel" << QRect(25, 69, 0, 0) << "Anzahl der Scheiben:" << 19;
    QTest::newRow("Label3") << "Label3"
                            << "QLabel" << QRect(24, 111, 0, 0)
                            << QString::fromUtf8("Anzahl der Züge:") << 19;
    QTest::newRow("Label4") << "Label4"
                            << "QLabel" << QRect(25, 157, 0, 0) << "Transportanweisungen" << 19;
    QTest::newRow("bstart") << "bstart"
                            << "TButton" << QRect(344, 184, 151, 42) << "Start" << 19;
    QTest::newRow("BitBtn1") << "BitBtn1"
                             << "TBitBtn" << QRect(344, 232, 150, 48) << "&Close" << 19;
    QTest::newRow("lbtransportiere") << "lbtransportiere"
                                     << "TListBox" << QRect(24, 184, 305, 357) << "" << 19;
    QTest::newRow("escheibe") << "escheibe"
                              << "TEdit" << QRect(233, 64, 116, 30) << "0" << 19;
    QTest::newRow("ezuege") << "ezuege"
                            << "TEdit" << QRect(233, 111, 116, 30) << "0" << 19;
}

void TestUhanoi::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(int, pixelSize);

    const QWidget *widget = control(qPrintable(name));
    // The class name must match exactly. A cast would also accept a base class or a subclass.
    QCOMPARE(widget->metaObject()->className(), className);
    QCOMPARE(widget->parentWidget(), form.get());
    QCOMPARE(widget->pos(), geometry.topLeft());
    // A QRect of width and height 0 is not valid, which is how the label rows ask for no size
    // check.
    if (geometry.isValid())
        QCOMPARE(widget->size(), geometry.size());
    QCOMPARE(widget->font().family(), QStringLiteral("Arial"));
    QCOMPARE(widget->font().pixelSize(), pixelSize);
    // The font must resolve to a face of the asked-for size, not to a scaled fallback.
    QCOMPARE(QFontInfo(widget->font()).pixelSize(), pixelSize);

    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        QCOMPARE(label->text(), text);
        QVERIFY(!label->autoFillBackground());
        // A label narrower than its text would cut it off.
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(text));
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        QCOMPARE(button->text(), text);
    } else if (const auto *edit = qobject_cast<const QLineEdit *>(widget)) {
        QCOMPARE(edit->text(), text);
        QVERIFY(!edit->isReadOnly());
    } else {
        // Every row that is not a label, button or edit is taken to be a TListBox; a row for
        // another class needs its own branch above.
        const auto *list = qobject_cast<const TListBox *>(widget);
        QCOMPARE(list->count(), 0);
        QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
    }
}

void TestUhanoi::windowSettings()
{
    QCOMPARE(form->objectName(), QStringLiteral("f_rek2"));
    QCOMPARE(form->windowTitle(), QStringLiteral("Rekursion II"));
    // The position includes the window frame, the size below does not.
    QCOMPARE(form->pos(), QPoint(419, 294));
    QCOMPARE(form->size(), QSize(514, 558));
    QCOMPARE(control("Label1")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    // Only Label1 and ezuege have colours of their own; Label2 and escheibe stand for the controls
    // that keep the window's palette.
    QCOMPARE(control("Label2")->palette().color(QPalette::WindowText),
            form->palette().color(QPalette::WindowText));
    QCOMPARE(control("ezuege")->palette().color(QPalette::Base), QColor(255, 255, 0));
    QCOMPARE(control("escheibe")->palette().color(QPalette::Base),
            form->palette().color(QPalette::Base));
    QCOMPARE(control<TBitBtn>("BitBtn1")->kind(), TBitBtn::bkClose);
    QVERIFY(!control<QPushButton>("BitBtn1")->icon().isNull());
    // Four labels, two buttons, two edits and the list. A new control changes this number and
    // needs a row in controls_data.
    QCOMPARE(form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size(), 9);
}

void TestUhanoi::startsWithStartFocusedAsDefault()
{
    QCOMPARE(QApplication::focusWidget(), control("bstart"));
    QVERIFY(control<QPushButton>("bstart")->isDefault());
    QVERIFY(!control<QPushButton>("BitBtn1")->isDefault());
}

void TestUhanoi::validStart_data()
{
    QTest::addColumn<QString>("text");
    for (const char *text :
            {"0", "3", "-3", "+3", "  3", "\t3", "$1F", "0x1F", "%101", "&17", "007", "4294967297"})
        QTest::newRow(text) << QString::fromLatin1(text);
}

// The leftover list entry and the 42 make the command's effect visible: without them an empty list
// and a 0 would prove nothing. For every accepted text the list ends empty and the move count at
// 0. The typed text stays as it was, so "$1F" is not rewritten as 31.
void TestUhanoi::validStart()
{
    QFETCH(QString, text);
    auto *list = control<TListBox>("lbtransportiere");
    list->addItem(QStringLiteral("left over"));
    control<QLineEdit>("ezuege")->setText(QStringLiteral("42"));
    control<QLineEdit>("escheibe")->setText(text);

    clickStart();
    QCOMPARE(list->count(), 0);
    QCOMPARE(control<QLineEdit>("ezuege")->text(), QStringLiteral("0"));
    QCOMPARE(control<QLineEdit>("escheibe")->text(), text);
}

void TestUhanoi::startRepaintsBeforeItReads()
{
    // The surface is painted at once, before the invalid text stops the command.
    struct PaintWatch : QObject
    {
        bool painted = false;
        bool eventFilter(QObject *, QEvent *event) override
        {
            // Collects over all events, so a later event of another type does not reset the flag.
            // Returning false lets each event go on to the window.
            painted |= event->type() == QEvent::Paint;
            return false;
        }
    } watch;
    control<QLineEdit>("escheibe")->setText(QStringLiteral("abc"));
    // Delivers the paint events still pending from showing the window and setting the text.
    // Without this, one of them could be taken for the command's own.
    QCoreApplication::processEvents();
    form->installEventFilter(&watch);
    // Called directly, so the exception arrives here instead of in an error box. No event loop
    // runs before the check, so the paint must have happened within the call itself.
    QVERIFY_THROWS_EXCEPTION(EConvertError, form->bstartClick(control("bstart")));
    QVERIFY(watch.painted);
}

void TestUhanoi::invalidStart_data()
{
    QTest::addColumn<QString>("text");
    for (const char *text :
            {"3 ", "", "   ", "-", "$", "abc", "1.5", "1e3", "12a", "99999999999999999999"})
        QTest::newRow(text) << QString::fromLatin1(text);
    QTest::newRow("256 digits") << QString(256, u'1');
}

// Shows how far the command gets: the list is already cleared, but the move count keeps its 42
// because reading the disk count throws before a new one is written.
void TestUhanoi::invalidStart()
{
    QFETCH(QString, text);
    auto *list = control<TListBox>("lbtransportiere");
    list->addItem(QStringLiteral("left over"));
    control<QLineEdit>("ezuege")->setText(QStringLiteral("42"));
    control<QLineEdit>("escheibe")->setText(text);

    // Has to be set before the click, since the command asks for the answer while the click is
    // being handled.
    MessageBox::setNextAnswer(MessageBox::Answer::Ok);
    clickStart();
    // This is the message before display, with "\r\n" as line end; the box shows it with "\n".
    QCOMPARE(MessageBox::answeredText(),
            u'"' + text
                    + QStringLiteral("\" is an invalid integer.\r\n\r\n"
                                     "Press OK to ignore and risk data corruption.\r\n"
                                     "Press Cancel to kill the program."));
    QCOMPARE(list->count(), 0);
    QCOMPARE(control<QLineEdit>("ezuege")->text(), QStringLiteral("42"));
}

void TestUhanoi::errorBoxAsShown()
{
    control<QLineEdit>("escheibe")->setText(QStringLiteral("abc"));
    SeenBox seen;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString defaultButton;
    bool mainWindowBlocked = false;
    const QWidget *owner = nullptr;
    QPoint offCentre;
    // The callback runs while the box is open. It only copies values out, because a QCOMPARE in
    // here would return from the lambda and not from the test.
    answerNextBox(BoxAction::ClickOk, [&](const SeenBox &box) {
        seen = box;
        auto *messageBox = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        owner = messageBox->parentWidget();
        // A null vector if both centres coincide.
        offCentre = messageBox->frameGeometry().center()
                - messageBox->screen()->availableGeometry().center();
        icon = messageBox->icon();
        defaultButton = messageBox->defaultButton()->text();
        // An application-modal window blocks input to every other window of the program.
        mainWindowBlocked = messageBox->windowModality() == Qt::ApplicationModal
                && QGuiApplication::modalWindow() == messageBox->windowHandle();
    });
    // Returns only after the box is closed, so the captured variables are filled by the time they
    // are compared.
    clickStart();
    // The title is the program's file name without directory and last suffix.
    QCOMPARE(seen.title, QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    QCOMPARE(seen.text,
            QStringLiteral("\"abc\" is an invalid integer.\n\n"
                           "Press OK to ignore and risk data corruption.\n"
                           "Press Cancel to kill the program."));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(defaultButton, QStringLiteral("&OK"));
    QVERIFY(mainWindowBlocked);
    // Owned by the window, yet centred on the screen, not on the window.
    QCOMPARE(owner, form.get());
    // Centres are whole pixels, so halves get rounded. One pixel off on each axis gives a length
    // of 2, which is still accepted.
    QVERIFY2(offCentre.manhattanLength() <= 2,
            qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
}

void TestUhanoi::errorBoxAnswers_data()
{
    QTest::addColumn<BoxAction>("action");
    QTest::addColumn<MessageBox::Answer>("answer");

    QTest::newRow("OK button") << BoxAction::ClickOk << MessageBox::Answer::Ok;
    QTest::newRow("Enter on the default button") << BoxAction::PressEnter << MessageBox::Answer::Ok;
    QTest::newRow("Cancel button") << BoxAction::ClickCancel << MessageBox::Answer::Cancel;
    QTest::newRow("Escape") << BoxAction::PressEscape << MessageBox::Answer::Cancel;
    // Closing the box without choosing a button counts as Cancel, just like Escape, never as OK.
    QTest::newRow("close box") << BoxAction::CloseBox << MessageBox::Answer::Cancel;
}

void TestUhanoi::errorBoxAnswers()
{
    QFETCH(BoxAction, action);
    QFETCH(MessageBox::Answer, answer);
    // Must come first: showError does not return until the box has been answered.
    answerNextBox(action);
    QCOMPARE(MessageBox::showError(QStringLiteral("caption"), QStringLiteral("text")), answer);
}

void TestUhanoi::errorBoxCopiesWithCtrlC()
{
    // Emptied so that text copied earlier cannot make the comparison succeed.
    QApplication::clipboard()->clear();
    // The key has to reach the box while it is open, so it is sent from the callback, before OK is
    // clicked.
    answerNextBox(BoxAction::ClickOk, [](const SeenBox &) {
        QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_C, Qt::ControlModifier);
    });
    MessageBox::showError(QStringLiteral("phanoi"), QStringLiteral("line one\r\nline two"));
    // The copy has the caption, the text and the button row between dashed lines. Line ends are
    // turned into "\n", and the buttons appear without the "&" of their shortcuts.
    QCOMPARE(QApplication::clipboard()->text(),
            QStringLiteral("---------------------------\nphanoi\n---------------------------\n"
                           "line one\nline two\n---------------------------\n"
                           "OK   Cancel\n---------------------------\n"));
}

void TestUhanoi::okReturnsFocusAndRepeats()
{
    auto *escheibe = control<QLineEdit>("escheibe");
    escheibe->setText(QStringLiteral("abc"));
    QWidget *bstart = control("bstart");

    // The second round shows that the first box left the window usable: the same key on the same
    // button brings up one more box.
    for (int round = 0; round < 2; ++round) {
        int boxes = 0;
        answerNextBox(BoxAction::ClickOk, [&](const SeenBox &) { ++boxes; });
        QTest::keyClick(bstart, Qt::Key_Space);
        QCOMPARE(boxes, 1);
        // The window system may hand the focus back some time after the box has closed, so this
        // waits for it instead of checking once.
        QTRY_COMPARE(QApplication::focusWidget(), bstart);
        QCOMPARE(QApplication::activeWindow(), form.get());
    }
}

void TestUhanoi::boxFitsAnyText_data()
{
    QTest::addColumn<QString>("typed");
    // Whether lines of the message are left out on screen, with a line "[…]" in their place.
    QTest::addColumn<bool>("cut");

    QStringList numbers;
    for (int i = 1; i <= 60; ++i)
        numbers << QString::number(i);
    // 32767 characters in all, the most a QLineEdit holds by default. The 16000 words below make
    // 32000 and stay under that.
    QTest::newRow("longest word") << QString(32766, u'7') + u'x' << false;
    QTest::newRow("60 lines") << numbers.join(u'\n') << true;
    QTest::newRow("16000 words") << QStringLiteral("1 ").repeated(16000) << true;
    QTest::newRow("right to left") << QString::fromUtf8("שלום עולם") << false;
}

void TestUhanoi::boxFitsAnyText()
{
    QFETCH(QString, typed);
    QFETCH(bool, cut);
    control<QLineEdit>("escheibe")->setText(typed);
    // Makes sure that the edit took the whole text; if it had been shortened, the box would be
    // tried with less than the row asks for.
    QCOMPARE(control<QLineEdit>("escheibe")->text(), typed);

    QRect screen;
    QRect box;
    QList<QRect> buttons;
    QStringList shownLines;
    QApplication::clipboard()->clear();
    answerNextBox(BoxAction::ClickOk, [&](const SeenBox &) {
        auto *messageBox = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        screen = messageBox->screen()->availableGeometry();
        box = messageBox->frameGeometry();
        // A button's own geometry is relative to its parent, so it is mapped to screen coordinates
        // before it can be compared with the screen.
        for (const QAbstractButton *button : messageBox->buttons())
            buttons << QRect(button->mapToGlobal(QPoint()), button->size());
        shownLines = messageBox->text().split(u'\n');
        QTest::keyClick(messageBox, Qt::Key_C, Qt::ControlModifier);
    });
    QTest::keyClick(control("bstart"), Qt::Key_Space);

    QVERIFY2(screen.contains(box),
            qPrintable(QStringLiteral("%1x%2").arg(box.width()).arg(box.height())));
    QCOMPARE(buttons.size(), 2);
    for (const QRect &button : std::as_const(buttons))
        QVERIFY(screen.contains(button));
    // U+200E is the left-to-right mark. In front of a line it settles the reading direction, even
    // when the typed text starts with Hebrew letters.
    QCOMPARE(shownLines.contains(QStringLiteral("\u200E[…]")), cut);
    QCOMPARE(shownLines.last(), QStringLiteral("\u200EPress Cancel to kill the program."));
    // Whatever the typed text holds, each line reads left to right.
    for (const QString &line : std::as_const(shownLines))
        QVERIFY2(!line.isRightToLeft(), qPrintable(line));
    // The copy holds the whole message, exactly.
    QVERIFY(QApplication::clipboard()->text().contains(
            u'"' + typed + QStringLiteral("\" is an invalid integer.\n")));
}

void TestUhanoi::tabOrder()
{
    // The first control is repeated at the end, so the walk forward also checks the step from the
    // last control back to the first.
    const QStringList order = {
            "bstart", "BitBtn1", "lbtransportiere", "escheibe", "ezuege", "bstart"};
    for (qsizetype i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
    }
    // Focus is on bstart again, so the first step back must wrap to ezuege at index 4, and the
    // walk ends at index 0.
    for (qsizetype i = order.size() - 2; i >= 0; --i) {
        // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier still
        // set.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
    }
}

// The focused button is the default one. With the focus in an edit there is no default button, so
// Enter there has nothing to press.
void TestUhanoi::defaultButtonFollowsFocus()
{
    auto *bstart = control<QPushButton>("bstart");
    auto *close = control<QPushButton>("BitBtn1");
    QTest::keyClick(bstart, Qt::Key_Tab);
    QVERIFY(!bstart->isDefault());
    QVERIFY(close->isDefault());
    control("escheibe")->setFocus(Qt::MouseFocusReason);
    QVERIFY(!bstart->isDefault());
    QVERIFY(!close->isDefault());
}

// On a button, Right and Down move like Tab, Left and Up like Shift+Tab, through the whole tab
// order and not just between the two buttons. Right on Close therefore leads to the list, and Left
// on Start wraps to ezuege. In the edits and the list the arrow keys do not move the focus.
void TestUhanoi::arrowKeysOnButtons_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("to");

    QTest::newRow("Right on Start") << "bstart" << Qt::Key_Right << "BitBtn1";
    QTest::newRow("Down on Start") << "bstart" << Qt::Key_Down << "BitBtn1";
    QTest::newRow("Left on Start wraps") << "bstart" << Qt::Key_Left << "ezuege";
    QTest::newRow("Up on Start wraps") << "bstart" << Qt::Key_Up << "ezuege";
    QTest::newRow("Right on Close") << "BitBtn1" << Qt::Key_Right << "lbtransportiere";
    QTest::newRow("Left on Close") << "BitBtn1" << Qt::Key_Left << "bstart";
    QTest::newRow("Right in an edit stays") << "escheibe" << Qt::Key_Right << "escheibe";
    QTest::newRow("Down in the list stays")
            << "lbtransportiere" << Qt::Key_Down << "lbtransportiere";
}

void TestUhanoi::arrowKeysOnButtons()
{
    QFETCH(QString, from);
    QFETCH(Qt::Key, key);
    QFETCH(QString, to);
    control(qPrintable(from))->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(control(qPrintable(from)), key);
    QCOMPARE(QApplication::focusWidget()->objectName(), to);
}

// Enter clicks a button only if press and release both reach it with the same modifiers. The spy
// counts the clicks over all the steps, so each expected number includes the earlier ones.
void TestUhanoi::enterActsOnReleaseOnce()
{
    auto *bstart = control<QPushButton>("bstart");
    auto *escheibe = control<QLineEdit>("escheibe");
    QSignalSpy clicks(bstart, &QAbstractButton::clicked);

    QTest::keyPress(bstart, Qt::Key_Return);
    QCOMPARE(clicks.size(), 0);
    for (int i = 0; i < 5; ++i) {
        // The last argument marks the event as a repeat, as sent while a key is held down;
        // QTest::keyPress sends only a first press. sendEvent delivers at once and does not take
        // ownership, so the event may live on the stack.
        QKeyEvent repeat(
                QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
        QApplication::sendEvent(bstart, &repeat);
    }
    QCOMPARE(clicks.size(), 0);
    QTest::keyRelease(bstart, Qt::Key_Return);
    QCOMPARE(clicks.size(), 1);

    // Released with another modifier than it went down with: nothing.
    QTest::keyPress(bstart, Qt::Key_Return);
    QTest::keyRelease(bstart, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(clicks.size(), 1);

    // Went down on another control: nothing.
    escheibe->setFocus(Qt::MouseFocusReason);
    QTest::keyPress(escheibe, Qt::Key_Return);
    bstart->setFocus(Qt::MouseFocusReason);
    QTest::keyRelease(bstart, Qt::Key_Return);
    QCOMPARE(clicks.size(), 1);

    // The keypad's Enter counts as Enter.
    QTest::keyClick(bstart, Qt::Key_Enter, Qt::KeypadModifier);
    // Two, so the two refused attempts neither counted nor kept the button from taking this one.
    QCOMPARE(clicks.size(), 2);
}

void TestUhanoi::enterInEditSelectsOnly()
{
    auto *escheibe = control<QLineEdit>("escheibe");
    escheibe->setText(QStringLiteral("abc"));
    escheibe->setFocus(Qt::MouseFocusReason);
    // Starts without a selection, so the one found later must come from the Enter key.
    escheibe->deselect();
    QSignalSpy clicks(control<QPushButton>("bstart"), &QAbstractButton::clicked);

    QTest::keyPress(escheibe, Qt::Key_Return);
    // As on the buttons, the press alone does nothing; the release selects the text.
    QVERIFY(!escheibe->hasSelectedText());
    QTest::keyRelease(escheibe, Qt::Key_Return);
    QCOMPARE(escheibe->selectedText(), QStringLiteral("abc"));
    QCOMPARE(escheibe->text(), QStringLiteral("abc"));
    QCOMPARE(clicks.size(), 0);

    escheibe->deselect();
    QTest::keyClick(escheibe, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(escheibe->selectedText(), QStringLiteral("abc"));
}

void TestUhanoi::escapeDoesNothing()
{
    QSignalSpy clicks(control<QPushButton>("bstart"), &QAbstractButton::clicked);
    // These are all the controls in the tab order. Wherever the focus is, Escape must leave it
    // there, keep the window open and not press Start.
    for (const char *name : {"bstart", "BitBtn1", "lbtransportiere", "escheibe", "ezuege"}) {
        control(name)->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(control(name), Qt::Key_Escape);
        QVERIFY2(form->isVisible(), name);
        QCOMPARE(QApplication::focusWidget(), control(name));
    }
    QCOMPARE(clicks.size(), 0);
}

void TestUhanoi::tabSelectsEditTextButClickDoesNot()
{
    auto *escheibe = control<QLineEdit>("escheibe");
    escheibe->setText(QStringLiteral("12"));
    // The list comes just before escheibe in the tab order, so one Tab leads into the edit.
    control("lbtransportiere")->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(control("lbtransportiere"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), escheibe);
    QCOMPARE(escheibe->selectedText(), QStringLiteral("12"));

    // Moves the focus away and clears the selection left by Tab. Otherwise the click would not
    // bring the focus in, and the old selection would still be there.
    control("bstart")->setFocus(Qt::OtherFocusReason);
    escheibe->deselect();
    QTest::mouseClick(escheibe, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), escheibe);
    QVERIFY(!escheibe->hasSelectedText());
}

// Alt+C is the shortcut of "&Close" and works from any of the three kinds of control. The bare
// letter, small or capital, works from a button, which takes no text; in an edit it is input, as
// letterCIsInputInEdits checks.
void TestUhanoi::closeKeys_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QTestEventList>("keys");

    QTestEventList altC;
    altC.addKeyClick(Qt::Key_C, Qt::AltModifier);
    QTestEventList letterC;
    letterC.addKeyClick(Qt::Key_C);
    QTestEventList capitalC;
    capitalC.addKeyClick(Qt::Key_C, Qt::ShiftModifier);
    QTestEventList enter;
    enter.addKeyClick(Qt::Key_Return);
    QTestEventList space;
    space.addKeyClick(Qt::Key_Space);

    QTest::newRow("Alt+C on Start") << "bstart" << altC;
    QTest::newRow("Alt+C in an edit") << "escheibe" << altC;
    QTest::newRow("Alt+C in the list") << "lbtransportiere" << altC;
    QTest::newRow("c on Start") << "bstart" << letterC;
    QTest::newRow("C on Start") << "bstart" << capitalC;
    QTest::newRow("c on Close") << "BitBtn1" << letterC;
    QTest::newRow("Enter on Close") << "BitBtn1" << enter;
    QTest::newRow("Space on Close") << "BitBtn1" << space;
}

void TestUhanoi::closeKeys()
{
    QFETCH(QString, focus);
    QFETCH(QTestEventList, keys);
    QWidget *target = control(qPrintable(focus));
    target->setFocus(Qt::OtherFocusReason);
    keys.simulate(target);
    // Waits, because the window need not be closed yet when the keys have been delivered.
    QTRY_VERIFY(!form->isVisible());
}

void TestUhanoi::letterCIsInputInEdits()
{
    auto *escheibe = control<QLineEdit>("escheibe");
    escheibe->setFocus(Qt::MouseFocusReason);
    // Puts the cursor behind the initial "0" without selecting it, so the letters are appended and
    // give "0cC" instead of replacing it.
    escheibe->end(false);
    QTest::keyClicks(escheibe, QStringLiteral("cC"));
    QCOMPARE(escheibe->text(), QStringLiteral("0cC"));
    QVERIFY(form->isVisible());
}

void TestUhanoi::resizeMovesNothing()
{
    // The search is recursive, so it also covers widgets inside the controls, such as the viewport
    // of the list.
    const QList<QWidget *> children = form->findChildren<QWidget *>();
    QList<QRect> before;
    for (const QWidget *child : children)
        before << child->geometry();
    // First larger, then smaller than the space the controls take up: a layout or an anchor would
    // move or resize them in at least one direction.
    form->resize(800, 700);
    form->resize(200, 150);
    for (qsizetype i = 0; i < children.size(); ++i)
        QCOMPARE(children[i]->geometry(), before[i]);
}

// The edits and the list have no caption of their own and are named by the label that belongs to
// them. The buttons use their own text, without the "&" of the shortcut.
void TestUhanoi::accessibleNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessibleName");

    QTest::newRow("escheibe") << "escheibe"
                              << "Anzahl der Scheiben:";
    QTest::newRow("ezuege") << "ezuege" << QString::fromUtf8("Anzahl der Züge:");
    QTest::newRow("lbtransportiere") << "lbtransportiere"
                                     << "Transportanweisungen";
    QTest::newRow("bstart") << "bstart"
                            << "Start";
    QTest::newRow("BitBtn1") << "BitBtn1"
                             << "Close";
}

void TestUhanoi::accessibleNames()
{
    QFETCH(QString, name);
    QFETCH(QString, accessibleName);
    // Qt keeps the interface in a cache and owns it, so it is not deleted here.
    QAccessibleInterface *accessible =
            QAccessible::queryAccessibleInterface(control(qPrintable(name)));
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), accessibleName);
}

int main(int argc, char *argv[])
{
    return runWindowTest<TestUhanoi>(argc, argv);
}

#include "tst_uhanoi.moc"
