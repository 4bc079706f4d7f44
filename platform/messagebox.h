#pragma once

// Every message box of the program goes through here, so tests can answer the next one without
// showing it.

#include <QString>

#include <optional>

class QWidget;

namespace MessageBox {

enum class Answer { Ok, Cancel };

// A modal error box with the buttons "&OK" (default) and "Cancel"; Escape and the close box count
// as Cancel. Lines in text may be separated by CR LF. The box belongs to owner, the window it
// reports on, when there is one, and fits the screen whatever the text.
Answer showError(const QString &caption, const QString &text, QWidget *owner = nullptr);

// The next showError() returns this at once instead of showing the box; answeredText() then
// holds the text it would have shown.
void setNextAnswer(Answer answer);
QString answeredText();

} // namespace MessageBox
