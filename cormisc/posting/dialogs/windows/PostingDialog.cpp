#include "cormisc/posting/dialogs/windows/PostingDialog.h"

#include "areas/corgl/CorglProcedures.h"
#include "cordata/Globals.h"
#include "cordata/RelationManager.h"
#include "cordata/Session.h"
#include "cordata/tables/GLFISCAL.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/WindowBase.h"
#include "runtime/Picture.h"

#include <QDialog>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QVBoxLayout>

#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

namespace corlane::cormisc {

namespace {

class PostingPeriodWindow : public CormiscWindow {
public:
    PostingPeriodWindow(data::Session& session, fw::WindowEnvironment& environment,
                        const fw::ProcedureRegistry& registry)
        : CormiscWindow(session, environment, "PostingDialog"), registry_(registry)
    {
        buildControls();
        setOkControl("?OKBUTTON");
        setCancelControl("?CANCELBUTTON");
        onAccepted(PeriodEntry, [this] { return takePeriodAccepted(); });
        onAccepted("?CALLLOOKUP", [this] { lookUpPeriod(); });
        QObject::connect(entry_, &QLineEdit::textEdited, entry_, [this] { editedSinceAccepted_ = true; });
        departure_ = std::make_unique<DepartureWatch>(*this);
        entry_->installEventFilter(departure_.get());
    }

protected:
    fw::Level init() override
    {
        const fw::Level level = WindowBase::init();
        if (level != fw::Level::Benign)
            return level;
        const int code = fiscal_.open();
        if (code != 0) {
            session().errorHandler().tableError(data::GLFISCAL::def(), code, "Opening", session().errorText());
            return fw::Level::Notify;
        }
        fiscalOpened_ = true;
        periodMissing_ = false;
        editedSinceAccepted_ = false;
        display();
        return fw::Level::Benign;
    }

    void open() override { entry_->setFocus(Qt::OtherFocusReason); }

    void kill() override
    {
        if (fiscalOpened_) {
            fiscal_.close();
            fiscalOpened_ = false;
        }
        WindowBase::kill();
    }

    // The close box answers cancelled, as the Cancel button does.
    fw::Level takeCloseRequest() override { return takeCancelled(); }

private:
    static constexpr const char* FiscalPeriodList = areas::BrowseGLFiscalName;
    static constexpr const char* PeriodEntry = "?CURRENTFISCALPERIOD";
    // A whole number of up to four digits.
    static constexpr const char* PeriodPicture = "@n_4";
    static constexpr int PeriodDigits = 4;

    // Qt accepts a line edit on leaving only after the user typed in it. While the entry holds a
    // period that has no row, leaving it unchanged must check the period again, so that the user
    // cannot leave the entry with that period.
    class DepartureWatch : public QObject {
    public:
        explicit DepartureWatch(PostingPeriodWindow& owner) : owner_(owner) {}

        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() != QEvent::FocusOut || !owner_.periodMissing_ || owner_.editedSinceAccepted_)
                return false;
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // A window opened over this one, or a popup, is no departure from the entry.
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
                return false;
            owner_.dispatch([this] { return owner_.takePeriodAccepted(); });
            // When the focus came back, the entry must not act on the departure it has undone.
            return static_cast<QWidget*>(watched)->hasFocus();
        }

