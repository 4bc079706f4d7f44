/*
 * Applies settings stored as dynamic properties to the form and its direct children, so they must
 * be set before Loaded() runs.
 */
#include "forms.h"

#include <QLabel>

void TForm::Refresh()
{
    repaint();
}

void TForm::Loaded()
{
    const QVariant left = property("Left");
    const QVariant top = property("Top");
    if (left.isValid() && top.isValid())
        move(left.toInt(), top.toInt());

    for (QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QVariant height = control->property("FontHeight");
        // -13 gives a 13 pixel font; zero, positive or missing values change nothing.
        if (height.isValid() && height.toInt() < 0) {
            QFont font = control->font();
            font.setPixelSize(-height.toInt());
            control->setFont(font);
        }
        // Labels fit their text, whatever size the description stored.
        if (auto *label = qobject_cast<QLabel *>(control))
            label->adjustSize();
    }
}
