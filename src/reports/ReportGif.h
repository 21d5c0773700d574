#pragma once

#include <QImage>
#include <QString>

class QIODevice;

// A picture as GIF through giflib, which Qt cannot write. GIF holds at most 256 colours:
// a page's colours are kept exactly when there are that few; otherwise the table holds its
// most used colours (paper, text, chart fills) and a grey ramp for the soft edges of text.
// Only pixels of other colours are dithered: dithering the whole page, as Qt's own
// conversion does, scatters dots over the paper around every letter, and not dithering at
// all leaves bands in the gradients of a logo. GIF stores no resolution; the picture keeps
// the pixel size it was painted at.

// The picture in at most 256 colours, as written.
QImage ReportGifIndexed(const QImage &image);

// Writes `image` to an open device. False with `error` set when the picture is too large
// for a GIF or giflib or the device fails.
bool WriteReportGif(const QImage &image, QIODevice &output, QString *error);
