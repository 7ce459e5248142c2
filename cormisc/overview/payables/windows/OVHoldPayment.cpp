/*
 * Asks for the reason of a payment hold in a small dialog and hands the answer back by value.
 * askPaymentHold() owns the answer and the window writes into it through a reference. It is
 * written in placeHold() alone, so leaving by Cancel returns it as it was initialized.
 */
#include "cormisc/overview/payables/windows/OVHoldPayment.h"

#include "cordata/Session.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/EasyAutoEntryClass.h"
#include "cormisc/frame/windows/WindowButton.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace corlane::cormisc {

namespace ov_hold_payment_detail {

class HoldPaymentWindow : public CormiscWindow {
public:
    HoldPaymentWindow(data::Session& session, fw::WindowEnvironment& environment, HoldAnswer& answer)
        : CormiscWindow(session, environment, OVHoldPaymentName), answer_(answer)
    {
        setOkControl({});
        setCancelControl("?CANCEL");
        buildWindow();
        onAccepted("?PLACEHOLD", [this] { placeHold(); });
    }

private:
    void buildWindow()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Placing a Payment Hold"));
        reason_ = new QLineEdit(&frame);
        setEquate(*reason_, "?HoldReason");
        reason_->setMaxLength(30);
        // The history object is tied to the entry and so is made after it; placeHold() later has
        // it remember the typed text.
        reasonHistory_ = std::make_unique<AutoEntryField>(*this, *reason_, OVHoldPaymentName);
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(QStringLiteral("Reason for Hold"), &frame));
        row->addWidget(reason_, 1);
        QPushButton* place = makeButton(frame, "?PLACEHOLD", "Place Hold", "", "");
        place->setDefault(true);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(place);
        buttons->addWidget(makeButton(frame, "?CANCEL", "Cancel", "", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(row);
        layout->addLayout(buttons);
        frame.resize(340, 90);
    }

    // Fills in the answer before the window closes, because the caller reads it once run()
    // returns. The confirmed flag, not the text, tells that the hold was wanted, so the reason may
    // be empty.
    void placeHold()
    {
        reasonHistory_->remember();
        answer_.confirmed = true;
        answer_.reason = reason_->text().toStdString();
        close(data::RequestCompleted);
    }

    // Refers to a local of askPaymentHold(), which has to outlive the window.
    HoldAnswer& answer_;
    QLineEdit* reason_ = nullptr;
    std::unique_ptr<AutoEntryField> reasonHistory_;
};

} // namespace ov_hold_payment_detail

HoldAnswer askPaymentHold(data::Session& session, fw::WindowEnvironment& environment)
{
    // Declared before the window, so it is destroyed after the window that refers to it.
    HoldAnswer answer;
    ov_hold_payment_detail::HoldPaymentWindow window(session, environment, answer);
    window.run();
    return answer;
}

} // namespace corlane::cormisc
