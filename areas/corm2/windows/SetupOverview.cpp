/*
 * Lets the user assign a statement line to each of 25 overview categories and stores the choice.
 * On opening, the window settles which statement it works on, reads the lines that can be offered
 * and the saved assignments, and only then builds one combo box per category. OK copies the boxes
 * back into the slot array and writes it in one transaction to the statement's row, the company's
 * row or both. The slot number ties everything together: it indexes the names, the boxes and the
 * stored arrays alike.
 */
#include "areas/corm2/windows/SetupOverview.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/Transaction.h"
#include "cordata/tables/GLGROUP.h"
#include "cordata/tables/GLSTMT.h"
#include "cordata/tables/SYSTEMS.h"
#include "framework/WindowBase.h"
#include "runtime/MessagePort.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace corlane::areas {

namespace setup_overview_detail {

// Used as the bound for the category names, the boxes ?SLOT1 to ?SLOT25 and the
// OverviewCategoryLines arrays of both tables, so these must agree in size.
constexpr std::size_t Slots = 25;
using SlotLines = std::array<std::uint16_t, Slots>;

// The position of a name is its slot number, so reordering the list would put saved lines under
// other headings. The last six take their wording from the cost type globals, with trailing blanks
// clipped.
std::array<std::string, Slots> categoryNames(const data::Globals& g)
{
    return {"Current Assets", "Fixed Assets", "Other Assets", "Total Assets", "Current Liabilities",
            "Long Term Liabilities", "Other Liabilities", "Total Liabilities", "Total Equity",
            "Total Liabilities & Equity", "Revenue", "Costs", "Indirect Costs", "General & Administrative",
            "Other Income", "Other Expense", "Pre-Tax Profit", "Tax", "Net Profit",
            "Year to Date " + clip(g.UDCOSTTYPEL.str()), "Year to Date " + clip(g.UDCOSTTYPEM.str()),
            "Year to Date " + clip(g.UDCOSTTYPES.str()), "Year to Date " + clip(g.UDCOSTTYPEE.str()),
            "Year to Date " + clip(g.UDCOSTTYPEG.str()), "Year to Date " + clip(g.UDCOSTTYPE.str())};
}

// One choice in the boxes: the text is shown, the id is what gets stored in a slot.
struct OfferedLine {
    std::uint16_t id = 0;
    std::string text;
};

class SetupOverviewWindow : public fw::WindowBase {
public:
    SetupOverviewWindow(data::Session& session, fw::WindowEnvironment& environment)
        : WindowBase(session, environment, SetupOverviewProcedure)
    {
        setOkControl("?OK");
        setCancelControl("?CANCEL");
    }

protected:
    // The order matters: both reads key on the statement chosen first, and the boxes need the
    // offered lines and the saved slots. A failed read shows the session's error text and ends the
    // opening with Fatal, before any control is built.
    fw::Level init() override
    {
        if (const fw::Level level = WindowBase::init(); level != fw::Level::Benign)
            return level;
        chooseStatement();
        if (readLines() != 0 || readSlots() != 0) {
            session().context().messages().ask({session().errorText(), {}, MessageIcon::Exclamation});
            return fw::Level::Fatal;
        }
        build();
        onAccepted("?OK", [this] { save(); });
        onAccepted("?CANCEL", [this] { close(2); });
        return fw::Level::Benign;
    }

private:
    // A nonzero DECIMALVARIABLE wins, then the statement in the GLSTMT buffer, then 1: 3 and 7
    // give 3, 0 and 7 give 7, 0 and 0 give 1. It has to run before readSlots, which clears that
    // buffer. The cast drops any decimals.
    void chooseStatement()
    {
        data::Globals& g = session().globals();
        const std::uint16_t buffered = session().rec<data::GLSTMT>().StatementID;
        const double handed = g.DECIMALVARIABLE.value().toDouble();
        statementId_ = handed != 0 ? static_cast<std::uint16_t>(handed) : (buffered != 0 ? buffered : 1);
    }

    int readLines()
    {
        data::Table<data::GLGROUP>& lines = session().access<data::GLGROUP>();
        int code = lines.tryOpen();
        if (code == 0) {
            lines.clear();
            lines.rec().StatementID = statementId_;
            // The prefix covers one key field, the statement id, so the loop meets only this
            // statement's lines.
            code = lines.setPrefix(data::GLGROUP::KeyStatementID, 1);
        }
        while (code == 0 && (code = lines.tryNext()) == 0) {
            // Lines of type H, in either case, are not offered for a slot.
            if (upper(clip(lines.rec().Type.str())) == "H")
                continue;
            offered_.push_back({lines.rec().GroupID, clip(lines.rec().Description.str()) + "  (" +
                                                          std::to_string(lines.rec().GroupID) + ")"});
        }
        // Running out of records is the normal end of the loop and counts as success; other codes
        // go back to init.
        return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
    }

