/*
 * Edits one line of a financial statement together with the accounts and other lines that belong
 * to it. The add and remove buttons write member rows to GLGRPMEM at once, before the line itself
 * is saved, and fillLists then rereads the tables and rebuilds all three lists. members_ mirrors
 * the rows stored under lineId_ and serves the checks in validate, the removals and the clean-up
 * when a new line is cancelled. lineId_ must be set before any of this, which init does once the
 * base form has started.
 */
#include "cormisc/wizard/windows/WizardFormWindows.h"

#include "cordata/Session.h"
#include "cordata/Transaction.h"
#include "cordata/tables/GLGROUP.h"
#include "cordata/tables/GLGRPMEM.h"
#include "cordata/tables/GLMASTER.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/wizard/StatementLineRules.h"
#include "framework/UpdateForm.h"
#include "runtime/Strings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

// One member of the line as the included list holds it.
struct StatementMember {
    // RecordID of the GLGRPMEM row, by which removeRow finds it again.
    std::int64_t rowId = 0;
    std::string type; // "A" or "I"
    // What a member of type "A" stands for; for the other type, line below counts instead.
    std::string account;
    std::uint16_t line = 0;
};

class InsertGLGroupForm : public fw::UpdateForm {
public:
    InsertGLGroupForm(data::Session& session, fw::WindowEnvironment& environment)
        : UpdateForm(session, environment, "InsertGLGroup", data::GLGROUP::def())
    {
        buildControls();
        setHelpPage("html/GL_Design_Financial_Statements.htm#gl_insert_or_change_a_financial_statement_line_item");
        setCheckValues("?GLG:Font", "L", "N");
        onAccepted("?ADDACCOUNT", [this] { addAccount(); });
        onAccepted("?ADDITEM", [this] { addItem(); });
        onAccepted("?REMOVE", [this] { removeMember(); });
        onAccepted("?REMOVEALL", [this] { removeAll(); });
    }

protected:
    fw::Level init() override
    {
        data::GLGROUP::Record& line = session().rec<data::GLGROUP>();
        if (session().thread().GLOBALREQUEST == data::InsertRecord) {
            line.StatementID = 1;
            setTitles({.insert = "Adding a Financial Statement Item  (New)"});
        } else {
            setTitles({.change = "Changing a Financial Statement Item  (" + clip(line.Description.str()) + ")"});
        }
        // fillLists walks both tables, so they have to be open before it runs; a failure ends the
        // form before the base init.
        for (const data::TableDef* table : {&data::GLGRPMEM::def(), &data::GLMASTER::def()})
            if (session().manager(*table).open() != 0)
                return fw::Level::Notify;
        if (const fw::Level level = UpdateForm::init(); level != fw::Level::Benign)
            return level;
        // Taken after the base init has succeeded. Later calls use this copy, because fillLists
        // moves the GLGROUP buffer through other lines.
        lineId_ = session().rec<data::GLGROUP>().GroupID;
        fillLists();
        return fw::Level::Benign;
    }

    bool validate() override
    {
        data::GLGROUP::Record& line = session().rec<data::GLGROUP>();
        // The rule looks at the kinds of the members and not at which ones they are, so their
        // types are all it is handed.
        std::vector<std::string> types;
        for (const StatementMember& member : members_)
            types.push_back(member.type);
        if (const std::optional<Message> refused =
                statementLineMembersRefusal(clip(line.Type.str()), line.Description.str(), types)) {
            session().context().messages().ask(*refused);
            return false;
        }
        // A single account line takes its description from the chart of accounts, replacing what
        // was typed and cut to 40 characters. If the account can't be fetched, the typed text
        // stays.
        if (clip(line.Type.str()) == "S" && !members_.empty()) {
            data::Table<data::GLMASTER>& chart = session().access<data::GLMASTER>();
            chart.clear();
            chart.rec().AccountNumber = members_.front().account;
            if (chart.tryFetch(data::GLMASTER::KeyAccount) == 0)
                line.Description = chart.rec().Description.str().substr(0, 40);
        }
        return true;
    }

