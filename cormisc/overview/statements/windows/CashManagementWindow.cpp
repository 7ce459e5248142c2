// OVCashManagementOverview, the window "Cash Management Overview": the open receivables and
// payables side by side, each invoice's open amount in the column of its due week and its open
// retention apart, the totals of each side and the summary of projected incoming and outgoing
// cash, for all jobs, a range of job ids or the saved job list.

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/JCLIMITS.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/accounting/windows/DrillDownSendTo.h"
#include "cormisc/overview/statements/CashManagement.h"
#include "cormisc/overview/statements/windows/StatementWindows.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/MessagePort.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <string>
#include <vector>

namespace corlane::cormisc {

namespace cash_management_window_detail {

QString cashFigure(const Decimal& figure, bool blankWhenZero)
{
    if (blankWhenZero && figure == 0)
        return {};
    return QString::fromStdString(corlane::clip(left(format(figure, "@n-21.2"), 21)));
}

QTableWidget* makeList(QDialog& frame, const char* equate, const QStringList& headers)
{
    auto* list = new QTableWidget(0, headers.size(), &frame);
    fw::WindowBase::setEquate(*list, equate);
    list->setHorizontalHeaderLabels(headers);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->verticalHeader()->hide();
    return list;
}

void setCell(QTableWidget& list, int row, int column, const QString& text, bool right = false)
{
    auto* item = new QTableWidgetItem(text);
    if (right)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (row % 2 == 1)
        item->setBackground(QColor(0xE8, 0xF4, 0xE8));
    list.setItem(row, column, item);
}

class CashManagementWindow : public CormiscWindow {
public:
    CashManagementWindow(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
        : CormiscWindow(session, environment, CashManagementOverviewName), registry_(registry)
    {
        setOkControl({});
        setCancelControl("?CLOSE");
        setHelpPage("html/OV_Cash_Management_Overview.htm");
        buildWindow();
        onAccepted("?APPLYJOBFILTER", [this] { apply(); });
        onAccepted("?HELP", [this] { openHelp(); });
        onAccepted("?EDITJOBLIST", [this] { editJobList(); });
        onAccepted("?CHANGEARINV", [this] { viewInvoice(false); });
        onAccepted("?CHANGEAPINV", [this] { viewInvoice(true); });
        onAccepted("?SENDTO:AR", [this] {
            sendListTo(*this, *receivables_, "Accounts Receivable Cash Management Overview", "Open AR Invoices");
        });
        onAccepted("?SENDTO", [this] {
            sendListTo(*this, *payables_, "Accounts Payable Cash Management Overview", "Open AP Invoices");
        });
        onAccepted("?SENDTO:2", [this] {
            sendListTo(*this, *summary_, "Cash Management Overview Summary by Time Frame", "Cash Projections");
        });
    }

protected:
    fw::Level init() override
    {
        if (const fw::Level level = CormiscWindow::init(); level != fw::Level::Benign)
            return level;
        if (readCashSelection(session(), selection_) != 0)
            tell(session().errorText());
        filling_ = true;
        selected_->setCurrentIndex(selection_.selectedJobs <= 2 ? selection_.selectedJobs : 0);
        from_->setText(QString::fromStdString(selection_.jobFrom));
        to_->setText(QString::fromStdString(selection_.jobTo));
        filling_ = false;
        showJobControls();
        refresh();
        return fw::Level::Benign;
    }

    void kill() override
    {
        readScreen();
        // The settings row keeps the selection as the screen shows it; a failed write says nothing.
        static_cast<void>(saveCashSelection(session(), selection_));
        CormiscWindow::kill();
    }

private:
    void tell(const std::string& text)
    {
        Message message;
        message.text = text;
        message.icon = MessageIcon::Exclamation;
        session().context().messages().ask(message);
    }

    void buildWindow()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Cash Management Overview"));
        const QStringList columns{QString(),
                                  QStringLiteral("ID"),
                                  QStringLiteral("Name"),
                                  QStringLiteral("Job ID"),
                                  QStringLiteral("Invoice No"),
                                  QStringLiteral("Inv Date"),
                                  QStringLiteral("Due Date"),
                                  QStringLiteral("Due Now"),
                                  QStringLiteral("Due 1-7 Days"),
                                  QStringLiteral("Due 8-14 Days"),
                                  QStringLiteral("Due 15-21 Days"),
                                  QStringLiteral("Due 22+ Days"),
                                  QStringLiteral("Open Retention")};
        receivables_ = makeList(frame, "?ARINVOICELIST", columns);
        payables_ = makeList(frame, "?APINVOICELIST", columns);
        summary_ = makeList(frame, "?TOTALLIST",
                            {QStringLiteral("Time Frame"), QStringLiteral("Incoming Cash"), QStringLiteral("Outgoing Cash"),
                             QStringLiteral("Cash Difference")});
        summary_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
        arCount_ = new QLabel(&frame);
        setEquate(*arCount_, "?LOC:RECORDCOUNTDISPLAY");
        apCount_ = new QLabel(&frame);
        setEquate(*apCount_, "?LOC:RECORDCOUNTDISPLAY2");
        const bool counts = session().globals().GLO_RECORDCOUNTS != 0;
        arCount_->setVisible(counts);
        apCount_->setVisible(counts);

        const auto totalsRow = [&](const char* const (&equates)[6], std::vector<QLabel*>& labels) {
            auto* row = new QHBoxLayout;
            row->addStretch(1);
            for (const char* equate : equates) {
                auto* label = new QLabel(&frame);
                setEquate(*label, equate);
                label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                label->setMinimumWidth(90);
                row->addWidget(label);
                labels.push_back(label);
            }
            return row;
        };
        const char* const arTotals[6] = {"?TOTALPASTDUEAR",  "?TOTALDUE1_7AR", "?TOTALDUE8_14AR",
                                         "?TOTALDUE15_21AR", "?TOTALDUE22AR",  "?TOTALOPENRETENTIONAR"};
        const char* const apTotals[6] = {"?TOTALPASTDUEAP",  "?TOTALDUE1_7AP", "?TOTALDUE8_14AP",
                                         "?TOTALDUE15_21AP", "?TOTALDUE22AP",  "?TOTALOPENRETENTIONAP"};

        selected_ = new QComboBox(&frame);
        setEquate(*selected_, "?JCL:SELECTEDJOBS");
        selected_->addItems({QStringLiteral("All"), QStringLiteral("Range"), QStringLiteral("List")});
        from_ = new QLineEdit(&frame);
        setEquate(*from_, "?JCL:JOBFROM");
        from_->setMaxLength(10);
        to_ = new QLineEdit(&frame);
        setEquate(*to_, "?JCL:JOBTO");
        to_->setMaxLength(10);
        fromPrompt_ = new QLabel(QStringLiteral("From"), &frame);
        toPrompt_ = new QLabel(QStringLiteral("To"), &frame);
        QObject::connect(selected_, &QComboBox::currentIndexChanged, &frame, [this](int) {
            if (filling_)
                return;
            showJobControls();
            apply();
        });

        auto* jobs = new QHBoxLayout;
        jobs->addWidget(new QLabel(QStringLiteral("Jobs to Include"), &frame));
        jobs->addWidget(selected_);
        jobs->addWidget(fromPrompt_);
        jobs->addWidget(from_);
        jobs->addWidget(toPrompt_);
        jobs->addWidget(to_);
        jobs->addWidget(makeButton(frame, "?APPLYJOBFILTER", "Apply", "", ""));
        jobs->addWidget(makeButton(frame, "?EDITJOBLIST", "Edit Job List", "", ""));
        jobs->addStretch(1);

        auto* arButtons = new QHBoxLayout;
        arButtons->addWidget(new QLabel(QStringLiteral("Accounts Receivable Open Invoices"), &frame));
        arButtons->addWidget(arCount_);
        arButtons->addStretch(1);
        arButtons->addWidget(makeButton(frame, "?CHANGEARINV", "View Invoice", "", ""));
        QPushButton* arSend = makeSendToButton(frame, "?SENDTO:AR");
        arSend->setToolTip(QStringLiteral("Send List Contents To..."));
        arButtons->addWidget(arSend);
        auto* apButtons = new QHBoxLayout;
        apButtons->addWidget(new QLabel(QStringLiteral("Accounts Payable Open Invoices"), &frame));
        apButtons->addWidget(apCount_);
        apButtons->addStretch(1);
        apButtons->addWidget(makeButton(frame, "?CHANGEAPINV", "View Invoice", "", ""));
        QPushButton* apSend = makeSendToButton(frame, "?SENDTO");
        apSend->setToolTip(QStringLiteral("Send List Contents To..."));
        apButtons->addWidget(apSend);
        auto* bottom = new QHBoxLayout;
        QPushButton* summarySend = makeSendToButton(frame, "?SENDTO:2");
        summarySend->setToolTip(QStringLiteral("Send List Contents To..."));
        bottom->addWidget(summarySend);
        bottom->addStretch(1);
        QPushButton* close = makeButton(frame, "?CLOSE", "&Close", "", "");
        close->setDefault(true);
        bottom->addWidget(close);
        bottom->addWidget(makeButton(frame, "?HELP", "Help", "", ""));

        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(jobs);
        layout->addLayout(arButtons);
        layout->addWidget(receivables_, 2);
        layout->addLayout(totalsRow(arTotals, arTotals_));
        layout->addLayout(apButtons);
        layout->addWidget(payables_, 2);
        layout->addLayout(totalsRow(apTotals, apTotals_));
        layout->addWidget(new QLabel(QStringLiteral("Summary of Projected Incoming and Outgoing Cash"), &frame));
        layout->addWidget(summary_, 1);
        layout->addLayout(bottom);
        frame.resize(1100, 760);
        QObject::connect(receivables_, &QTableWidget::cellDoubleClicked, &frame, [this](int, int) { viewInvoice(false); });
        QObject::connect(payables_, &QTableWidget::cellDoubleClicked, &frame, [this](int, int) { viewInvoice(true); });
    }

