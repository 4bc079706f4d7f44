/*
 * Checks what is written about a whole class: the CSV, HTML, JUnit and JSON reports, the summary
 * of first faults, and the division of a class into parts. No submission is compiled or run; the
 * tests build StudentResult values by hand, with one row for each number of disks, or through
 * unjudged() for a student with a single fault, and compare the text that comes out. The JSON is
 * checked through the other reports too, since results read back must give the same CSV, HTML and
 * JUnit output. everyField() feeds both that round trip and the damaged JSON of notResults, so a
 * change to its values can remove text that the damaging replacements look for.
 */
#include "reports/junit.h"
#include "submissions/classparts.h"
#include "submissions/classreport.h"
#include "submissions/classsummary.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QTest>

// What a class's reports make of names and faults a hostile submission chose.
class TestClassReport : public QObject
{
    Q_OBJECT
private slots:
    void csvField_data();
    void csvField();
    void printable_data();
    void printable();
    void reportsShowNoControls();
    void statusColumns();
    void classSummary();
    void readPart_data();
    void readPart();
    void partsShareTheClass();
    void resultsReadBack();
    void notResults_data();
    void notResults();
    void junitFileNames_data();
    void junitFileNames();
};

// An apostrophe goes before a field that starts with =, +, -, @, a tab or a carriage return.
// Quotation marks are a separate step, for fields holding a comma, a quotation mark or a carriage
// return. The comma at the end of each expected text proves that the field stops there.
void TestClassReport::csvField_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("field"); // as the CSV row starts
    QTest::newRow("plain") << "anna"
                           << "anna,";
    // Both steps at once: the apostrophe goes in front, the two inner quotation marks are doubled,
    // and the whole is then quoted, so the apostrophe stands inside the quotation marks.
    QTest::newRow("a formula") << "=HYPERLINK(\"x\")"
                               << "\"'=HYPERLINK(\"\"x\"\")\",";
    QTest::newRow("plus") << "+1"
                          << "'+1,";
    QTest::newRow("minus") << "-2+3"
                           << "'-2+3,";
    QTest::newRow("at") << "@SUM(A1)"
                        << "'@SUM(A1),";
    // A tab gets the apostrophe but no quotation marks, unlike the carriage return below, which
    // gets both.
    QTest::newRow("tab") << "\tx"
                         << "'\tx,";
    QTest::newRow("carriage return") << "\rx"
                                     << "\"'\rx\",";
    // For a spreadsheet that splits on tabs or semicolons, whatever a field is quoted with.
    QTest::newRow("a formula after a tab") << "x\t=1+1"
                                           << "x\t'=1+1,";
    // Each semicolon counts as the start of a new field, so the = and the @ both get an apostrophe
    // while the x keeps none.
    QTest::newRow("a formula after a semicolon") << "x;=1+1;@SUM(A1)"
                                                 << "x;'=1+1;'@SUM(A1),";
    // The first tab follows x and stays as it is. The second stands where a new field would begin,
    // and a tab is itself a character that needs the apostrophe there.
    QTest::newRow("a tab after a tab") << "x\t\ty"
                                       << "x\t'\ty,";
    QTest::newRow("inside, not first") << "a=b"
                                       << "a=b,";
    QTest::newRow("comma") << "a,b"
                           << "\"a,b\",";
}

void TestClassReport::csvField()
{
    QFETCH(QString, name);
    QFETCH(QString, field);
    const QString csv = QString::fromUtf8(toCsv({unjudged(
            name, exercisecheck::Status::NotTried, {{"kind", "no-file"}, {"problem", "=1+1"}})}));
    // Row 0 holds the headings and row 1 the student. The lone carriage return in one of the names
    // does not split its row, as no line feed follows it.
    const QStringList rows = csv.split(QStringLiteral("\r\n"));
    QVERIFY2(rows.value(1).startsWith(field), qPrintable(rows.value(1)));
    // The fault, a field of its own, is quoted as the name is.
    QVERIFY2(
            rows.value(1).contains(QStringLiteral(",'=1+1,not-tried,")), qPrintable(rows.value(1)));
}

