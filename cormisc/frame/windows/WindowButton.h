#pragma once
// A push button of a window, named by its field equate, with its tip and status-bar text.

class QPushButton;
class QWidget;

namespace corlane::cormisc {

QPushButton* makeButton(QWidget& frame, const char* equate, const char* text, const char* tip,
                        const char* status);

// The "Play training video" button ?TRAINING: its icon, or the word "Training" where the icon
// cannot be loaded.
QPushButton* makeTrainingButton(QWidget& frame);

} // namespace corlane::cormisc
