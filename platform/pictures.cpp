/*
 * Builds an icon from compiled-in pixels: each table entry that matches the name and a requested
 * size adds one pixmap to it.
 */
#include "pictures.h"

#include <QImage>
#include <QPixmap>

QIcon embeddedIcon(const char *name, std::initializer_list<int> sizes)
{
    QIcon icon;
    for (const int size : sizes) {
        for (int i = 0; i < embeddedPictureCount; ++i) {
            const EmbeddedPicture &picture = embeddedPictures[i];
            if (picture.size != size || qstrcmp(picture.name, name) != 0)
                continue;
            const QImage image(picture.rgba, size, size, size * 4, QImage::Format_RGBA8888);
            icon.addPixmap(QPixmap::fromImage(image));
        }
    }
    // Sizes without a picture are skipped.
    return icon;
}
