#pragma once

// The exercise window as a user meets it, made afresh for each test, and its controls by name.

#include "platform/application.h"
#include "uhanoi.h"

#include <QApplication>
#include <QTest>

#include <memory>

class ShownForm
{
protected:
    // Call from the test's init(); fails the test if the window never becomes active.
    bool showForm()
    {
        form = std::make_unique<Tf_rek2>();
        form->show();
        return QTest::qWaitForWindowActive(form.get());
    }
    void closeForm() { form.reset(); }

    template<class T = QWidget>
    T *control(const char *name) const
    {
        auto *widget = form->findChild<T *>(QLatin1String(name));
        Q_ASSERT(widget);
        return widget;
    }

    std::unique_ptr<Tf_rek2> form;
};

// Runs the test class under the application object, as the program runs its window.
template<class Test>
int runWindowTest(int argc, char *argv[])
{
    TApplication application(argc, argv);
    Application->Initialize();
    // Closing a window under test must not end the test run.
    QApplication::setQuitOnLastWindowClosed(false);
    Test test;
    return QTest::qExec(&test, argc, argv);
}