    // A new line given up leaves no member under its id.
    fw::Level takeCancelled() override
    {
        // Needed because members of a new line are in the table before the line is. On a change
        // request this step is skipped, and members added or removed stay as the buttons left
        // them.
        if (request() == data::InsertRecord && !members_.empty()) {
            UtilityTransaction transaction(session(), "Financial Statement Item");
            if (transaction.begin({&data::GLGRPMEM::def()})) {
                // The first row that can't be removed ends the loop before commit, so that the
                // clean-up isn't kept half done. The cancel itself goes ahead either way.
                for (const StatementMember& member : members_)
                    if (!removeRow(member.rowId)) {
                        transaction.reportFailure(" Deleting GLGrpMem");
                        return UpdateForm::takeCancelled();
                    }
                transaction.commit();
            }
        }
        return UpdateForm::takeCancelled();
    }

private:
    void buildControls()
    {
        QDialog& frame = window();
        auto* layout = new QVBoxLayout(&frame);
        auto* form = new QFormLayout;
        auto addDrop = [&](const char* equate, const char* prompt, QStringList choices) {
            auto* list = new QComboBox(&frame);
            list->addItems(choices);
            // The equate is the name by which the handlers and the field binding find the widget,
            // so its spelling must match the one used in the constructor.
            setEquate(*list, equate);
            form->addRow(QString::fromUtf8(prompt), list);
        };
        addDrop("?GLG:Type", "Line Item Type", {"", "H", "S", "M", "T"});
        auto* description = new QLineEdit(&frame);
        setEquate(*description, "?GLG:Description");
        form->addRow(QStringLiteral("Description"), description);
        addDrop("?GLG:CreditDebit", "Printed Balance is Usually a", {"D", "C"});
        auto* indent = new QLineEdit(&frame);
        setEquate(*indent, "?GLG:Indent");
        form->addRow(QStringLiteral("Indent Total (Tabs)"), indent);
        auto* start = new QCheckBox(QStringLiteral("This is the First Line Item on the Income Statement"), &frame);
        setEquate(*start, "?GLG:StatementStart");
        form->addRow(QString(), start);
        auto* font = new QCheckBox(QStringLiteral("Print in Large Font (Report Heading)"), &frame);
        setEquate(*font, "?GLG:Font");
        form->addRow(QString(), font);
        addDrop("?GLG:HeadingType", "Heading", {"", "C", "L", "P"});
        layout->addLayout(form);

        auto* lists = new QHBoxLayout;
        auto addList = [&](const char* equate, const char* caption) {
            auto* column = new QVBoxLayout;
            column->addWidget(new QLabel(QString::fromUtf8(caption), &frame));
            auto* list = new QListWidget(&frame);
            setEquate(*list, equate);
            column->addWidget(list, 1);
            lists->addLayout(column, 1);
            return list;
        };
        // The three list pointers are kept because fillLists refills the same widgets; the dialog
        // owns them.
        accounts_ = addList("?AVAILABLEACCOUNTS", "Available G/L Accounts");
        auto* middle = new QVBoxLayout;
        for (const auto& [equate, text] :
             {std::pair{"?ADDACCOUNT", "Add Account >"}, std::pair{"?ADDITEM", "< Add Item"},
              std::pair{"?REMOVE", "Remove"}, std::pair{"?REMOVEALL", "Remove All"}}) {
            auto* button = new QPushButton(QString::fromUtf8(text), &frame);
            setEquate(*button, equate);
            middle->addWidget(button);
        }
        middle->addStretch(1);
        included_ = addList("?INCLUDED", "Included Accounts/Items");
        // Inserted at index 1, between the available accounts and the included list just added.
        // With the line items added last, the order is accounts, buttons, included, items, which
        // is what the arrows on the button captions point to.
        lists->insertLayout(1, middle);
        items_ = addList("?AVAILABLEITEMS", "Available Line Items");
        layout->addLayout(lists, 1);

        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        for (const char* equate : {"?OK", "?Cancel"}) {
            auto* button = new QPushButton(std::string_view(equate) == "?OK" ? "&OK" : "&Cancel", &frame);
            setEquate(*button, equate);
            buttons->addWidget(button);
        }
        layout->addLayout(buttons);
        frame.resize(720, 480);
    }

    bool removeRow(std::int64_t rowId)
    {
        // Looks the row up by its id before removing it, so a row that has already gone counts as
        // a failure. Clobbers the GLGRPMEM buffer and leaves members_ as it is; callers refresh
        // through fillLists where they need to.
        data::Table<data::GLGRPMEM>& rows = session().access<data::GLGRPMEM>();
        rows.clear();
        rows.rec().RecordID = static_cast<std::int32_t>(rowId);
        return rows.tryFetch(data::GLGRPMEM::KeyRecordID) == 0 && rows.tryRemove() == 0;
    }