    void readScreen()
    {
        selection_.selectedJobs = static_cast<std::uint8_t>(std::max(0, selected_->currentIndex()));
        selection_.jobFrom = left(from_->text().toStdString(), 10);
        selection_.jobTo = left(to_->text().toStdString(), 10);
    }

    void showJobControls()
    {
        const int selected = selected_->currentIndex();
        for (QWidget* control : std::initializer_list<QWidget*>{from_, to_, fromPrompt_, toPrompt_,
                                                                 this->control("?APPLYJOBFILTER")})
            control->setVisible(selected == 1);
        control("?EDITJOBLIST")->setVisible(selected == 2);
    }

    void apply()
    {
        readScreen();
        refresh();
    }

    void editJobList()
    {
        data::Globals& globals = session().globals();
        globals.JOBFIELD = "JCLimits";
        globals.REPORTFILTER = "JobID";
        data::Table<data::JCLIMITS>& limits = session().access<data::JCLIMITS>();
        limits.clear();
        limits.rec().LimitID = selection_.limitId;
        limits.tryFetch(data::JCLIMITS::KeyLimitID);
        registry_.call("UpdateLimList", session(), environment());
        refresh();
    }

    void fillSide(QTableWidget& list, const CashSide& side, std::vector<QLabel*>& totals, QLabel& count)
    {
        list.setRowCount(0);
        for (const CashInvoiceRow& invoice : side.rows) {
            const int row = list.rowCount();
            list.insertRow(row);
            const auto date = [](Date day) {
                return day == 0 ? QString() : QString::fromStdString(corlane::clip(format(Decimal(day), "@d01")));
            };
            setCell(list, row, 0, invoice.attachments != 0 ? QStringLiteral("@") : QString());
            setCell(list, row, 1, QString::number(invoice.partyId), true);
            setCell(list, row, 2, QString::fromStdString(invoice.partyName));
            setCell(list, row, 3, QString::fromStdString(invoice.jobId));
            setCell(list, row, 4, QString::fromStdString(invoice.invoiceNo));
            setCell(list, row, 5, date(invoice.invoiceDate));
            setCell(list, row, 6, date(invoice.dueDate));
            for (int column = 0; column < 5; ++column)
                setCell(list, row, 7 + column, cashFigure(invoice.figures.due[static_cast<std::size_t>(column)], true), true);
            setCell(list, row, 12, cashFigure(invoice.figures.openRetention, true), true);
        }
        for (std::size_t column = 0; column < 5; ++column)
            totals[column]->setText(cashFigure(side.totals.due[column], false));
        totals[5]->setText(cashFigure(side.totals.openRetention, false));
        count.setText(QString::fromStdString(cashRecordCountText(side.rows.size())));
        if (list.rowCount() > 0)
            list.setCurrentCell(0, 1);
    }