void TestClassReport::printable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "Müller 11/11"
                           << "Müller 11/11";
    QTest::newRow("a title set") << "\x1b]0;owned\x07"
                                 << "\\x1b]0;owned\\x07";
    QTest::newRow("the row above erased") << "\x1b[1A\x1b[2K"
                                          << "\\x1b[1A\\x1b[2K";
    QTest::newRow("a new line") << "a\nb\rc"
                                << "a\\x0ab\\x0dc";
    // U+009B does the work of escape and [ in one character. It is built from a QChar because in a
    // literal the 2 after \x9b would be read as a further hex digit.
    QTest::newRow("C1 escape") << QString(QChar(0x9b)) + "2J"
                               << "\\x9b2J";
    QTest::newRow("delete") << "a\x7f"
                            << "a\\x7f";
    QTest::newRow("shown right to left") << QString(QChar(0x202E)) + "fdp.exe"
                                         << "\\u202efdp.exe";
    // Both the opening and the closing mark are shown as codes, and the letter between them is
    // untouched.
    QTest::newRow("an isolate") << QString(QChar(0x2067)) + "a" + QChar(0x2069)
                                << "\\u2067a\\u2069";
}

void TestClassReport::printable()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    // The leading :: is needed, since inside this class the plain name means the test slot.
    QCOMPARE(::printable(text), shown);
}

// A NUL, a bell or a mark that turns the text round reaches neither the spreadsheet nor the page.
void TestClassReport::reportsShowNoControls()
{
    // The NUL is added as a QChar, because a string read from a char pointer would end at it.
    const QString name = QStringLiteral("a") + QChar(0) + QStringLiteral("b\x07") + QChar(0x202E)
            + QStringLiteral("c");
    // The same text serves as name and as problem, so both ways into the reports are covered.
    const StudentResult result = unjudged(
            name, exercisecheck::Status::NotTried, {{"kind", "no-file"}, {"problem", name}});
    for (const QByteArray &report : {toCsv({result}), toHtml({result}, {})}) {
        const QString text = QString::fromUtf8(report);
        QVERIFY(!text.contains(QChar(0)));
        QVERIFY(!text.contains(u'\x07'));
        QVERIFY(!text.contains(QChar(0x202E)));
        // The characters have to be shown as codes, not dropped: a report that left them out would
        // pass the three checks above and fail here.
        QVERIFY2(text.contains(QStringLiteral("a\\x00b\\x07\\u202ec")), report.constData());
    }
}

// After the sentences in the class's language, a count's status, the same in every language.
void TestClassReport::statusColumns()
{
    using exercisecheck::Status;
    QList<checkreport::Row> rows;
    for (int disks = 0; disks <= exercisecheck::mostDisks; ++disks) {
        // Starts each row as not tried, then overwrites 0 to 2, so 3 to 10 keep that status.
        checkreport::Row row = checkreport::notTried(disks);
        if (disks < 2)
            row.verdict = {Status::Right, {}, -1};
        else if (disks == 2)
            row.verdict = {Status::Crash,
                    {{"kind", "crash"}, {"signal", 11}, {"crash", "segmentation-fault"}}, -1};
        rows << row;
    }
    const QStringList csv = QString::fromUtf8(
            toCsv({StudentResult {QStringLiteral("anna"), rows},
                    unjudged(QStringLiteral("ben"), Status::NotBuilt,
                            {{"kind", "not-built"}, {"error", "x.cpp:1: error"}})}))
                                    .split(QStringLiteral("\r\n"));
    QVERIFY2(csv.value(0).endsWith(QStringLiteral(",status 0,status 1,status 2,status 3,status 4,"
                                                  "status 5,status 6,status 7,status 8,status 9,"
                                                  "status 10")),
            qPrintable(csv.value(0)));
    // The sentence comes from the first count that is not right, here 2. The eleven statuses for 0
    // to 10 disks follow: two right, one crash and eight not tried.
    QVERIFY2(csv.value(1).endsWith(QStringLiteral(",2 disks: the routine crashed the program "
                                                  "(segmentation fault),right,right,crash,"
                                                  "not-tried,not-tried,"
                                                  "not-tried,not-tried,not-tried,not-tried,"
                                                  "not-tried,not-tried")),
            qPrintable(csv.value(1)));
    // A student with no rows of their own gets the one status repeated in all eleven columns, so
    // each line has the same number of fields.
    QVERIFY2(csv.value(2).endsWith(QStringLiteral(",does not compile: x.cpp:1: error")
                     + QStringLiteral(",not-built").repeated(11)),
            qPrintable(csv.value(2)));
}

