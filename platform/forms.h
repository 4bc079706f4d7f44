#pragma once

#include <QWidget>

// The class library's form class. A form description can carry settings that Qt Designer has no
// property for; they are stored as dynamic properties and applied by Loaded():
//   "Left", "Top" on the form   the window's position on the screen, in pixels;
//   "FontHeight" on a control   a negative value is the character height in pixels.
class TForm : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Repaints the form's surface at once, before the caller goes on.
    void Refresh();

protected:
    // Called by a derived form right after its description has been set up.
    void Loaded();
};
