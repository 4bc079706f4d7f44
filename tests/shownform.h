#pragma once

// The exercise window as a user meets it, made afresh for each test, and its controls by name.

#include "uhanoi.h"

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
