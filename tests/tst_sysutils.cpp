/*
 * Checks StrToInt and IntToStr, the conversions between text and 32-bit integers. Qt Test runs
 * each slot ending in "_data" first to fill a table, then runs the test of the same name once per
 * row, which reads its columns with QFETCH. The tables pin down the number bases by prefix, the
 * 64-bit range in which a text is read before it is cut to 32 bits, and the longest text taken. A
 * refused text must raise EConvertError with the text quoted in its message.
 */
#include "platform/sysutils.h"

#include <QRandomGenerator>
#include <QTest>

class TestSysUtils : public QObject
{
    Q_OBJECT
private slots:
    void acceptedTexts_data();
    void acceptedTexts();
    void rejectedTexts_data();
    void rejectedTexts();
    void intToStr_data();
    void intToStr();
    void roundTrip();
};

void TestSysUtils::acceptedTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint32>("value");

    QTest::newRow("plain") << "3" << 3;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("negative") << "-3" << -3;
    QTest::newRow("plus sign") << "+3" << 3;
    QTest::newRow("leading blanks and tabs") << " \t \t3" << 3;
    QTest::newRow("leading zeros") << "007" << 7;
    QTest::newRow("dollar hex") << "$1F" << 31;
    QTest::newRow("x hex, lower digits") << "x1f" << 31;
    QTest::newRow("X hex") << "X1F" << 31;
    QTest::newRow("0x hex") << "0x1F" << 31;
    QTest::newRow("0X hex") << "0X1f" << 31;
    QTest::newRow("negative hex") << "-$10" << -16;
    QTest::newRow("binary") << "%101" << 5;
    QTest::newRow("octal") << "&17" << 15;
    QTest::newRow("32-bit maximum") << "2147483647" << 2147483647;
    // Written as a subtraction because 2147483648 does not fit an int, so the minimum has no plain
    // int literal.
    QTest::newRow("32-bit minimum") << "-2147483648" << qint32(-2147483647 - 1);
    // Decimal text is read in the signed 64-bit range and only the low 32 bits are kept.
    // 2147483648 has bit 31 alone set, which as a qint32 is the minimum.
    QTest::newRow("decimal wraps past 32 bits") << "2147483648" << qint32(-2147483647 - 1);
    QTest::newRow("4294967296 wraps to 0") << "4294967296" << 0;
    QTest::newRow("4294967297 wraps to 1") << "4294967297" << 1;
    QTest::newRow("$FFFFFFFF is -1") << "$FFFFFFFF" << -1;
    // The low 32 bits of 2^63 - 1 are all ones, hence -1. The 64-bit minimum in the next row has
    // only bit 63 set, so its low half is 0.
    QTest::newRow("64-bit signed maximum") << "9223372036854775807" << -1;
    QTest::newRow("64-bit signed minimum") << "-9223372036854775808" << 0;
    QTest::newRow("hex takes the unsigned 64-bit range") << "$FFFFFFFFFFFFFFFF" << -1;
    QTest::newRow("binary of 64 ones") << "%" + QString(64, u'1') << -1;
    // Leading blanks count towards the length limit: 254 blanks and a digit make 255 characters
    // and pass, while the 256 characters at the end of the rejected table do not.
    QTest::newRow("255 characters") << QString(254, u' ') + "5" << 5;
}

void TestSysUtils::acceptedTexts()
{
    QFETCH(QString, text);
    QFETCH(qint32, value);
    QCOMPARE(StrToInt(text), value);
}

void TestSysUtils::rejectedTexts_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("trailing blank") << "3 ";
    QTest::newRow("empty") << "";
    QTest::newRow("blanks only") << "   ";
    QTest::newRow("lone minus") << "-";
    QTest::newRow("lone plus") << "+";
    QTest::newRow("lone dollar") << "$";
    QTest::newRow("lone 0x") << "0x";
    QTest::newRow("lone percent") << "%";
    QTest::newRow("letters") << "abc";
    QTest::newRow("fraction") << "1.5";
    QTest::newRow("exponent") << "1e3";
    QTest::newRow("trailing letter") << "12a";
    QTest::newRow("twenty nines") << QString(20, u'9');
    QTest::newRow("one past the signed 64-bit maximum") << "9223372036854775808";
    QTest::newRow("one past the signed 64-bit minimum") << "-9223372036854775809";
    QTest::newRow("hex past 64 bits") << "$10000000000000000";
    // A one and 64 zeros is 2^64, which needs 65 bits; the 64 ones in the accepted table are the
    // largest value that still fits.
    QTest::newRow("binary past 64 bits") << "%1" + QString(64, u'0');
    QTest::newRow("digit outside binary") << "%102";
    QTest::newRow("digit outside octal") << "&8";
    QTest::newRow("hex digit in decimal") << "1F";
    QTest::newRow("two signs") << "--3";
    QTest::newRow("sign after prefix") << "$-1";
    QTest::newRow("blank after sign") << "- 3";
    QTest::newRow("leading newline") << "\n3";
    // U+0663 is a digit to Unicode, and Qt's own character functions give it the value 3, but only
    // ASCII digits may count here.
    QTest::newRow("non-ASCII digits") << QString::fromUtf8("\u0663");
    QTest::newRow("full-width digit") << QString::fromUtf8("\uff13");
    QTest::newRow("NUL inside") << QStringLiteral("3") + QChar(0) + QStringLiteral("3");
    QTest::newRow("lone high surrogate") << QString(QChar(0xD800)) + QStringLiteral("3");
    QTest::newRow("lone low surrogate after digit") << QStringLiteral("3") + QChar(0xDC00);
    QTest::newRow("right-to-left mark") << QString(QChar(0x200F)) + QStringLiteral("3");
    QTest::newRow("combining accent") << QStringLiteral("3") + QChar(0x0301);
    QTest::newRow("256 digits") << QString(256, u'1');
    QTest::newRow("256 characters, blanks before a digit") << QString(255, u' ') + "1";
}

void TestSysUtils::rejectedTexts()
{
    QFETCH(QString, text);
    try {
        const qint32 value = StrToInt(text);
        // Reached only when StrToInt throws nothing; the value it returned goes into the failure
        // message.
        QFAIL(qPrintable(QStringLiteral("accepted with value %1").arg(value)));
    } catch (const EConvertError &e) {
        // The message must repeat the text unchanged. For the row with a NUL inside, this also
        // shows that the message is not cut off there.
        QCOMPARE(e.Message(), u'"' + text + QStringLiteral("\" is an invalid integer"));
    }
}

void TestSysUtils::intToStr_data()
{
    QTest::addColumn<qint32>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << 0 << "0";
    QTest::newRow("positive") << 1234567 << "1234567";
    QTest::newRow("negative") << -42 << "-42";
    QTest::newRow("minimum") << qint32(-2147483647 - 1) << "-2147483648";
}

void TestSysUtils::intToStr()
{
    QFETCH(qint32, value);
    QFETCH(QString, text);
    QCOMPARE(IntToStr(value), text);
}

void TestSysUtils::roundTrip()
{
    // A fixed seed keeps a failure reproducible.
    QRandomGenerator random(20261216);
    for (int i = 0; i < 100000; ++i) {
        // The cast turns the upper half of the unsigned range into negative numbers, so both signs
        // are covered.
        const auto n = qint32(random.generate());
        const QString text = IntToStr(n);
        QCOMPARE(IntToStr(StrToInt(text)), text);
    }
}

// Creates no GUI application, so the test also runs without a display.
QTEST_GUILESS_MAIN(TestSysUtils)
#include "tst_sysutils.moc"
