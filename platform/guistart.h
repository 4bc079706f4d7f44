#pragma once

// Starts Qt's GUI layer for a program with windows. Where the window system cannot be reached, Qt
// names its plugin, advises reinstalling and aborts; instead the program says in one line which
// display it tried, after its own name ("show-exercise: cannot open display \":77\""), and ends
// with status 1.

#include <QString>

#include <memory>

class QApplication;

std::unique_ptr<QApplication> startGui(int &argc, char **argv, const QString &program);
