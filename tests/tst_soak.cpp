#include "boxdriver.h"
#include "platform/application.h"
#include "platform/listbox.h"
#include "uhanoi.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPixmapCache>
#include <QPushButton>
#include <QTest>

#include <malloc.h>
#include <unistd.h>

// Thousands of Start commands on one window: the process must not grow, and the window must end
// up as one command leaves it.
class TestSoak : public QObject
{
    Q_OBJECT
private slots:
    void manyStarts();
};

namespace {

qint64 residentBytes()
{
    // Freed memory that malloc still holds is no leak, nor are the pixmaps Qt keeps up to its
    // cache's limit (from Qt 6.8 on, thousands of error boxes fill it); hand
    // both back before counting.
    QPixmapCache::clear();
    malloc_trim(0);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    return statm.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

} // namespace

void TestSoak::manyStarts()
{
#ifdef PHANOI_SANITIZE
    QSKIP("AddressSanitizer keeps freed memory in quarantine");
#endif
    Tf_rek2 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto *escheibe = form.findChild<QLineEdit *>(QStringLiteral("escheibe"));
    auto *ezuege = form.findChild<QLineEdit *>(QStringLiteral("ezuege"));
    auto *list = form.findChild<TListBox *>(QStringLiteral("lbtransportiere"));
    auto *bstart = form.findChild<QPushButton *>(QStringLiteral("bstart"));

    int reports = 0;
    // One command in 21 has an invalid count and is answered with OK in the real box.
    const auto run = [&](int commands) {
        for (int i = 0; i < commands; ++i) {
            const bool invalid = i % 21 == 10;
            escheibe->setText(invalid ? QStringLiteral("abc") : QString::number(i));
            ezuege->setText(QStringLiteral("42"));
            if (invalid)
                answerNextBox(BoxAction::ClickOk, [&](const SeenBox &) { ++reports; });
            QTest::mouseClick(bstart, Qt::LeftButton);
            if (ezuege->text() != (invalid ? u"42" : u"0"))
                return false;
            // As a person would, go on once the window has its focus back.
            if (invalid && !QTest::qWaitFor([&] { return QApplication::focusWidget() == bstart; }))
                return false;
        }
        return true;
    };

    QVERIFY(run(500));
    const qint64 before = residentBytes();
    const int reportsBefore = reports;
    QVERIFY(run(10500));
    const qint64 after = residentBytes();

    QCOMPARE(reports - reportsBefore, 500);
    QVERIFY2(after - before < 1024 * 1024,
            qPrintable(QStringLiteral("grew by %1 bytes").arg(after - before)));
    QCOMPARE(list->count(), 0);
    QCOMPARE(ezuege->text(), QStringLiteral("0"));
    QCOMPARE(QApplication::focusWidget(), bstart);
    QVERIFY(form.isVisible());
}

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    Application->Initialize();
    TestSoak test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_soak.moc"
