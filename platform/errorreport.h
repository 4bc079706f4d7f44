#pragma once

#include <QString>

// The text of the box that reports an exception: the message, ended with a full stop, and the
// choice between going on and ending the program. Lines are separated by CR LF.
QString errorReportText(const QString &message);
