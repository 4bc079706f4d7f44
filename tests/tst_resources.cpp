/*
 * Checks the icon and manifest sources as they lie on disk, then the compiled .res file made from
 * them. Small readers take little-endian numbers and resource entries out of the raw bytes and
 * give zero or nothing where data is missing, so an absent file shows up as a failed check.
 * RESOURCES and COMPILED_RES are paths that must be defined as string literals when this is
 * compiled.
 */
#include <QFile>
#include <QTest>
#include <QXmlStreamReader>
#include <QtEndian>

// The files that make the program's icon and its Windows manifest, and what the Windows resource
// compiler makes of them.
class TestResources : public QObject
{
    Q_OBJECT
private slots:
    void iconHoldsSixImages();
    void manifest();
    void compiledResources();
};

namespace {

// The order matters: the icon's directory and the compiled group are compared with it entry by
// entry.
const QList<int> iconSizes = {16, 32, 48, 64, 128, 256};

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

quint16 word(const QByteArray &data, qsizetype at)
{
    // Zero past the end also serves as a terminator, which ends the text loop in readId on data
    // cut short.
    return at + 2 <= data.size() ? qFromLittleEndian<quint16>(data.constData() + at) : 0;
}

quint32 dword(const QByteArray &data, qsizetype at)
{
    return at + 4 <= data.size() ? qFromLittleEndian<quint32>(data.constData() + at) : 0;
}

// A resource in a compiled .res file: type and name are numbers, or strings.
struct Resource
{
    QVariant type;
    QVariant name;
    QByteArray data;
};

// Reads a type or name and moves at behind it. The word 0xFFFF announces a number in the next
// word, four bytes in all; anything else is UTF-16 text ending in a zero word, so "MAINICON" takes
// 18 bytes.
QVariant readId(const QByteArray &data, qsizetype &at)
{
    if (word(data, at) == 0xFFFF) {
        const quint16 id = word(data, at + 2);
        at += 4;
        return id;
    }
    QString text;
    for (; word(data, at) != 0 && at < data.size(); at += 2)
        text += QChar(word(data, at));
    at += 2;
    return text;
}

QList<Resource> readResources(const QByteArray &data)
{
    QList<Resource> resources;
    qsizetype at = 0;
    // An entry begins with its data size and header size, followed by type and name. The data
    // starts headerSize bytes from the entry's beginning, so the remaining header fields need no
    // reading.
    while (at + 8 <= data.size()) {
        const quint32 dataSize = dword(data, at);
        const quint32 headerSize = dword(data, at + 4);
        qsizetype field = at + 8;
        Resource resource;
        resource.type = readId(data, field);
        resource.name = readId(data, field);
        resource.data = data.mid(at + headerSize, dataSize);
        // A 32-bit .res file opens with an empty entry, which is left out here.
        if (dataSize > 0)
            resources << resource;
        // Entries start on multiples of four: one at 0 with a 32-byte header and 5 bytes of data
        // ends at 37, and the next begins at 40.
        at = (at + headerSize + dataSize + 3) & ~qsizetype(3);
    }
    return resources;
}

} // namespace

void TestResources::iconHoldsSixImages()
{
    const QByteArray ico = readFile(QStringLiteral(RESOURCES "/phanoi.ico"));
    QCOMPARE(word(ico, 0), 0);
    QCOMPARE(word(ico, 2), 1);
    QCOMPARE(word(ico, 4), iconSizes.size());

    for (int i = 0; i < iconSizes.size(); ++i) {
        // A 6-byte header comes first, then 16 bytes per image, so the third entry starts at 38.
        const qsizetype entry = 6 + 16 * i;
        const int size = iconSizes[i];
        // Width and height have one byte each, which cannot hold 256; 0 stands for it.
        QCOMPARE(uchar(ico[entry]) == 0 ? 256 : uchar(ico[entry]), size);
        QCOMPARE(uchar(ico[entry + 1]) == 0 ? 256 : uchar(ico[entry + 1]), size);
        QCOMPARE(word(ico, entry + 6), 32);
        // The entry keeps the image's length at byte 8 and its offset in the file at byte 12.
        const QByteArray image = ico.mid(dword(ico, entry + 12), dword(ico, entry + 8));
        if (size == 256) {
            QVERIFY(image.startsWith("\x89PNG\r\n\x1a\n"));
            // IHDR: 8 bits a channel, colour type 6 (RGBA), so 32 bits a pixel.
            QCOMPARE(int(image[24]), 8);
            QCOMPARE(int(image[25]), 6);
        } else {
            QCOMPARE(dword(image, 0), 40u); // BITMAPINFOHEADER
            QCOMPARE(qint32(dword(image, 4)), size);
            QCOMPARE(word(image, 14), 32);
        }
    }
}

void TestResources::manifest()
{
    QXmlStreamReader xml(readFile(QStringLiteral(RESOURCES "/phanoi.manifest")));
    bool commonControls = false;
    bool asInvoker = false;
    QStringList elements;
    while (!xml.atEnd()) {
        // Both flags start false and are set from an element's attributes, so a missing element
        // fails just as a wrong value does.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        elements << xml.name().toString();
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == u"assemblyIdentity"
                && attributes.value("name") == u"Microsoft.Windows.Common-Controls") {
            commonControls = attributes.value("version") == u"6.0.0.0"
                    && attributes.value("publicKeyToken") == u"6595b64144ccf1df";
        }
        if (xml.name() == u"requestedExecutionLevel")
            asInvoker = attributes.value("level") == u"asInvoker"
                    && attributes.value("uiAccess") == u"false";
    }
    // The loop also ends when the XML is malformed, so that has to be told apart from a proper
    // end.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(commonControls);
    QVERIFY(asInvoker);
    QVERIFY(!elements.contains(u"dpiAware"));
    QVERIFY(!elements.contains(u"dpiAwareness"));
}

void TestResources::compiledResources()
{
    const QList<Resource> resources = readResources(readFile(QStringLiteral(COMPILED_RES)));
    constexpr quint16 icon = 3, groupIcon = 14, manifest = 24;

    const auto group = std::find_if(resources.cbegin(), resources.cend(), [](const Resource &r) {
        return r.type == groupIcon && r.name == QStringLiteral("MAINICON");
    });
    QVERIFY(group != resources.cend());
    QCOMPARE(word(group->data, 4), iconSizes.size());
    for (int i = 0; i < iconSizes.size(); ++i) {
        // Entries here are 14 bytes, not 16: a two-byte resource number replaces the four-byte
        // file offset. The bytes before it keep their places.
        const qsizetype entry = 6 + 14 * i;
        QCOMPARE(uchar(group->data[entry]) == 0 ? 256 : uchar(group->data[entry]), iconSizes[i]);
        QCOMPARE(word(group->data, entry + 6), 32);
    }
    // Each image in the group is a resource of its own.
    QCOMPARE(std::count_if(resources.cbegin(), resources.cend(),
                     [](const Resource &r) { return r.type == icon; }),
            iconSizes.size());

    // Windows looks for a program's own manifest under the number 1.
    const auto manifestResource = std::find_if(resources.cbegin(), resources.cend(),
            [](const Resource &r) { return r.type == manifest && r.name == 1; });
    QVERIFY(manifestResource != resources.cend());
    QCOMPARE(manifestResource->data, readFile(QStringLiteral(RESOURCES "/phanoi.manifest")));
}

QTEST_GUILESS_MAIN(TestResources)
#include "tst_resources.moc"
