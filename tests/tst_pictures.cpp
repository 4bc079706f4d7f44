#include "platform/pictures.h"

#include <QImage>
#include <QTest>

// The pixels compiled into the program are those of the PNG pictures kept beside them: a picture
// redrawn without its pixels being written again fails here.
class TestPictures : public QObject
{
    Q_OBJECT
private slots:
    void compiledPixelsMatchThePictures_data();
    void compiledPixelsMatchThePictures();
};

void TestPictures::compiledPixelsMatchThePictures_data()
{
    QTest::addColumn<int>("index");
    QVERIFY(embeddedPictureCount >= 6);
    for (int i = 0; i < embeddedPictureCount; ++i) {
        const EmbeddedPicture &picture = embeddedPictures[i];
        QTest::addRow("%s-%d", picture.name, picture.size) << i;
    }
}

void TestPictures::compiledPixelsMatchThePictures()
{
    QFETCH(int, index);
    const EmbeddedPicture &picture = embeddedPictures[index];
    const QString file = QStringLiteral(RESOURCES "/%1-%2.png")
                                 .arg(QLatin1String(picture.name))
                                 .arg(picture.size);
    const QImage png = QImage(file).convertToFormat(QImage::Format_RGBA8888);
    QCOMPARE(png.size(), QSize(picture.size, picture.size));

    // Rows of 8-bit RGBA without padding, as the program reads them; QImage's own comparison would
    // also weigh the PNG's colour space, which the program never reads.
    const auto bytes = [](const uchar *data, qsizetype size) {
        return QByteArray::fromRawData(reinterpret_cast<const char *>(data), size);
    };
    const qsizetype size = qsizetype(picture.size) * picture.size * 4;
    QCOMPARE(png.sizeInBytes(), size);
    QCOMPARE(bytes(picture.rgba, size), bytes(png.constBits(), size));
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