namespace {

// A student whose first wrong number of disks, 2, has the given facts.
StudentResult withFirstFault(const QString &name, const QJsonObject &facts)
{
    // Counts 0 and 1 are right, and every count from 2 up has the same facts. The status is Wrong
    // whatever the facts say, so a summary can tell a crash from a wrong move only by the facts.
    QList<checkreport::Row> rows;
    for (int disks = 0; disks <= exercisecheck::mostDisks; ++disks) {
        checkreport::Row row;
        row.disks = disks;
        row.verdict = disks < 2 ? exercisecheck::Verdict {exercisecheck::Status::Right, {}, -1}
                                : exercisecheck::Verdict {exercisecheck::Status::Wrong, facts, 0};
        rows << row;
    }
    return {name, rows};
}

} // namespace

// What the class got wrong as a whole: each kind of first fault with its students, the largest
// first, two kinds a teacher tells apart the same way as one, and the rods drawn where they are
// known.
void TestClassReport::classSummary()
{
    // The tower lists the disks rod by rod before the move: disk 2 on the first, disk 1 on the
    // second, none on the third. Moving from Q to Z would therefore put 2 on top of 1.
    const QJsonObject onto {{"kind", "onto-smaller"}, {"from", "Q"}, {"to", "Z"},
            {"tower", QJsonArray {QJsonArray {2}, QJsonArray {1}, QJsonArray {}}}};
    const QJsonObject oneFewer {{"kind", "line-count"}, {"pattern", "one-fewer"}};
    QList<checkreport::Row> allRight;
    for (int disks = 0; disks <= exercisecheck::mostDisks; ++disks) {
        checkreport::Row row;
        row.disks = disks;
        row.verdict = {exercisecheck::Status::Right, {}, -1};
        allRight << row;
    }
    // The order matters below: the page's ids are places in this list counted from 0, so ben is
    // s1, david s3 and emil s4.
    const QList<StudentResult> results {withFirstFault(QStringLiteral("anna"), oneFewer),
            withFirstFault(QStringLiteral("<b>ben</b>"), onto),
            StudentResult {QStringLiteral("clara"), allRight},
            withFirstFault(QStringLiteral("david"), {{"kind", "crash"}, {"signal", 11}}),
            withFirstFault(QStringLiteral("emil"), onto),
            withFirstFault(QStringLiteral("frieda"), {{"kind", "exit"}, {"status", 3}}),
            unjudged(QStringLiteral("greta"), exercisecheck::Status::NotBuilt,
                    {{"kind", "not-built"}, {"error", "uhanoi.cpp:3: error"}})};
    const classsummary::Summary summary = classsummary::of(results);
    QCOMPARE(summary.students, 7);
    // Only clara counts as all right. greta, whose program was not built, is still one of the
    // seven students.
    QCOMPARE(summary.allRight, 1);
    QStringList groups;
    for (const classsummary::FaultGroup &group : summary.faults) {
        QStringList members;
        // A group holds places in the results list, not names, so it can only be read together
        // with the list it was made from.
        for (const int index : group.students)
            members << results[index].name;
        groups << group.label + QStringLiteral(": ") + members.join(u',');
    }
    // A crash and an exit with status 3 share one label, which makes david and frieda a group.
    // Groups of equal size stand here in the order of their first student: ben before david, anna
    // before greta.
    QCOMPARE(groups,
            QStringList({"a disk onto a smaller one: <b>ben</b>,emil",
                    "crashes the program: david,frieda",
                    "the recursion stops one level too early: anna", "does not compile: greta"}));
    // Only the heading and the largest group are compared; the rest of the text is left open.
    QCOMPARE(classsummary::inLines(summary).split(u'\n').mid(0, 2),
            QStringList({"First faults:", "  a disk onto a smaller one: 2"}));

    const QString html = QString::fromUtf8(toHtml(results, {}));
    // Linked to each student's part of the page, the name escaped; the summary before the table.
    QVERIFY2(html.contains(QStringLiteral("<li><strong>a disk onto a smaller one: 2</strong> "
                                          "(<a href=\"#s1\">&lt;b&gt;ben&lt;/b&gt;</a>, "
                                          "<a href=\"#s4\">emil</a>)</li>")),
            qPrintable(html));
    QVERIFY(html.indexOf(QStringLiteral("id=\"summary\""))
            < html.indexOf(QStringLiteral("<table>")));
    QVERIFY(html.contains(QStringLiteral("Every number of disks right: 1 of 7 students.")));
    // Ben's rods: disk 2 on Q, the one that moves, and disk 1 on Z; an arrow from Q to Z.
    const qsizetype ben = html.indexOf(QStringLiteral("<h2 id=\"s1\">"));
    const qsizetype after = html.indexOf(QStringLiteral("<h2 id=\"s2\">"));
    // Cut down to ben's own part, from his heading to the next one, because emil has the same
    // fault and his drawing would double the counts.
    const QString part = html.mid(ben, after - ben);
    QCOMPARE(part.count(QStringLiteral("<svg ")), 1);
    // One rectangle for each disk on the rods, so two.
    QCOMPARE(part.count(QStringLiteral("<rect ")), 2);
    QCOMPARE(part.count(QStringLiteral("fill=\"#f2b3b3\"")), 1);
    QCOMPARE(part.count(QStringLiteral("fill=\"#c00\"")), 1);
    QVERIFY(!part.contains(QStringLiteral("<pre>")));
    // Where the rods are not known, none are drawn; the crash is said in words.
    const qsizetype david = html.indexOf(QStringLiteral("<h2 id=\"s3\">"));
    const QString davids = html.mid(david, html.indexOf(QStringLiteral("<h2 id=\"s4\">")) - david);
    // These facts give a signal number but no name for the crash, so the number is shown. In
    // statusColumns the facts also name a segmentation fault, and the words replace the number.
    QVERIFY2(davids.contains(QStringLiteral("2 disks: the routine crashed the program (signal "
                                            "11)")),
            qPrintable(davids));
    QVERIFY(!davids.contains(QStringLiteral("<svg")));
    QVERIFY(!davids.contains(QStringLiteral("<pre>")));
}

