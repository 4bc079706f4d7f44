// Every sentence with a count, in every catalogue, said with the counts a reader meets: 0, 1, 2
// and 5. A catalogue that lost a form, or left one unfinished, says "disk(s)".

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

// One message marked as having a count. The context and the source text together are the key by
// which translate() finds it.
struct Counted
{
    QString context;
    QString source;
    QStringList forms; // as the catalogue writes them, singular first
};

// Walks the file from front to back and returns the messages that have a second form. A file that
// cannot be opened gives an empty list, which countsReadRight_data() refuses.
QList<Counted> countedIn(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Counted> found;
    QXmlStreamReader xml(&file);
    // The context's name stands before its messages, so it holds for each of them until the next
    // name is read.
    QString context;
    Counted message;
    bool counted = false;
    while (!xml.atEnd()) {
        // False here only means that an element ended. The loop goes on, because siblings of that
        // element may follow.
        if (!xml.readNextStartElement())
            continue;
        const auto name = xml.name();
        if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            counted = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            message = {context, {}, {}};
        } else if (name == u"source") {
            message.source = xml.readElementText();
        } else if (name == u"numerusform" && counted) {
            message.forms << xml.readElementText();
            // Exactly 2, so a message is added once, as a copy holding two forms;
            // countsReadRight() may therefore index 0 and 1.
            if (message.forms.size() == 2)
                found << message;
        }
    }
    return found;
}

} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void countsReadRight_data();
    void countsReadRight();
};

void TestCatalogues::countsReadRight_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("forms");
    int sentences = 0;
    for (const char *tool : {"judge", "viewer", "submissions"}) {
        for (const char *language : {"de", "en"}) {
            // For judge and de this is judge_de, read from judge/translations/judge_de.ts below
            // SOURCE_DIR.
            const QString catalogue =
                    QStringLiteral("%1_%2").arg(QLatin1String(tool), QLatin1String(language));
            const QList<Counted> found =
                    countedIn(QStringLiteral(SOURCE_DIR "/%1/translations/%2.ts")
                                      .arg(QLatin1String(tool), catalogue));
            // Without this a wrong path would add no rows and the catalogue would go unchecked
            // without notice.
            QVERIFY2(!found.isEmpty(), qPrintable(catalogue));
            for (const Counted &counted : found) {
                QTest::addRow("%s: %s", qPrintable(catalogue), qPrintable(counted.source))
                        << catalogue << counted.context << counted.source << counted.forms;
                ++sentences;
            }
        }
    }
    QVERIFY(sentences > 20);
}

// German and English both say 1 in the singular, 0, 2 and 5 in the plural, and the two differ.
void TestCatalogues::countsReadRight()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QStringList, forms);
    // If both forms were alike, the comparisons below could not tell whether the right one was
    // chosen.
    QVERIFY2(forms[0] != forms[1], "one form for one and for many");
    QTranslator translator;
    // This is the compiled catalogue, while the expected forms come from its source, so the test
    // also notices when the two have drifted apart.
    QVERIFY(translator.load(QStringLiteral(CATALOGUES "/") + catalogue));
    QCoreApplication::installTranslator(&translator);
    static const QRegularExpression handMade(QStringLiteral("\\((s|es|e|n|en)\\)"));
    for (const int count : {0, 1, 2, 5}) {
        // Where the catalogue has no translation, translate() returns the source text with its
        // number filled in, and a "disk(s)" in it shows up below.
        const QString said = QCoreApplication::translate(
                context.toUtf8().constData(), source.toUtf8().constData(), nullptr, count);
        // 1 takes forms[0]; 0, 2 and 5 take forms[1].
        QString expected = forms.value(count == 1 ? 0 : 1);
        expected.replace(QStringLiteral("%n"), QString::number(count));
        QCOMPARE(said, expected);
        QVERIFY2(!said.contains(handMade), qPrintable(said));
        if (source.contains(QStringLiteral("%n")))
            QVERIFY2(said.contains(QString::number(count)), qPrintable(said));
    }
    QCoreApplication::removeTranslator(&translator);
}

QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
