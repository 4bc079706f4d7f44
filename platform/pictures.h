#pragma once

// The program's own small pictures (window icon, Close glyph), compiled in as pixels.

#include <QIcon>

#include <initializer_list>

struct EmbeddedPicture
{
    const char *name;
    int size;
    const unsigned char *rgba;
};

extern const EmbeddedPicture embeddedPictures[];
extern const int embeddedPictureCount;

// An icon of the pictures of that name in the sizes given.
QIcon embeddedIcon(const char *name, std::initializer_list<int> sizes);
