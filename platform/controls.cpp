/*
 * Splits Enter into two halves: a press handler stores the key and its modifiers in a latch, and
 * the release handler acts only if the latch confirms the pair. A confirmed release clicks a
 * button or selects an edit's text. Losing the focus clears the latch, so an earlier press does
 * not count once the focus returns. Buttons also take arrows and plain letters themselves; what is
 * left goes to the Qt base class.
 */
#include "controls.h"

#include "pictures.h"

#include <QIcon>
#include <QKeyEvent>

namespace {

bool isEnter(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

void KeyReleaseLatch::press(const QKeyEvent *event)
{
    if (event->isAutoRepeat())
        return;
    key = event->key();
    modifiers = event->modifiers();
}

bool KeyReleaseLatch::release(const QKeyEvent *event)
{
    // A held key can send releases marked as repeats; taking one would use up the latch while the
    // key is still down.
    if (event->isAutoRepeat())
        return false;
    const bool matches = key == event->key() && modifiers == event->modifiers();
    // Cleared on a mismatch too, so a press is good for one release: Return pressed plain but
    // released with Shift down gives false and is spent.
    key = 0;
    return matches;
}

void TButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // QPushButton would click on the press; the click belongs to the release.
        enterLatch.press(event);
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
        focusNextPrevChild(true);
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
        focusNextPrevChild(false);
        return;
    default:
        if (!clickButtonWithAccessKey(event))
            QPushButton::keyPressEvent(event);
    }
}

void TButton::keyReleaseEvent(QKeyEvent *event)
{
    if (!isEnter(event)) {
        QPushButton::keyReleaseEvent(event);
        return;
    }
    if (enterLatch.release(event))
        click();
}

void TButton::focusInEvent(QFocusEvent *event)
{
    setDefault(true);
    QPushButton::focusInEvent(event);
}

void TButton::focusOutEvent(QFocusEvent *event)
{
    enterLatch.reset();
    setDefault(false);
    QPushButton::focusOutEvent(event);
}

// While a button has the focus there is no text input to take the letter, so the plain letter
// works as the access key of any button in the window.
bool TButton::clickButtonWithAccessKey(const QKeyEvent *event)
{
    // Shift is masked out, so "c" and "C" both count, while Ctrl or Alt leaves the key to
    // QPushButton.
    if (event->isAutoRepeat() || (event->modifiers() & ~Qt::ShiftModifier) != Qt::NoModifier)
        return false;
    // mnemonic() gives "&Close" as Alt+C, so the plain letter is put into that form to compare. A
    // text without an access key gives an empty sequence, which matches no key.
    const QKeySequence pressed(QKeyCombination(Qt::AltModifier, Qt::Key(event->key())));
    for (QAbstractButton *button : window()->findChildren<QAbstractButton *>()) {
        if (button->isVisible() && button->isEnabled()
                && QKeySequence::mnemonic(button->text()) == pressed) {
            button->click();
            return true;
        }
    }
    return false;
}

TBitBtn::TBitBtn(QWidget *parent)
    : TButton(parent)
{
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (buttonKind == bkClose)
            window()->close();
    });
}

void TBitBtn::setKind(Kind kind)
{
    buttonKind = kind;
    if (kind == bkClose) {
        setText(QStringLiteral("&Close"));
        setIcon(embeddedIcon("close", {16, 32}));
    }
}

void TEdit::keyPressEvent(QKeyEvent *event)
{
    if (!isEnter(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Not passed to QLineEdit, so Enter does not emit returnPressed.
    enterLatch.press(event);
}

void TEdit::keyReleaseEvent(QKeyEvent *event)
{
    if (!isEnter(event)) {
        QLineEdit::keyReleaseEvent(event);
        return;
    }
    if (enterLatch.release(event))
        selectAll();
}

void TEdit::focusOutEvent(QFocusEvent *event)
{
    enterLatch.reset();
    QLineEdit::focusOutEvent(event);
}