    void fillLists()
    {
        members_.clear();
        std::set<std::string> usedAccounts;
        std::set<std::uint16_t> usedLines;
        data::Table<data::GLGRPMEM>& rows = session().access<data::GLGRPMEM>();
        if (rows.setFirst(data::GLGRPMEM::KeyRecordID) == 0)
            while (rows.tryNext() == 0) {
                const data::GLGRPMEM::Record& row = rows.rec();
                if (clip(row.Type.str()) == "A")
                    usedAccounts.insert(clip(row.MemberAccount.str()));
                else
                    usedLines.insert(row.MemberGroupID);
                if (row.GroupID == lineId_)
                    members_.push_back({row.RecordID, clip(row.Type.str()), clip(row.MemberAccount.str()),
                                        row.MemberGroupID});
            }
        accounts_->clear();
        data::Table<data::GLMASTER>& chart = session().access<data::GLMASTER>();
        if (chart.setFirst(data::GLMASTER::KeyAccount) == 0)
            while (chart.tryNext() == 0) {
                const std::string number = clip(chart.rec().AccountNumber.str());
                if (usedAccounts.count(number) != 0)
                    continue;
                auto* item = new QListWidgetItem(
                    QString::fromStdString((number + " - " + clip(chart.rec().Description.str())).substr(0, 45)),
                    accounts_);
                // The label is cut to 45 characters, so the full account number travels with the
                // item; addAccount reads it from there.
                item->setData(Qt::UserRole, QString::fromStdString(number));
            }
        items_->clear();
        // The walk below runs through the very buffer that holds the line being edited. Without
        // this copy, put back after the loop, the user's unsaved entries would be replaced by the
        // last line read.
        const data::GLGROUP::Record kept = session().rec<data::GLGROUP>();
        data::Table<data::GLGROUP>& lines = session().access<data::GLGROUP>();
        std::vector<std::pair<std::uint16_t, std::string>> offered;
        if (lines.setFirst(data::GLGROUP::KeySortID) == 0)
            while (lines.tryNext() == 0) {
                const data::GLGROUP::Record& line = lines.rec();
                // Headings can't be members, a line can't contain itself, and a line already used
                // by some other line isn't offered twice.
                if (clip(line.Type.str()) == "H" || line.GroupID == lineId_ || usedLines.count(line.GroupID) != 0)
                    continue;
                offered.emplace_back(line.GroupID, clip(line.Description.str()).substr(0, 30));
            }
        session().rec<data::GLGROUP>() = kept;
        for (const auto& [id, text] : offered) {
            auto* item = new QListWidgetItem(QString::fromStdString(text), items_);
            item->setData(Qt::UserRole, id);
        }
        included_->clear();
        // Filled in the order of members_, so that a row number in this list is also an index into
        // the vector; removeMember depends on it.
        for (const StatementMember& member : members_)
            new QListWidgetItem(QString::fromStdString(member.type == "A" ? member.account
                                                                          : "Line " + std::to_string(member.line)),
                                included_);
    }

    void addAccount()
    {
        QListWidgetItem* chosen = accounts_->currentItem();
        // Tested before the selection, so a single account line that already has its member gets
        // the message even when no account is chosen.
        if (clip(session().rec<data::GLGROUP>().Type.str()) == "S" && !members_.empty()) {
            Message refused;
            refused.caption = "Adding Account Not Allowed";
            refused.text = "You can add only one account number to a 'Single Account' line item.";
            refused.icon = MessageIcon::Exclamation;
            session().context().messages().ask(refused);
            return;
        }
        if (chosen == nullptr)
            return;
        AddStatementAccountMember(session(), lineId_, chosen->data(Qt::UserRole).toString().toStdString());
        fillLists();
    }

    void addItem()
    {
        QListWidgetItem* chosen = items_->currentItem();
        if (chosen == nullptr)
            return;
        // The id comes from the item's data, since the visible text is just the shortened
        // description.
        AddStatementLineMember(session(), lineId_, static_cast<std::uint16_t>(chosen->data(Qt::UserRole).toUInt()));
        fillLists();
    }

    void removeMember()
    {
        const int row = included_->currentRow();
        // currentRow is -1 when nothing is selected.
        if (row < 0 || row >= static_cast<int>(members_.size()))
            return;
        if (!removeRow(members_[static_cast<std::size_t>(row)].rowId)) {
            Message failed;
            failed.text = session().errorText() + " Deleting GLGrpMem";
            session().context().messages().ask(failed);
        }
        // Refilled after a failure too, so the lists show what the table really holds.
        fillLists();
    }

    void removeAll()
    {
        // The vector is rebuilt only after the loop, which keeps the iteration valid. A row that
        // could not be removed simply shows up again in the refilled list.
        for (const StatementMember& member : members_)
            removeRow(member.rowId);
        fillLists();
    }

    std::uint16_t lineId_ = 0;
    std::vector<StatementMember> members_;
    QListWidget* accounts_ = nullptr;
    QListWidget* items_ = nullptr;
    QListWidget* included_ = nullptr;
};

} // namespace

void InsertGLGroup(data::Session& session, fw::WindowEnvironment& environment)
{
    InsertGLGroupForm form(session, environment);
    form.run();
}

} // namespace corlane::cormisc
