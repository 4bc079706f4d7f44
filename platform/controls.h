#pragma once

// The class library's control kinds, mapped onto Qt widgets with the keyboard rules of its
// windows: Enter acts on release, a focused push button is the default button, arrow keys move
// between buttons, and a button's access key works without Alt while a button has the focus.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class QKeyEvent;

// Remembers which key went down so that the action waits for its release; a release without a
// matching press (focus moved in between, or another modifier) does nothing.
class KeyReleaseLatch
{
public:
    void press(const QKeyEvent *event);
    bool release(const QKeyEvent *event);
    void reset() { key = 0; }

private:
    int key = 0;
    Qt::KeyboardModifiers modifiers;
};

class TButton : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool clickButtonWithAccessKey(const QKeyEvent *event);

    KeyReleaseLatch enterLatch;
};

class TBitBtn : public TButton
{
    Q_OBJECT
    Q_PROPERTY(Kind kind READ kind WRITE setKind)
public:
    enum Kind { bkCustom, bkClose };
    Q_ENUM(Kind)

    explicit TBitBtn(QWidget *parent = nullptr);

    Kind kind() const { return buttonKind; }
    void setKind(Kind kind);

private:
    Kind buttonKind = bkCustom;
};

class TEdit : public QLineEdit
{
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    KeyReleaseLatch enterLatch;
};
