#pragma once
// Positions and sizes of the design are in twips: 15 to a pixel.
#include <QRect>

constexpr int TwipsPerPixel = 15;

constexpr int Pixels(int twips) { return (twips + TwipsPerPixel / 2) / TwipsPerPixel; }
constexpr int Twips(int pixels) { return pixels * TwipsPerPixel; }
constexpr QRect TwipRect(int left, int top, int width, int height) {
    return QRect(Pixels(left), Pixels(top), Pixels(width), Pixels(height));
}
