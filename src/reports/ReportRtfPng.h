#pragma once

#include <QByteArray>
#include <QSizeF>
#include <future>

class QImage;
class TReportPaintThread;
struct TPreparedPicture;

// An opaque picture as PNG, written for speed rather than size: 8-bit RGB, no row filter,
// deflated at zlib's fastest level. A report's charts are flat colours, which compress well
// that way in a fraction of the time of a general PNG writer, whose filter search dominates
// when thousands of charts go into one file. Empty for a null image.
QByteArray FastOpaquePng(const QImage &image);

// The RTF picture of `picture` at `onPaperMm`: painted at a word processor's screen
// resolution on `painter` while the caller waits (pictures are shared and painted one at a
// time), then encoded on a thread of its own, so that a long report's pictures are encoded
// side by side. An invalid future when the picture cannot be painted.
std::shared_future<QByteArray> StartRtfPicture(const TPreparedPicture &picture,
                                               const QSizeF &onPaperMm,
                                               TReportPaintThread &painter);
