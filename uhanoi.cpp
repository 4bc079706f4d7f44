#include "uhanoi.h"

#include "platform/application.h"
#include "platform/routine.h"
#include "platform/sysutils.h"

#include <cstdint>

Tf_rek2 *f_rek2 = nullptr;

Tf_rek2::Tf_rek2(QWidget *parent)
    : TForm(parent)
{
    setupUi(this);
    Loaded();
}

void Tf_rek2::bstartClick()
{
    Application->Dispatch([this, Sender = sender()] { bstartClick(Sender); });
}

void Tf_rek2::bstartClick(QObject * /*Sender*/)
{
    [[maybe_unused]] std::int32_t anzahl = 0;
    std::int32_t i = 0;
    [[maybe_unused]] std::int32_t z = 0;

    NestedRoutine<void(std::int32_t, AnsiChar, AnsiChar, AnsiChar)> transportiere;
    transportiere = [&]([[maybe_unused]] std::int32_t n, [[maybe_unused]] AnsiChar quellstab,
                            [[maybe_unused]] AnsiChar zielstab,
                            [[maybe_unused]] AnsiChar hilfsstab) {
        // The student's part. Declared before it is assigned, the routine can call itself as
        // transportiere(n - 1, ...), and it reaches i, z, anzahl and the window's controls, such
        // as lbtransportiere->addItem(...).
    };

    Refresh();
    lbtransportiere->clear();
    i = 0;
    z = 0;
    anzahl = StrToInt(escheibe->text());
    transportiere(anzahl, 'Q', 'Z', 'H');
    ezuege->setText(IntToStr(i));
}