    private:
        PostingPeriodWindow& owner_;
    };

    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Posting"));
        auto* prompt = new QLabel(QStringLiteral("Transactions will be posted to the following Fiscal Period:"), &frame);
        setEquate(*prompt, "?PROMPT1");
        entry_ = new QLineEdit(&frame);
        setEquate(*entry_, PeriodEntry);
        entry_->setMaxLength(PeriodDigits);
        entry_->setAlignment(Qt::AlignRight);
        entry_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), entry_));
        entry_->setFixedWidth(entry_->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
        auto* lookup = makeButton(frame, "?CALLLOOKUP", "", "", "");
        // The runtime's icon name stays with the button; the desktop's own list sign stands for it.
        lookup->setProperty("icon", QStringLiteral("Lookup.ico"));
        lookup->setIcon(lookup->style()->standardIcon(QStyle::SP_FileDialogContentsView));
        auto* proceed = makeButton(frame, "?OKBUTTON", "Proceed", "", "");
        auto* cancel = makeButton(frame, "?CANCELBUTTON", "Cancel", "", "");

        auto* period = new QHBoxLayout;
        period->addStretch(1);
        period->addWidget(entry_);
        period->addWidget(lookup);
        period->addStretch(1);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(proceed);
        buttons->addWidget(cancel);
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(prompt);
        layout->addLayout(period);
        layout->addLayout(buttons);
    }

    data::Globals& globals() { return session().globals(); }

    // The entry shows CURRENTFISCALPERIOD.
    void display()
    {
        // The picture right-justifies the number; the entry aligns it itself.
        entry_->setText(QString::fromStdString(format(Decimal(globals().CURRENTFISCALPERIOD), PeriodPicture)).trimmed());
    }

    // The text the user changed goes into CURRENTFISCALPERIOD; an untouched entry shows the
    // value already (and a value too wide for it shows as "####", which must not be read back).
    void takeEntryValue()
    {
        if (entry_->isModified())
            globals().CURRENTFISCALPERIOD = entry_->text().toInt(); // digits only; blank is 0
        entry_->setModified(false);
    }

    fw::Level takePeriodAccepted()
    {
        takeEntryValue();
        editedSinceAccepted_ = false;
        periodMissing_ = false;
        const std::int32_t period = globals().CURRENTFISCALPERIOD;
        if (period == 0 || periodExists(period)) {
            display();
            return fw::Level::Benign;
        }
        if (askPeriodList() == data::RequestCompleted) {
            globals().CURRENTFISCALPERIOD = session().rec<data::GLFISCAL>().FiscalPeriod;
            display();
            return fw::Level::Benign;
        }
        periodMissing_ = true;
        select(PeriodEntry);
        return fw::Level::Notify;
    }

    void lookUpPeriod()
    {
        takeEntryValue();
        const std::int32_t period = globals().CURRENTFISCALPERIOD;
        if (period >= 0 && period <= std::numeric_limits<std::uint16_t>::max())
            session().rec<data::GLFISCAL>().FiscalPeriod = static_cast<std::uint16_t>(period);
        if (askPeriodList() == data::RequestCompleted) {
            globals().CURRENTFISCALPERIOD = session().rec<data::GLFISCAL>().FiscalPeriod;
            periodMissing_ = false;
            editedSinceAccepted_ = false;
        }
        display();
    }

    bool periodExists(std::int32_t period)
    {
        // Periods are 16-bit: a value outside that range has no row, whatever its low bits say.
        if (period < 0 || period > std::numeric_limits<std::uint16_t>::max())
            return false;
        auto& fiscal = session().access<data::GLFISCAL>();
        fiscal.rec().FiscalPeriod = static_cast<std::uint16_t>(period);
        return fiscal.tryFetch(data::GLFISCAL::KeyFiscalPeriodUp) == 0;
    }

    // The period list's answer: RequestCompleted with the chosen row in the GLFISCAL buffer.
    std::uint8_t askPeriodList()
    {
        if (request() == data::ViewRecord)
            return data::RequestCancelled;
        session().thread().GLOBALREQUEST = data::SelectRecord;
        if (!registry_.call(FiscalPeriodList, session(), environment()))
            throw std::logic_error(std::string("the fiscal period list ") + FiscalPeriodList + " is not registered");
        return session().thread().GLOBALRESPONSE;
    }

    const fw::ProcedureRegistry& registry_;
    data::RelationManager fiscal_{session(), data::GLFISCAL::def()};
    bool fiscalOpened_ = false;
    QLineEdit* entry_ = nullptr;
    std::unique_ptr<DepartureWatch> departure_;
    // The entry holds a period that has no row and the list chose none.
    bool periodMissing_ = false;
    // The user typed in the entry since it was last accepted: Qt accepts it on leaving.
    bool editedSinceAccepted_ = false;
};

} // namespace

void PostingDialog(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
{
    PostingPeriodWindow window(session, environment, registry);
    window.run();
}

} // namespace corlane::cormisc
