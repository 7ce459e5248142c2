#include "cormisc/utilities/logtools/windows/DirectDepositWindows.h"

#include "cormisc/resources/windows/IconImages.h"
#include "cordata/Session.h"
#include "cordata/tables/PLDDEP.h"
#include "cordata/tables/POSTLOG.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/utilities/logtools/DirectDepositLines.h"
#include "cormisc/utilities/logtools/PostLogList.h"
#include "framework/core/DialogPort.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <QDialog>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

QPushButton* directDepositButton(fw::WindowBase& window, QHBoxLayout& line, const char* caption, const char* equate)
{
    auto* button = new QPushButton(QString::fromUtf8(caption), &window.window());
    fw::WindowBase::setEquate(*button, equate);
    line.addWidget(button);
    return button;
}

class LineForm : public CormiscWindow {
public:
    LineForm(data::Session& session, fw::WindowEnvironment& environment)
        : CormiscWindow(session, environment, "UpdatePLDDep"), request_(session.thread().GLOBALREQUEST)
    {
        session.thread().GLOBALREQUEST = 0;
        opened_ = session.rec<data::PLDDEP>().DataString.str();
        // The line is written here: a failed write keeps the form open, a view only closes it.
        setOkControl({});
        setCancelControl("CANCEL");
        build();
        onAccepted("?OK", [this] { save(); });
    }

private:
    void build()
    {
        QDialog& frame = window();
        setIconImage(frame, "pr.ico");
        frame.setWindowTitle(request_ == 1   ? QStringLiteral("Adding a Line Item")
                             : request_ == 2 ? QStringLiteral("Changing a Line Item")
                                             : QStringLiteral("View Record"));
        auto* layout = new QVBoxLayout(&frame);
        auto* stamp = new QLabel(QString::fromStdString(directDepositStampText(session().rec<data::PLDDEP>())), &frame);
        setEquate(*stamp, "?MODIFYMESSAGE");
        layout->addWidget(stamp);
        line_ = new QLineEdit(QString::fromStdString(opened_), &frame);
        setEquate(*line_, "?PLD:DataString");
        line_->setMaxLength(DirectDepositLineLength);
        line_->setFont(QFont(QStringLiteral("Courier New")));
        line_->setReadOnly(request_ == 6);
        line_->setMinimumWidth(line_->fontMetrics().horizontalAdvance(QString(DirectDepositLineLength + 2, 'M')));
        layout->addWidget(new QLabel(QStringLiteral("Data String:"), &frame));
        layout->addWidget(line_);
        auto* position = new QLabel(&frame);
        setEquate(*position, "?FIELDPOSITION");
        layout->addWidget(position);
        QObject::connect(line_, &QLineEdit::cursorPositionChanged, position, [this, position](int, int now) {
            const int at = line_->hasSelectedText() ? line_->selectionStart() : now;
            position->setText(QStringLiteral("Position: %1").arg(at + 1, 3));
        });
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        directDepositButton(*this, *buttons, "&OK", "?OK");
        directDepositButton(*this, *buttons, "&Cancel", "?CANCEL");
        layout->addLayout(buttons);
    }

    void save()
    {
        if (request_ == 6) {
            close(data::RequestCancelled);
            return;
        }
        data::Table<data::PLDDEP>& lines = session().access<data::PLDDEP>();
        data::PLDDEP::Record& line = lines.rec();
        line.DataString = directDepositLine(line_->text().toStdString());
        stampDirectDepositChange(line, opened_, session().context().today(), session().globals().USERID.str());
        int code = 0;
        if (request_ == 1) {
            const data::PLDDEP::Record filled = line;
            code = lines.tryPrimeAutoInc();
            if (code == 0) {
                const std::int32_t id = line.RecordID;
                line = filled;
                line.RecordID = id;
                code = lines.tryInsert();
            }
        } else {
            code = lines.tryUpdate();
        }
        if (code != 0) {
            Message message;
            message.text = clip(session().errorText()) + " Saving PLDDep";
            session().context().messages().ask(message);
            return;
        }
        close(data::RequestCompleted);
    }

    std::uint8_t request_;
    std::string opened_;
    QLineEdit* line_ = nullptr;
};

