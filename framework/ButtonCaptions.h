#pragma once
// Buttons that would show nothing: a button made to show only its picture, where the program
// lacks the picture, shows its tip as its caption instead (or the caption it had before the
// picture took its place), so that no button of a window is a blank face.

class QWidget;

namespace corlane::fw {

// Every button of `window` with neither a caption nor a picture it can draw takes its tip (or
// its accessible name) as caption. A flat button without either (a click area over a figure)
// is left as it is.
void captionBlankButtons(QWidget& window);

} // namespace corlane::fw