    void refresh()
    {
        std::vector<std::string> jobs;
        if (selection_.selectedJobs == 2 && readCashJobList(session(), selection_.limitId, jobs) != 0)
            tell(session().errorText());
        if (loadCashReceivables(session(), receivablesFilter(selection_, jobs), arSide_) != 0 ||
            loadCashPayables(session(), payablesFilter(selection_, jobs), apSide_) != 0)
            tell(session().errorText());
        fillSide(*receivables_, arSide_, arTotals_, *arCount_);
        fillSide(*payables_, apSide_, apTotals_, *apCount_);
        summary_->setRowCount(0);
        for (const CashSummaryRow& row : cashSummary(arSide_.totals, apSide_.totals, session().context().today())) {
            const int at = summary_->rowCount();
            summary_->insertRow(at);
            setCell(*summary_, at, 0, QString::fromStdString(row.timeFrame));
            setCell(*summary_, at, 1, cashFigure(row.incoming, false), true);
            setCell(*summary_, at, 2, cashFigure(row.outgoing, false), true);
            setCell(*summary_, at, 3, cashFigure(row.difference, false), true);
        }
        updateSendToButton(*this, "?SENDTO:AR", *receivables_);
        updateSendToButton(*this, "?SENDTO", *payables_);
        updateSendToButton(*this, "?SENDTO:2", *summary_);
    }

