#pragma once
// A push button of a window, named by its field equate, with its tip and status-bar text.

class QPushButton;
class QWidget;

namespace corlane::cormisc {

QPushButton* makeButton(QWidget& frame, const char* equate, const char* text, const char* tip,
                        const char* status);

} // namespace corlane::cormisc
