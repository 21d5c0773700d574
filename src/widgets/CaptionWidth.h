#pragma once

class QWidget;

// The width a window needs for the window manager to show its whole caption beside the
// title bar's icon and buttons. The title bar is drawn outside the program, so this is
// an estimate that errs on the wide side: the caption in a larger bold font.
int CaptionWidth(const QWidget &window);