    void viewInvoice(bool payable)
    {
        if (request() == data::ViewRecord)
            return;
        QTableWidget& list = payable ? *payables_ : *receivables_;
        const CashSide& side = payable ? apSide_ : arSide_;
        const int at = list.currentRow();
        if (at < 0 || static_cast<std::size_t>(at) >= side.rows.size())
            return;
        const std::uint32_t id = side.rows[static_cast<std::size_t>(at)].invoiceId;
        bool found = false;
        if (payable) {
            data::Table<data::APINV>& invoices = session().access<data::APINV>();
            invoices.clear();
            invoices.rec().InvoiceID = id;
            found = (invoices.manager().isOpen() || invoices.tryOpen() == 0) && invoices.tryFetch(data::APINV::KeyInvoiceID) == 0;
        } else {
            data::Table<data::ARINV>& invoices = session().access<data::ARINV>();
            invoices.clear();
            invoices.rec().InvoiceID = id;
            found = (invoices.manager().isOpen() || invoices.tryOpen() == 0) && invoices.tryFetch(data::ARINV::KeyInvoiceID) == 0;
        }
        if (!found)
            return;
        session().thread().GLOBALREQUEST = data::ChangeRecord;
        registry_.call(payable ? "OVViewAPInv" : "OVViewARInv", session(), environment());
        refresh();
    }

    const fw::ProcedureRegistry& registry_;
    CashSelection selection_;
    CashSide arSide_;
    CashSide apSide_;
    bool filling_ = false;
    QTableWidget* receivables_ = nullptr;
    QTableWidget* payables_ = nullptr;
    QTableWidget* summary_ = nullptr;
    QLabel* arCount_ = nullptr;
    QLabel* apCount_ = nullptr;
    std::vector<QLabel*> arTotals_;
    std::vector<QLabel*> apTotals_;
    QComboBox* selected_ = nullptr;
    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
    QLabel* fromPrompt_ = nullptr;
    QLabel* toPrompt_ = nullptr;
};

} // namespace cash_management_window_detail

void OVCashManagementOverview(data::Session& session, fw::WindowEnvironment& environment,
                              const fw::ProcedureRegistry& registry)
{
    cash_management_window_detail::CashManagementWindow window(session, environment, registry);
    window.run();
}

} // namespace corlane::cormisc