// A text is taken only as two numbers with one slash between them, where the part counts from 1
// and is no larger than the number of parts: 3/3 is taken, 0/3 and 4/3 are not.
void TestClassReport::readPart_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("part"); // 0 where the text is not taken
    QTest::addColumn<int>("parts");
    QTest::newRow("the first") << "1/3" << 1 << 3;
    QTest::newRow("the last") << "3/3" << 3 << 3;
    QTest::newRow("one part") << "1/1" << 1 << 1;
    QTest::newRow("none before the first") << "0/3" << 0 << 0;
    QTest::newRow("past the last") << "4/3" << 0 << 0;
    QTest::newRow("no parts") << "1/0" << 0 << 0;
    QTest::newRow("negative") << "-1/2" << 0 << 0;
    QTest::newRow("no fraction") << "2" << 0 << 0;
    QTest::newRow("three numbers") << "1/2/3" << 0 << 0;
    QTest::newRow("words") << "a/b" << 0 << 0;
}

void TestClassReport::readPart()
{
    QFETCH(QString, text);
    QFETCH(int, part);
    QFETCH(int, parts);
    int readPart = 0;
    int readParts = 0;
    QCOMPARE(classparts::readPart(text, readPart, readParts), part > 0);
    // The two numbers are compared only when the text is taken; what a refused text leaves in them
    // is not laid down.
    if (part > 0) {
        QCOMPARE(readPart, part);
        QCOMPARE(readParts, parts);
    }
}

