#pragma once

#include "platform/forms.h"
#include "ui_uhanoi.h"

// The exercise window. Its controls and their settings come from uhanoi.ui; the form binds the
// click of bstart to bstartClick by name.
class Tf_rek2 : public TForm, private Ui::Tf_rek2
{
    Q_OBJECT
public:
    explicit Tf_rek2(QWidget *parent = nullptr);

    // The Start command. Throws EConvertError when escheibe does not hold a number.
    void bstartClick(QObject *Sender);

private slots:
    void bstartClick();
};

extern Tf_rek2 *f_rek2;
