#pragma once

#include <QString>

// Draws the SVG picture `svgPath` into a transparent square PNG of `size` pixels, the
// picture centred and scaled to fit. Returns an error text, empty on success.
QString RenderSvgToPng(const QString &svgPath, const QString &pngPath, int size);