// Every name falls to one part, the same each time, and a class spreads over all of them.
void TestClassReport::partsShareTheClass()
{
    for (const int parts : {1, 3, 7}) {
        QList<int> sizes(parts);
        for (int student = 0; student < 700; ++student) {
            const QString name = QStringLiteral("student %1").arg(student);
            // Counts from 0 to parts - 1, whereas the part in a text such as 1/3 counts from 1.
            const int part = classparts::partOf(name, parts);
            QVERIFY(part >= 0 && part < parts);
            QCOMPARE(classparts::partOf(name, parts), part);
            ++sizes[part];
        }
        // Each part must hold more than about two thirds of an even share. The division drops
        // fractions at each step: for 3 parts 700 / 3 is 233, times 2 is 466, and a third of that
        // is 155, so 156 students are enough. For 7 parts the limit is 66.
        for (const int size : sizes)
            QVERIFY2(size > 700 / parts * 2 / 3, qPrintable(QString::number(size)));
    }
}

namespace {

// A result with every field set, and the words a hostile name or routine may hold.
StudentResult everyField()
{
    QList<checkreport::Row> rows;
    for (int disks = 0; disks <= exercisecheck::mostDisks; ++disks) {
        checkreport::Row row;
        row.disks = disks;
        // False for 9 and 10 only, so both values occur. notResults_data needs at least one false
        // to replace.
        row.tried = disks < 9;
        row.ran = disks % 2 == 0;
        row.lines = disks * 1000;
        row.movesShown = QStringLiteral("\"%1\"").arg(disks);
        row.boxes = disks;
        row.boxesAnswered = disks / 2;
        // The remainder runs through the status values 0 to 6 and then starts again, so 7 disks
        // has the status of 0. The fields of a row need not agree with each other; they only have
        // to survive being written and read.
        row.verdict = {exercisecheck::Status(disks % 7),
                {{"kind", "onto-smaller"}, {"disk", disks}, {"onto", 1}, {"line", 2},
                        {"text", "Q -> Z </td>\n=1+1"}, {"from", "Q"}, {"to", "Z"},
                        {"tower", QJsonArray {QJsonArray {disks}, QJsonArray {1}, QJsonArray {}}},
                        {"hint", QJsonObject {{"kind", "same-line"}, {"line", 2}}}},
                disks - 1};
        rows << row;
    }
    // One name with something for each report to handle: a leading =, a letter outside ASCII, a
    // mark that reverses the text, a comma and quotation marks.
    return {QStringLiteral("=M\u00fcller\u202e,\"x\""), rows};
}

} // namespace

void TestClassReport::resultsReadBack()
{
    // One student has a row for each count and one was never judged, so both shapes have to come
    // back.
    const QList<StudentResult> written {everyField(),
            unjudged("ben", exercisecheck::Status::NotBuilt,
                    {{"kind", "not-built"}, {"error", "why"}})};
    const QByteArray json = classparts::toJson(written, QStringLiteral("a note"));
    QList<StudentResult> read;
    QString note;
    QString error;
    QVERIFY2(classparts::fromJson(json, read, note, error), qPrintable(error));
    QCOMPARE(note, QStringLiteral("a note"));
    // Compared before the loop below, which uses one index for both lists.
    QCOMPARE(read.size(), written.size());
    // What each report makes of them is the same, and so is the file.
    QCOMPARE(toCsv(read), toCsv(written));
    QCOMPARE(toHtml(read, note), toHtml(written, note));
    for (qsizetype index = 0; index < read.size(); ++index)
        QCOMPARE(junit::toJUnit(read[index].name, read[index].rows),
                junit::toJUnit(written[index].name, written[index].rows));
    // Writing what was read must give the very same bytes, which also covers fields that no report
    // shows.
    QCOMPARE(classparts::toJson(read, note), json);

    // The sentences are said again from the facts, in the reader's language, whatever the
    // judging machine wrote.
    QByteArray otherWords = json;
    // Changes the stored sentences but not the facts beside them. The reader has to accept the
    // file and then ignore the new words.
    otherWords.replace("\"fault\": \"", "\"fault\": \"in other words: ")
            .replace("\"summary\": \"", "\"summary\": \"other: ");
    // Makes sure the replacements found something. If the spacing of the JSON changed, they would
    // match nothing and the comparison below would prove nothing.
    QVERIFY(otherWords != json);
    read.clear();
    QVERIFY2(classparts::fromJson(otherWords, read, note, error), qPrintable(error));
    // Equal to the first file and not to the altered one, so the sentences must have been made
    // again from the facts.
    QCOMPARE(classparts::toJson(read, note), json);
}

