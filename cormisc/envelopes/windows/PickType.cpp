/*
 * Asks which kind of format to add and answers with its name. Either kind button stores its answer
 * and closes the window as completed. PickType reads the answer after run() returns, and it is
 * still the caller's own value if the window was cancelled.
 */
#include "cormisc/envelopes/windows/EnvelopeWindows.h"

#include "cordata/Globals.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"

#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>

namespace corlane::cormisc {

namespace {

class PickTypeWindow : public CormiscWindow {
public:
    PickTypeWindow(data::Session& session, fw::WindowEnvironment& environment, std::string formatType)
        : CormiscWindow(session, environment, "PickType"), formatType_(std::move(formatType))
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Select Type"));
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(makeButton(frame, "?Envelope", "Add a New &Envelope Type", "", ""));
        layout->addWidget(makeButton(frame, "?Label", "Add a New &Label Type", "", ""));
        layout->addWidget(makeButton(frame, "?Cancel", "&Cancel", "", ""));
        frame.resize(260, 130);
        // No button plays the part of OK, because each kind button is an answer in itself and
        // closes the window through choose().
        setOkControl({});
        setCancelControl("?Cancel");
        onAccepted("?Envelope", [this] { choose("Envelope"); });
        onAccepted("?Label", [this] { choose("Label"); });
    }

    const std::string& formatType() const { return formatType_; }

private:
    void choose(const char* kind)
    {
        // Stored before the close, so the answer is in place when run() returns.
        formatType_ = kind;
        close(data::RequestCompleted);
    }

    std::string formatType_;
};

} // namespace

std::string PickType(data::Session& session, fw::WindowEnvironment& environment, const std::string& formatType)
{
    PickTypeWindow window(session, environment, formatType);
    window.run();
    return window.formatType();
}

} // namespace corlane::cormisc
