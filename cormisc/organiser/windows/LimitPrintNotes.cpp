#include "cormisc/organiser/windows/LimitPrintNotes.h"

#include "cordata/Session.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/organiser/NotesPrintSelection.h"
#include "cormisc/organiser/PrintNotes.h"
#include "cormisc/posting/windows/PreviewedPostingReports.h"
#include "cormisc/resources/windows/IconImages.h"
#include "framework/core/DialogPort.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/MessagePort.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <QButtonGroup>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>
#include <memory>
#include <string>

namespace corlane::cormisc {

namespace {

QString printDateText(Date date)
{
    return date == 0 ? QString() : QString::fromStdString(clip(format(Decimal(date), "@d1")));
}

Date printDateOf(const QLineEdit& entry)
{
    const std::string text = clip(entry.text().toStdString());
    return text.empty() ? 0 : static_cast<Date>(deformat(text, "@d1").toInt());
}

class LimitPrintNotesWindow : public CormiscWindow {
public:
    LimitPrintNotesWindow(data::Session& session, fw::WindowEnvironment& environment, fw::ReportPrintPort* printer)
        : CormiscWindow(session, environment, "LimitPrintNotes"), printer_(printer),
          history_(clip(session.globals().JOBFIELD.str()) == "EmployeeH")
    {
        buildControls();
        setIconImage(window(), "note.ico");
        setOkControl("?Print");
        onAccepted("?PopCalendar", [this] { pickDate(*from_); });
        onAccepted("?PopCalendar:2", [this] { pickDate(*to_); });
    }

protected:
    fw::Level init() override
    {
        if (const fw::Level level = WindowBase::init(); level != fw::Level::Benign)
            return level;
        const NotesPrintOptions& options = ProgramNotesPrintOptions();
        radios_[static_cast<std::size_t>(options.printType)]->setChecked(true);
        from_->setText(printDateText(options.dateFrom));
        to_->setText(printDateText(options.dateTo));
        enableDates();
        return fw::Level::Benign;
    }

    fw::Level takeCompleted() override
    {
        NotesPrintOptions& options = ProgramNotesPrintOptions();
        options.printType = static_cast<NotesPrintType>(types_->checkedId());
        options.dateFrom = printDateOf(*from_);
        options.dateTo = printDateOf(*to_);
        std::unique_ptr<PreviewedPostingReports> output;
        if (printer_ != nullptr)
            output = std::make_unique<PreviewedPostingReports>(session(), environment(), *printer_);
        // A PDF that could not be written is told; the window closes as it would have.
        if (const PostingStepResult written = PrintNotes(session(), output.get()); written.failed()) {
            Message message;
            message.text = written.text;
            message.icon = MessageIcon::Exclamation;
            session().context().messages().ask(message);
        }
        if (session().globals().GLO_PRINTPREVIEW == 0)
            session().globals().GLO_PRINTPREVIEW = 1;
        return CormiscWindow::takeCompleted();
    }

private:
    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(history_ ? QStringLiteral("Print Employment History") : QStringLiteral("Print Notes"));
        auto* prompt = new QLabel(history_ ? QStringLiteral("Select History Entries to be Printed")
                                           : QStringLiteral("Select Notes to be Printed"),
                                  &frame);
        const std::array<const char*, 4> texts = history_
                                                     ? std::array<const char*, 4>{"Print Highlighted History Entry",
                                                                                  "Print All History Entries",
                                                                                  "Print Tagged History Entries",
                                                                                  "Print for Selected Dates"}
                                                     : std::array<const char*, 4>{"Print Highlighted Note", "Print All Notes",
                                                                                  "Print Tagged Notes",
                                                                                  "Print for Selected Dates"};
        types_ = new QButtonGroup(&frame);
        auto* options = new QVBoxLayout;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            radios_[i] = new QRadioButton(QString::fromUtf8(texts[i]), &frame);
            setEquate(*radios_[i], "?PrintType:Radio" + std::to_string(i + 1));
            types_->addButton(radios_[i], static_cast<int>(i));
            options->addWidget(radios_[i]);
        }
        QObject::connect(types_, &QButtonGroup::idClicked, &frame, [this](int) { enableDates(); });
        dates_ = new QGroupBox(QStringLiteral("Dates"), &frame);
        setEquate(*dates_, "?DateGroup");
        from_ = new QLineEdit(dates_);
        setEquate(*from_, "?DateFrom");
        to_ = new QLineEdit(dates_);
        setEquate(*to_, "?DateTo");
        auto* grid = new QGridLayout(dates_);
        grid->addWidget(new QLabel(QStringLiteral("From"), dates_), 0, 0);
        grid->addWidget(from_, 0, 1);
        QPushButton* fromCalendar = makeButton(*dates_, "?PopCalendar", "", "", "");
        setIconImage(*fromCalendar, "calendar.ico");
        grid->addWidget(fromCalendar, 0, 2);
        grid->addWidget(new QLabel(QStringLiteral("To"), dates_), 1, 0);
        grid->addWidget(to_, 1, 1);
        QPushButton* toCalendar = makeButton(*dates_, "?PopCalendar:2", "", "", "");
        setIconImage(*toCalendar, "calendar.ico");
        grid->addWidget(toCalendar, 1, 2);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        QPushButton* print = makeButton(frame, "?Print", "&Print", "", "");
        print->setDefault(true);
        buttons->addWidget(print);
        buttons->addWidget(makeButton(frame, "?Cancel", "&Cancel", "", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(prompt);
        layout->addLayout(options);
        layout->addWidget(dates_);
        layout->addLayout(buttons);
        frame.resize(320, 280);
    }

    void enableDates() { dates_->setEnabled(types_->checkedId() == static_cast<int>(NotesPrintType::Dates)); }

    void pickDate(QLineEdit& entry)
    {
        Date date = printDateOf(entry);
        if (environment().dialogs().chooseDate("Select a Date", date))
            entry.setText(printDateText(date));
    }

    fw::ReportPrintPort* printer_;
    const bool history_;
    QButtonGroup* types_ = nullptr;
    std::array<QRadioButton*, 4> radios_{};
    QGroupBox* dates_ = nullptr;
    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
};

} // namespace

void LimitPrintNotes(data::Session& session, fw::WindowEnvironment& environment, fw::ReportPrintPort* printer)
{
    LimitPrintNotesWindow window(session, environment, printer);
    window.run();
}

} // namespace corlane::cormisc