// Each row spoils one thing in a file that is otherwise read. If a replacement finds nothing, the
// file stays good and is taken, so the row fails and shows that its search text is out of date.
void TestClassReport::notResults_data()
{
    QTest::addColumn<QByteArray>("json");
    const QByteArray good = classparts::toJson({everyField()}, {});
    // The row's name is itself the expected result: notResults takes only the row called right as
    // readable, so renaming it breaks the test.
    QTest::newRow("right") << good; // the one that is read
    QTest::newRow("not JSON") << QByteArray("students: 1");
    // replace() works in place, so every row edits its own copy and good stays whole for the next.
    QTest::newRow("another format")
            << QByteArray(good).replace("class-results/v2", "class-results/v1");
    QTest::newRow("a status no count has")
            << QByteArray(good).replace("\"status\": \"crash\"", "\"status\": \"passed\"");
    // The highest count is 10, so the last row becomes one that no class can have.
    QTest::newRow("a count past the most disks")
            << QByteArray(good).replace("\"disks\": 10", "\"disks\": 11");
    QTest::newRow("a field of another type")
            << QByteArray(good).replace("\"tried\": false", "\"tried\": 0");
    // Searching for the sentence after the key keeps the hint among the facts out of it, since
    // that one is an object and not text.
    QTest::newRow("a field missing")
            << QByteArray(good).replace("\"hint\": \"Hint:", "\"tip\": \"Hint:");
}

void TestClassReport::notResults()
{
    QFETCH(QByteArray, json);
    QList<StudentResult> read;
    QString note;
    QString error;
    const bool taken = classparts::fromJson(json, read, note, error);
    QCOMPARE(taken, QByteArray(QTest::currentDataTag()) == "right");
    // A refusal must give a reason, and a file that is taken must leave the error empty.
    QCOMPARE(error.isEmpty(), taken);
}

void TestClassReport::junitFileNames_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("files"); // empty where only their being distinct is checked
    QTest::newRow("plain") << QStringList {"anna", "ben"} << QStringList {"anna.xml", "ben.xml"};
    // The space becomes an underscore, so "a b" takes a_b and the second name has to become a_b-2.
    // "A B" gives A_B, which differs from a_b only in case; that counts as taken too, so it gets
    // -3.
    QTest::newRow("the same once unsafe characters go") << QStringList {
            "a b", "a_b", "A B"} << QStringList {"a_b.xml", "a_b-2.xml", "A_B-3.xml"};
    // A leading dot would hide the file on Unix, so an underscore goes before it.
    QTest::newRow("hidden") << QStringList {".x"} << QStringList {"_.x.xml"};
    // With .xml the name would come to 256 bytes, one more than the 255 that many file systems
    // allow.
    QTest::newRow("longer than a file system takes")
            << QStringList {QString(252, u'x')} << QStringList {};
    // The names differ only in their 301st character, which any shortening to the limit cuts off,
    // so the file names must keep them apart by some other means.
    QTest::newRow("two long names alike at the start")
            << QStringList {QString(300, u'x') + u'1', QString(300, u'x') + u'2'} << QStringList {};
    QTest::newRow("two long names alike but for case")
            << QStringList {QString(300, u'x'), QString(300, u'X')} << QStringList {};
}

void TestClassReport::junitFileNames()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, files);
    const QStringList made = ::junitFileNames(names);
    if (!files.isEmpty())
        QCOMPARE(made, files);
    QCOMPARE(made.size(), names.size());
    QSet<QString> distinct;
    for (const QString &file : made) {
        // The limit is in UTF-8 bytes, not characters, and includes the suffix.
        QVERIFY2(file.toUtf8().size() <= 128, qPrintable(file));
        // Compared in lower case, because on a file system that ignores case two such names would
        // be one file and the second report would replace the first.
        distinct.insert(file.toLower());
    }
    QCOMPARE(distinct.size(), names.size());
}

QTEST_GUILESS_MAIN(TestClassReport)
#include "tst_classreport.moc"