class LinesWindow : public CormiscWindow {
public:
    LinesWindow(data::Session& session, fw::WindowEnvironment& environment, fw::ProcedureRegistry* registry)
        : CormiscWindow(session, environment, "BrowsePLDDep"), registry_(registry),
          confirmation_(clip(session.rec<data::POSTLOG>().ConfirmationNo.str()))
    {
        setOkControl({});
        setCancelControl("CLOSE");
        build();
        fill();
        onAccepted("?PRINT", [this] { print(); });
        onAccepted("?Export", [this] { exportLines(); });
        onAccepted("?INSERT", [this] { form(1); });
        onAccepted("?CHANGE", [this] { form(2); });
    }

private:
    void build()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Viewing ACH File for Direct Deposit / Electronic Funds Transfer"));
        setIconImage(frame, "pr.ico");
        auto* layout = new QVBoxLayout(&frame);
        list_ = new QListWidget(&frame);
        setEquate(*list_, "?BROWSE:1");
        // The bank's fixed-width lines line up in a fixed-pitch font, whichever the machine has.
        QFont fixedPitch(QStringLiteral("Lucida Console"));
        fixedPitch.setStyleHint(QFont::Monospace);
        fixedPitch.setFixedPitch(true);
        list_->setFont(fixedPitch);
        list_->setMinimumSize(list_->fontMetrics().horizontalAdvance(QString(DirectDepositLineLength + 4, 'M')),
                              list_->fontMetrics().height() * 14);
        layout->addWidget(list_);
        auto* buttons = new QHBoxLayout;
        directDepositButton(*this, *buttons, "&Print", "?PRINT");
        directDepositButton(*this, *buttons, "&Export", "?Export");
        buttons->addStretch();
        directDepositButton(*this, *buttons, "&Add", "?INSERT");
        directDepositButton(*this, *buttons, "&Change", "?CHANGE");
        directDepositButton(*this, *buttons, "&Close", "?CLOSE");
        layout->addLayout(buttons);
    }

    void fill()
    {
        const int keep = list_->currentRow();
        lines_ = directDepositLines(session(), confirmation_);
        list_->clear();
        for (const data::PLDDEP::Record& line : lines_)
            list_->addItem(QString::fromStdString(directDepositLine(line.DataString.str())));
        if (!lines_.empty())
            list_->setCurrentRow(keep >= 0 && keep < list_->count() ? keep : 0);
    }

    void form(std::uint8_t request)
    {
        data::Table<data::PLDDEP>& lines = session().access<data::PLDDEP>();
        const int row = list_->currentRow();
        if (request == 2 && (row < 0 || row >= static_cast<int>(lines_.size())))
            return;
        lines.clear();
        if (request == 2)
            lines.rec() = lines_[static_cast<std::size_t>(row)];
        else
            lines.rec().ConfirmationNo = confirmation_;
        session().thread().GLOBALREQUEST = request;
        UpdatePLDDep(session(), environment());
        fill();
        if (request == 1 && list_->count() > 0)
            list_->setCurrentRow(list_->count() - 1);
    }

    // The report reads the posting from the POSTLOG buffer, which still holds it.
    void print()
    {
        if (registry_ != nullptr)
            registry_->call("PrintACHFile", session(), environment());
        fill();
    }

    void exportLines()
    {
        fw::FileDialogRequest request;
        request.title = "Indicate an Export Filename";
        request.masks = "Text Files|*.txt|All Files|*.*";
        request.save = true;
        const std::filesystem::path folder = directDepositExportFolder(session());
        request.start = (folder / "ACH.TXT").string();
        std::string chosen;
        if (!environment().dialogs().chooseFile(request, chosen))
            return;
        exportDirectDepositLines(session(), confirmation_, chosen);
    }

    fw::ProcedureRegistry* registry_;
    std::string confirmation_;
    QListWidget* list_ = nullptr;
    std::vector<data::PLDDEP::Record> lines_;
};

} // namespace

int UpdatePLDDep(data::Session& session, fw::WindowEnvironment& environment)
{
    LineForm form(session, environment);
    return form.run();
}

int BrowsePLDDep(data::Session& session, fw::WindowEnvironment& environment, fw::ProcedureRegistry* registry)
{
    if (!userMayOpenDirectDeposit(session, session.rec<data::POSTLOG>())) {
        Message message;
        message.caption = "Payroll Postings";
        message.text = "You do not have the right to view payroll postings.";
        message.icon = MessageIcon::Exclamation;
        session.context().messages().ask(message);
        return data::RequestCancelled;
    }
    LinesWindow window(session, environment, registry);
    return window.run();
}

} // namespace corlane::cormisc
