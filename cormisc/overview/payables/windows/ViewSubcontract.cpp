/*
 * Shows one subcontract in a read-only dialog. Control starts in the entry function at the end,
 * which builds the window on the stack and runs it. The constructor creates empty controls, each
 * tagged with an equate string; init then reads the subcontract named by two session globals into
 * a SubcontractView, and show copies that view into the controls. The equates are the link between
 * the two halves, so one used when filling must first have been created when building. The
 * change-order table also gets a key filter that jumps to a line by its cost code.
 */
#include "cormisc/overview/payables/windows/ViewSubcontract.h"

#include "cordata/Globals.h"
#include "cordata/RelationManager.h"
#include "cordata/Session.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/JCCOST.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/payables/SubcontractView.h"
#include "framework/BrowseModel.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <QCheckBox>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <string>
#include <vector>

namespace corlane::cormisc {

namespace view_subcontract_detail {

// A character typed in the change-order list moves to the first line whose cost code begins with
// it (letters in either case).
class ChangeOrderCodeLocator : public QObject {
public:
    // The list is the QObject parent, so it deletes this locator and the reference list_ cannot
    // outlive its target. The codes must be in table row order, because the index of a match is
    // used directly as the row to select.
    ChangeOrderCodeLocator(QTableWidget& list, std::vector<std::string> codes)
        : QObject(&list), list_(list), codes_(std::move(codes))
    {
        list.installEventFilter(this);
    }

protected:
    // With codes "A10", "B20" and "b30", typing b gives wanted 'B' and selects row 1; typing it
    // again selects row 1 again, since each search starts from the top.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &list_ || event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        // Arrow keys, Enter and the like give no text or a control character, so they go on to the
        // table and keep their usual effect.
        if (typed.size() != 1 || !typed.at(0).isPrint())
            return QObject::eventFilter(watched, event);
        const QChar wanted = typed.at(0).toUpper();
        // A line with an empty cost code is passed over, which also keeps front() from being
        // called on an empty string.
        for (std::size_t row = 0; row < codes_.size(); ++row)
            if (!codes_[row].empty() && QChar(codes_[row].front()).toUpper() == wanted) {
                list_.selectRow(static_cast<int>(row));
                break;
            }
        // A printable key is consumed even when no code matches, so the table's own keyboard
        // search does not move the selection as well.
        return true;
    }

private:
    QTableWidget& list_;
    std::vector<std::string> codes_;
};


// The picture can pad the number on the left, which would shift it inside its label or cell.
// Leading blanks are cut, so "   12.50" becomes "12.50", and a result of blanks alone becomes an
// empty string.
std::string amountShown(const Decimal& value, const char* picture)
{
    const std::string text = corlane::format(value, picture);
    const std::size_t start = text.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : text.substr(start);
}

// Its life has two steps: the constructor makes the controls, and init fills them once the data
// has been read. When a read fails, init returns before show, so no partly read subcontract
// reaches the controls.
class SubcontractWindow : public CormiscWindow {
public:
    // buildWindow comes before onAccepted because it creates the ?Close button that the handler is
    // attached to. No control is named for OK or Cancel, and ?Close ends the window with
    // RequestCompleted.
    SubcontractWindow(data::Session& session, fw::WindowEnvironment& environment)
        : CormiscWindow(session, environment, ViewSubcontractName)
    {
        setOkControl({});
        setCancelControl({});
        buildWindow();
        onAccepted("?Close", [this] { close(data::RequestCompleted); });
    }

protected:
    // The base class goes first, and a level other than Benign from it is passed straight back. A
    // failure to open APVENDOR or to read the subcontract is reported through the session's error
    // handler and answered with Notify.
    fw::Level init() override
    {
        if (const fw::Level level = CormiscWindow::init(); level != fw::Level::Benign)
            return level;
        // This manager is a local of init, so it lasts through the read below; show needs only the
        // values already copied into the view.
        data::RelationManager vendors(session(), data::APVENDOR::def());
        if (const int code = vendors.open(); code != 0) {
            session().errorHandler().tableError(data::APVENDOR::def(), code, "Opening", session().errorText());
            return fw::Level::Notify;
        }
        const data::Globals& globals = session().globals();
        // The job is passed without its trailing blanks, while the code-type group is passed just
        // as the global holds it.
        SubcontractView view;
        if (const int code = readSubcontract(session(), clip(globals.JOBFIELD.str()),
                                             globals.CODETYPEGROUPFIELD.str(), view);
            code != 0) {
            session().errorHandler().tableError(data::JCCOST::def(), code, "Reading", session().errorText());
            return fw::Level::Notify;
        }
        show(view);
        return fw::Level::Benign;
    }

private:
    // The equate set here is what lets set() find the label later. The parent widget owns the
    // label, and its text can be selected with the mouse for copying though it cannot be edited.
    QLabel* field(QWidget& parent, const char* equate)
    {
        auto* shown = new QLabel(&parent);
        setEquate(*shown, equate);
        shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return shown;
    }

