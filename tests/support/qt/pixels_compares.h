#pragma once
// Pictures compared pixel by pixel.
#include <QImage>

// The pixels where two pictures differ; -1 for pictures of different sizes.
inline long PixelsDifferents(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    long n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// The pixels of a picture that are not its background's (its corner's).
inline long PixelsDessines(const QImage& im) {
    long n = 0;
    const QRgb fond = im.pixel(0, 0);
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) n += im.pixel(x, y) != fond;
    return n;
}