    // Loads the slots in two layers: the company's row first, then the statement's own row over
    // it. The company's values therefore remain only when the statement is not on file.
    int readSlots()
    {
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        int code = systems.tryOpen();
        if (code == 0)
            code = systems.setStored();
        if (code == 0)
            code = systems.tryNext();
        // Without a company row the defaults stay: slots of zero and single_ true.
        if (code == data::ErrorCode::RecordNotAvailable)
            code = 0;
        else if (code == 0) {
            single_ = systems.rec().MultipleStatements != 1;
            for (std::size_t slot = 0; slot < Slots; ++slot)
                slots_[slot] = systems.rec().OverviewCategoryLines[slot];
        }
        if (code != 0)
            return code;
        data::Table<data::GLSTMT>& statements = session().access<data::GLSTMT>();
        if ((code = statements.tryOpen()) != 0)
            return code;
        statements.clear();
        statements.rec().StatementID = statementId_;
        code = statements.tryFetch(data::GLSTMT::KeyStatementID);
        // Remembered for write(), which updates the statement's row only if it was found here.
        statementOnFile_ = code == 0;
        if (statementOnFile_)
            for (std::size_t slot = 0; slot < Slots; ++slot)
                slots_[slot] = statements.rec().OverviewCategoryLines[slot];
        // A missing statement is not an error; the window opens with the slots read so far.
        return code == data::ErrorCode::RecordNotFound || code == data::ErrorCode::RecordNotAvailable ? 0 : code;
    }

    void build()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Financial Overview Set Up"));
        auto* layout = new QVBoxLayout(&frame);
        auto* scroll = new QScrollArea(&frame);
        auto* inner = new QWidget(scroll);
        auto* form = new QFormLayout(inner);
        const auto names = categoryNames(session().globals());
        for (std::size_t slot = 0; slot < Slots; ++slot) {
            auto* box = new QComboBox(inner);
            setEquate(*box, "?SLOT" + std::to_string(slot + 1));
            // The first entry carries 0, the value of an unassigned slot, and a box stays on it
            // unless a saved id matches. A saved id that is not among the offered lines therefore
            // shows as (none) and is stored as 0 on OK.
            box->addItem(QStringLiteral("(none)"), 0);
            for (const OfferedLine& line : offered_) {
                box->addItem(QString::fromStdString(line.text), line.id);
                if (line.id == slots_[slot])
                    box->setCurrentIndex(box->count() - 1);
            }
            form->addRow(QString::fromStdString(names[slot]), box);
        }
        scroll->setWidget(inner);
        scroll->setWidgetResizable(true);
        layout->addWidget(scroll, 1);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        // These names must match the ones given to setOkControl, setCancelControl and onAccepted.
        for (const auto& [equate, text] : {std::pair{"?OK", "&OK"}, std::pair{"?CANCEL", "&Cancel"}}) {
            auto* button = new QPushButton(QString::fromUtf8(text), &frame);
            setEquate(*button, equate);
            buttons->addWidget(button);
        }
        layout->addLayout(buttons);
        frame.resize(520, 640);
    }

    // Reads each box's item data, not its text, back into slots_. If writing fails the message is
    // shown and the window stays open with the choices intact; only success closes it with 1.
    void save()
    {
        for (std::size_t slot = 0; slot < Slots; ++slot)
            slots_[slot] = static_cast<std::uint16_t>(
                control<QComboBox>("?SLOT" + std::to_string(slot + 1))->currentData().toUInt());
        if (const int code = write(); code != 0) {
            session().context().messages().ask(
                {clip(session().errorText()) + " Saving GLStmt", {}, MessageIcon::Exclamation});
            return;
        }
        close(1);
    }

    // The statement's row and, for one statement, the company's copy: both or neither.
    int write()
    {
        // Each step runs only while code is 0, and a failure returns without reaching commit.
        data::Transaction transaction(session());
        int code = transaction.begin(5, {&data::GLSTMT::def(), &data::SYSTEMS::def()});
        data::Table<data::GLSTMT>& statements = session().access<data::GLSTMT>();
        if (code == 0 && statementOnFile_) {
            // The row is fetched again inside the transaction, so the update works on the stored
            // record and not on whatever the buffer holds by now.
            statements.clear();
            statements.rec().StatementID = statementId_;
            code = statements.tryFetch(data::GLSTMT::KeyStatementID);
            if (code == 0) {
                for (std::size_t slot = 0; slot < Slots; ++slot)
                    statements.rec().OverviewCategoryLines[slot] = slots_[slot];
                // Names the one field to update, so the statement's other columns are left out of
                // the write.
                const std::array<int, 1> fields{data::GLSTMT::F::OverviewCategoryLines};
                code = statements.tryUpdateFields(fields);
            }
        }
        if (code == 0 && single_) {
            data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
            // The company's row is reached as the first record in stored order, the same way
            // readSlots finds it.
            code = systems.setStored();
            if (code == 0)
                code = systems.tryNext();
            if (code == 0) {
                for (std::size_t slot = 0; slot < Slots; ++slot)
                    systems.rec().OverviewCategoryLines[slot] = slots_[slot];
                const std::array<int, 1> fields{data::SYSTEMS::F::OverviewCategoryLines};
                code = systems.tryUpdateFields(fields);
            }
        }
        return code == 0 ? transaction.commit() : code;
    }

    std::uint16_t statementId_ = 1;
    // True unless the company's MultipleStatements is 1; it decides whether write() also updates
    // the company's copy.
    bool single_ = true;
    bool statementOnFile_ = false;
    // Line ids by slot, 0 for none; filled by readSlots, shown by build and overwritten by save.
    SlotLines slots_{};
    std::vector<OfferedLine> offered_;
};

} // namespace setup_overview_detail

void SETUPOVERVIEW(data::Session& session, fw::WindowEnvironment& environment)
{
    setup_overview_detail::SetupOverviewWindow window(session, environment);
    window.run();
}

} // namespace corlane::areas
