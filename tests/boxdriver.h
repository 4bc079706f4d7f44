#pragma once

// Answers the next message box the way a user would, once it is open.

#include <QString>

#include <functional>

class QMessageBox;

struct SeenBox
{
    QString title;
    QString text; // as the user reads it
};

enum class BoxAction { ClickOk, ClickCancel, PressEscape, PressEnter, CloseBox };

// Waits, without blocking, for a modal message box; then calls seen (if given) and acts on it.
void answerNextBox(BoxAction action, std::function<void(const SeenBox &)> seen = {});