    // A prompt and its fields on one row.
    void addRow(QFormLayout& form, const char* prompt, std::initializer_list<const char*> equates)
    {
        // The row layout has no parent until form.addRow takes it over. Equal stretch factors
        // share the width between the fields, so a number and its name each get half the row.
        auto* row = new QHBoxLayout;
        for (const char* equate : equates)
            row->addWidget(field(window(), equate), 1);
        form.addRow(QString::fromUtf8(prompt), row);
    }

    // The order of the calls is the order of the rows on screen. The memo, the check box and the
    // table are kept in members because set() handles labels only.
    void buildWindow()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Subcontract Information"));
        auto* form = new QFormLayout;
        addRow(*form, "Job", {"?JCC:JobID", "?JCH:JobName"});
        addRow(*form, "Cost Code", {"?JCC:EntryMask", "?JCC:Description"});
        addRow(*form, "Subcontractor", {"?JCC:VendorNo", "?APV:VendorName"});
        addRow(*form, "Contract Number", {"?JCC:ContractNumber"});
        addRow(*form, "Contract Date", {"?JCC:CONTRACTDATE"});
        addRow(*form, "Retention Percent", {"?JCC:RETENTIONPERCENT"});
        memo_ = new QPlainTextEdit(&frame);
        setEquate(*memo_, "?JCC:MEMO");
        memo_->setReadOnly(true);
        memo_->setFixedHeight(70);
        form->addRow(QStringLiteral("Work to be Performed"), memo_);
        signed_ = new QCheckBox(QStringLiteral("Signed Subcontract has been received from the Subcontractor"), &frame);
        setEquate(*signed_, "?JCC:SIGNEDCONTRACTSTATUS");
        // Disabled rather than hidden: the user sees whether the signed contract came in but
        // cannot change the mark.
        signed_->setEnabled(false);
        form->addRow(QString(), signed_);
        addRow(*form, "Payment as Follows", {"?JCC:PaymentDescription"});
        addRow(*form, "Original Estimate", {"?JCC:ORIGINALBUDGET"});
        addRow(*form, "Original Contract", {"?JCC:ORIGINALCONTRACT"});
        // The four columns must stay in the order of the texts array in fillChangeOrders, whose
        // column 3 is the right-aligned amount.
        changeOrders_ = new QTableWidget(0, 4, &frame);
        setEquate(*changeOrders_, "?List");
        changeOrders_->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("Description"),
                                                  QStringLiteral("Status"), QStringLiteral("Budget Change")});
        changeOrders_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        changeOrders_->setSelectionBehavior(QAbstractItemView::SelectRows);
        changeOrders_->verticalHeader()->hide();
        changeOrders_->horizontalHeader()->setStretchLastSection(true);
        changeOrders_->setColumnWidth(1, 220);
        form->addRow(QStringLiteral("Change Orders"), changeOrders_);
        addRow(*form, "Current Contract", {"?JCC:CurrentBudget"});
        addRow(*form, "Billed to Date", {"?JCC:CostToDate"});
        QPushButton* close = makeButton(frame, "?Close", "Close", "", "");
        close->setDefault(true); // F10 presses it
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(close);
        // Giving the frame here installs the layout on the dialog, which then becomes the owner of
        // the nested layouts. The form takes the spare height and the button row keeps its own.
        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(form, 1);
        layout->addLayout(buttons);
        frame.resize(620, 640);
    }

    // The equate must belong to a QLabel made by addRow; the other kinds of control are filled
    // directly through their members.
    void set(const char* equate, const std::string& text)
    {
        control<QLabel>(equate)->setText(QString::fromStdString(text));
    }

    // Text fields lose their trailing blanks, and the two descriptions are also cut to 50
    // characters to fit their rows. A vendor number of 0 means none and shows as blank, where 417
    // shows as "417".
    void show(const SubcontractView& view)
    {
        const data::JCCOST::Record& line = view.line;
        set("?JCC:JobID", clip(line.JobID.str()));
        set("?JCH:JobName", view.jobName);
        set("?JCC:EntryMask", clip(line.EntryMask.str()));
        set("?JCC:Description", clip(line.Description.str()).substr(0, 50));
        set("?JCC:VendorNo", line.VendorNo == 0 ? std::string() : std::to_string(line.VendorNo));
        set("?APV:VendorName", view.vendorName);
        set("?JCC:ContractNumber", clip(line.ContractNumber.str()));
        set("?JCC:CONTRACTDATE", subcontractDateText(line.ContractDate));
        set("?JCC:RETENTIONPERCENT", subcontractRetentionText(line.RetentionPercent));
        memo_->setPlainText(QString::fromStdString(clip(line.Memo.str())));
        // The status is a number, and any value other than 0 ticks the box.
        signed_->setChecked(line.SignedContractStatus != 0);
        set("?JCC:PaymentDescription", clip(line.PaymentDescription.str()).substr(0, 50));
        set("?JCC:ORIGINALBUDGET", amountShown(line.OriginalBudget, "@n-15.2"));
        set("?JCC:ORIGINALCONTRACT", amountShown(line.OriginalContract, "@n-15.2"));
        set("?JCC:CurrentBudget", amountShown(line.CurrentBudget, "@n-15.2"));
        set("?JCC:CostToDate", amountShown(line.CostToDate, "@n-15.2"));
        fillChangeOrders(view);
    }

    // Runs once per window, since each call attaches another locator to the table. The row count
    // is set before the cells, because setItem needs rows that exist.
    void fillChangeOrders(const SubcontractView& view)
    {
        const std::int32_t greenBar = session().globals().GLO_LISTBOXGREENBAR;
        changeOrders_->setRowCount(static_cast<int>(view.changeOrders.size()));
        std::vector<std::string> codes;
        // Codes are collected in the order of view.changeOrders, the same order the rows are
        // filled in below. Sorting the table afterwards would break the match between the two.
        for (const SubcontractChangeOrder& order : view.changeOrders)
            codes.push_back(order.costCode);
        // Not a leak: the table is the locator's parent and deletes it.
        new ChangeOrderCodeLocator(*changeOrders_, std::move(codes));
        for (int row = 0; row < changeOrders_->rowCount(); ++row) {
            const SubcontractChangeOrder& order = view.changeOrders[static_cast<std::size_t>(row)];
            const std::string texts[] = {order.changeOrderId, order.description, order.status,
                                         amountShown(order.budgetChange, "@n14.2")};
            for (int column = 0; column < 4; ++column) {
                auto* item = new QTableWidgetItem(QString::fromStdString(texts[column]));
                if (column == 3)
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                // Odd rows (the first, third ...) take the user's green bar.
                if (row % 2 == 0 && greenBar != fw::DefaultColour)
                    item->setBackground(fw::runtimeColour(greenBar));
                // The table takes ownership of the item.
                changeOrders_->setItem(row, column, item);
            }
        }
    }

    // These three widgets belong to the dialog, so the pointers are never deleted here. They are
    // null until buildWindow has run.
    QPlainTextEdit* memo_ = nullptr;
    QCheckBox* signed_ = nullptr;
    QTableWidget* changeOrders_ = nullptr;
};

} // namespace view_subcontract_detail

// The window is a local and is destroyed on return, so nothing may keep a pointer to it or to its
// controls.
void ViewSubcontract(data::Session& session, fw::WindowEnvironment& environment)
{
    view_subcontract_detail::SubcontractWindow window(session, environment);
    window.run();
}

} // namespace corlane::cormisc
