#include "cormisc/transfer/outsidefiles/windows/UpdateAccountReconciliation.h"

#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/postingreports/reconciliation/ReconciliationLayout.h"
#include "cormisc/postingreports/reconciliation/ReconciliationLayoutSample.h"
#include "cormisc/postingreports/reconciliation/ReconciliationLayoutText.h"
#include "cormisc/postingreports/reconciliation/ReconciliationSetupCheck.h"
#include "cormisc/transfer/outsidefiles/windows/UpdateAccountReconciliationDetail.h"

#include "cordata/CompanyPaths.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/GLBANK.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/JCLIMITS.h"
#include "framework/UpdateForm.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace corlane::cormisc {

namespace {

struct SetupTab {
    const char* title;
    const char* flag; // the include flag's equate; none for the detail record
    const char* list;
    ReconciliationRecordKind kind;
};

constexpr std::array<SetupTab, 5> SetupTabs = {{
    {"Transmission Header Record", "?JCL:TYPEG", "?LIST4", ReconciliationRecordKind::TransmissionHeader},
    {"File Header Record", "?JCL:TYPEE", "?LIST5", ReconciliationRecordKind::FileHeader},
    {"Detail Record", nullptr, "?LIST1", ReconciliationRecordKind::Detail},
    {"Account Total Record", "?JCL:TYPEL", "?LIST2", ReconciliationRecordKind::AccountTotal},
    {"File Total Record", "?JCL:TYPEM", "?LIST3", ReconciliationRecordKind::FileTotal},
}};

constexpr const char* SetupDateFormats[] = {"mmddyy",   "mm-dd-yy",   "mm/dd/yy", "mmddyyyy",
                                            "mm-dd-yyyy", "mm/dd/yyyy", "yyyymmdd", "yymmdd"};

class UpdateAccountReconciliationWindow : public fw::UpdateForm {
public:
    UpdateAccountReconciliationWindow(data::Session& session, fw::WindowEnvironment& environment,
                                      const fw::ProcedureRegistry& registry)
        : UpdateForm(session, environment, "UpdateAccountReconciliation", data::JCLIMITS::def()), registry_(registry)
    {
        buildControls();
        setTitles({.insert = "Record Will Be Added",
                   .change = "Setup Account Reconciliation File",
                   .remove = "Record Will Be Deleted",
                   .view = "View Record"});
        setHelpPage("SU_Accounts_Payable.htm#Account_Reconciliation_File");
        bind("?JCL:REFFROM", "JCL:REFFROM", "@n13b");
        for (const SetupTab& tab : SetupTabs)
            if (tab.flag != nullptr)
                onAccepted(tab.flag, [this] { showTabs(); });
        onAccepted("?JCL:ORIENTATION", [this] { showSampleLine(); });
        onAccepted("?JCL:ACCOUNTFROM", [this] { showSampleLine(); });
        onAccepted("?JCL:REFFROM", [this] { showRulers(); });
        onAccepted("?JCL:NameTo", [this] { showAccountDescription(); });
        onAccepted("?CALLLOOKUP", [this] { pickAccount(); });
        onAccepted("?INSERT", [this] { addField(); });
        onAccepted("?CHANGE", [this] { changeField(); });
        onAccepted("?DELETE", [this] { deleteField(); });
        onAccepted("?MOVEUP", [this] { moveField(-1); });
        onAccepted("?MOVEDOWN", [this] { moveField(1); });
        onAccepted("?MOVETOP", [this] { moveField(-1000); });
        onAccepted("?MOVEBOTTOM", [this] { moveField(1000); });
    }

protected:
    fw::Level init() override
    {
        data::JCLIMITS::Record& row = session().rec<data::JCLIMITS>();
        if (session().thread().GLOBALREQUEST == data::InsertRecord) {
            row.Report = ReconciliationLayoutReport;
            row.ReportTitle = ReconciliationLayoutReport;
            row.UserID = session().globals().USERID;
            row.ORIENTATION = "F";
            row.ACCOUNTFROM = "mm-dd-yyyy";
            row.PRINTAMOUNTS = 1;
        }
        if (row.ORIENTATION.empty())
            row.ORIENTATION = "F";
        lists_.clear();
        ParseReconciliationLayout(row, lists_, ReconciliationParse::Payroll);
        const fw::Level level = UpdateForm::init();
        if (level != fw::Level::Benign)
            return level;
        if (request() == data::ViewRecord)
            for (const char* button : {"?INSERT", "?CHANGE", "?DELETE", "?MOVEUP", "?MOVEDOWN", "?MOVETOP",
                                       "?MOVEBOTTOM", "?CALLLOOKUP", "?JCL:ACCOUNTFROM"})
                control(button)->setEnabled(false);
        return level;
    }

    void open() override
    {
        UpdateForm::open();
        for (const SetupTab& tab : SetupTabs)
            showList(tab.kind);
        showAccountDescription();
        showTabs();
        showRulers();
    }

    bool validate() override
    {
        data::JCLIMITS::Record& row = session().rec<data::JCLIMITS>();
        if (!row.NameFrom.empty()) {
            // A name the company keeps inside its data folder is tested as the file it names there.
            const std::string answer =
                TESTACCOUNTRECONCILIATIONSETUP(data::companyPathOf(session(), row.NameFrom.clip()).string());
            const auto refuse = [this](const char* text, const char* caption) {
                tell(text, caption);
                select("?JCL:NameFrom");
                return false;
            };
            if (answer == "Invalid")
                return refuse("The filename is invalid. Please enter a valid filename.", "Invalid Filename");
            if (answer == "NoFilename")
                return refuse("The Export Filename is a valid folder, but does not include|a filename. Please select "
                              "a valid filename.",
                              "Invalid filename");
            if (answer == "BadFolder")
                return refuse("The specified folder does not exist.|Please select a valid folder.", "Invalid Folder");
            if (answer == "AddExtension") {
                const std::string kind = row.ORIENTATION.str();
                row.NameFrom = row.NameFrom.str() + (kind == "C" ? ".csv" : kind == "S" ? ".xls" : ".txt");
                display();
            }
        }
        if (clip(row.NameTo.str()).empty()) {
            tell("Please select a checking account.", "Missing Checking Account");
            select("?JCL:NameTo");
            return false;
        }
        if (row.ACCOUNTFROM.empty())
            row.ACCOUNTFROM = "mm-dd-yyyy";
        const ReconciliationLayoutText layout = writeReconciliationLayout(lists_);
        if (!layout.refusal.empty()) {
            tell(layout.refusal, "File Layout Too Long");
            return false;
        }
        row.LAYOUT = layout.text;
        return true;
    }

private:
    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Setup Account Reconciliation File"));
        auto* account = new QLineEdit(&frame);
        setEquate(*account, "?JCL:NameTo");
        account->setMaxLength(12);
        description_ = new QLabel(&frame);
        setEquate(*description_, "?LOC:AccountDescription");
        auto* accountRow = new QHBoxLayout;
        accountRow->addWidget(account);
        accountRow->addWidget(makeButton(frame, "?CALLLOOKUP", "...", "Select a checking account", ""));
        accountRow->addWidget(description_, 1);

        auto* kind = new QComboBox(&frame);
        setEquate(*kind, "?JCL:ORIENTATION");
        kind->addItem(QStringLiteral("Fixed-Length Field Text File"), QStringLiteral("F"));
        kind->addItem(QStringLiteral("Comma Separated Values (CSV) File"), QStringLiteral("C"));
        kind->addItem(QStringLiteral("Spreadsheet"), QStringLiteral("S"));
        auto* length = new QLineEdit(&frame);
        setEquate(*length, "?JCL:REFFROM");
        auto* fileName = new QLineEdit(&frame);
        setEquate(*fileName, "?JCL:NameFrom");
        auto* dates = new QComboBox(&frame);
        setEquate(*dates, "?JCL:ACCOUNTFROM");
        for (const char* format : SetupDateFormats)
            dates->addItem(QString::fromUtf8(format), QString::fromUtf8(format));

        auto* form = new QFormLayout;
        form->addRow(QStringLiteral("Checking Account"), accountRow);
        form->addRow(QStringLiteral("Export File Information"), kind);
        form->addRow(QStringLiteral("Record Length"), length);
        form->addRow(QStringLiteral("Export Filename"), fileName);
        form->addRow(QStringLiteral("Date Format"), dates);

        auto* flags = new QGridLayout;
        const std::pair<const char*, const char*> checks[] = {
            {"?JCL:TYPES", "Include Handwritten Checks"},
            {"?JCL:PRINTAMOUNTS", "Generate at the End of Each Check Run"},
            {"?JCL:TYPEG", "Include Transmission Header Record"},
            {"?JCL:TYPEE", "Include File Header Record"},
            {"?JCL:TYPEL", "Include Account Total Record"},
            {"?JCL:TYPEM", "Include File Total Record"},
        };
        int position = 0;
        for (const auto& [equate, text] : checks) {
            auto* box = new QCheckBox(QString::fromUtf8(text), &frame);
            setEquate(*box, equate);
            flags->addWidget(box, position / 2, position % 2);
            ++position;
        }

        sheet_ = new QTabWidget(&frame);
        setEquate(*sheet_, "?SHEET1");
        for (const SetupTab& tab : SetupTabs) {
            auto* list = new QTableWidget(0, 2, sheet_);
            setEquate(*list, tab.list);
            list->setHorizontalHeaderLabels({QStringLiteral("Contents"), QStringLiteral("Position")});
            list->setSelectionBehavior(QAbstractItemView::SelectRows);
            list->setSelectionMode(QAbstractItemView::SingleSelection);
            list->setEditTriggers(QAbstractItemView::NoEditTriggers);
            list->verticalHeader()->hide();
            list->horizontalHeader()->setStretchLastSection(true);
            QObject::connect(list, &QTableWidget::cellDoubleClicked, list, [this](int, int) { press("?CHANGE"); });
            sheet_->addTab(list, QString::fromUtf8(tab.title));
        }
        sheet_->setCurrentIndex(2);
        QObject::connect(sheet_, &QTabWidget::currentChanged, sheet_, [this](int) { showSampleLine(); });
        auto* fieldButtons = new QVBoxLayout;
        const std::pair<const char*, const char*> buttons[] = {
            {"?INSERT", "&Add"},      {"?CHANGE", "&Change"},     {"?DELETE", "&Delete"},       {"?MOVETOP", "Top"},
            {"?MOVEUP", "Up"},        {"?MOVEDOWN", "Down"},      {"?MOVEBOTTOM", "Bottom"},
        };
        for (const auto& [equate, text] : buttons)
            fieldButtons->addWidget(makeButton(frame, equate, text, "", ""));
        fieldButtons->addStretch(1);
        auto* lists = new QHBoxLayout;
        lists->addWidget(sheet_, 1);
        lists->addLayout(fieldButtons);

        const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        tens_ = new QLabel(&frame);
        setEquate(*tens_, "?TENS");
        ones_ = new QLabel(&frame);
        setEquate(*ones_, "?ONES");
        sample_ = new QLabel(&frame);
        setEquate(*sample_, "?SAMPLELINE");
        for (QLabel* line : {tens_, ones_, sample_})
            line->setFont(fixed);

        QPushButton* ok = makeButton(frame, "?OK", "&OK", "", "");
        ok->setDefault(true);
        auto* closing = new QHBoxLayout;
        closing->addWidget(makeButton(frame, "?HELP", "&Help", "", ""));
        closing->addStretch(1);
        closing->addWidget(ok);
        closing->addWidget(makeButton(frame, "?Cancel", "&Cancel", "", ""));

        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(form);
        layout->addLayout(flags);
        layout->addLayout(lists, 1);
        layout->addWidget(tens_);
        layout->addWidget(ones_);
        layout->addWidget(sample_);
        layout->addLayout(closing);
        frame.resize(720, 560);
        frame.setMinimumSize(720, 560);
    }

    bool checked(const char* equate) const
    {
        const auto* box = control<QCheckBox>(equate);
        return box != nullptr && box->isChecked();
    }

    std::string fileKind() const
    {
        const auto* kind = control<QComboBox>("?JCL:ORIENTATION");
        return kind->currentData().toString().toStdString();
    }

    ReconciliationRecordKind currentKind() const { return SetupTabs[static_cast<std::size_t>(sheet_->currentIndex())].kind; }

    QTableWidget* listOf(ReconciliationRecordKind kind) const
    {
        for (const SetupTab& tab : SetupTabs)
            if (tab.kind == kind)
                return control<QTableWidget>(tab.list);
        return nullptr;
    }

    // The detail record always; each other kind while its flag is ticked.
    void showTabs()
    {
        for (std::size_t index = 0; index < SetupTabs.size(); ++index)
            sheet_->setTabVisible(static_cast<int>(index),
                                  SetupTabs[index].flag == nullptr || checked(SetupTabs[index].flag));
        showSampleLine();
    }

    void showList(ReconciliationRecordKind kind, int selected = -1)
    {
        QTableWidget* list = listOf(kind);
        const ReconciliationFieldList& fields = lists_[kind];
        const std::vector<std::string> positions = reconciliationFieldPositions(fields);
        list->setRowCount(static_cast<int>(fields.size()));
        for (int row = 0; row < static_cast<int>(fields.size()); ++row) {
            list->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(fields[static_cast<std::size_t>(row)].contents)));
            list->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(positions[static_cast<std::size_t>(row)])));
        }
        if (selected >= 0 && selected < list->rowCount())
            list->selectRow(selected);
    }

    void showRulers()
    {
        const ReconciliationRulers rulers = reconciliationRulers(session().rec<data::JCLIMITS>().REFFROM);
        tens_->setText(QString::fromStdString(rulers.tens));
        ones_->setText(QString::fromStdString(rulers.ones));
        showSampleLine();
    }

    void showSampleLine()
    {
        const std::string kind = fileKind();
        const bool fixedLength = kind == "F" || kind.empty();
        tens_->setVisible(fixedLength);
        ones_->setVisible(fixedLength);
        const auto* dates = control<QComboBox>("?JCL:ACCOUNTFROM");
        const std::string line =
            reconciliationSampleLine(lists_[currentKind()], reconciliationFileType(kind),
                                     dates->currentText().toStdString(), session().context().today(), sampleBank());
        sample_->setText(QString::fromStdString(sub(line, 1, 100)));
    }

    // The bank data of the first account in storage order; without its bank row, the account itself.
    ReconciliationBank sampleBank()
    {
        ReconciliationBank bank;
        data::Table<data::GLMASTER>& accounts = session().access<data::GLMASTER>();
        if (accounts.tryOpen() != 0)
            return bank;
        accounts.clear();
        accounts.setStored();
        if (accounts.tryNext() != 0)
            return bank;
        bank.accountNumber = accounts.rec().AccountNumber.str();
        data::Table<data::GLBANK>& banks = session().access<data::GLBANK>();
        if (banks.tryOpen() != 0)
            return bank;
        banks.clear();
        banks.rec().Account = bank.accountNumber;
        if (banks.tryFetch(data::GLBANK::KeyAccount) == 0) {
            bank.found = true;
            bank.routingNumber = banks.rec().RoutingNumber.str();
            bank.accountNumber = banks.rec().BankAccountNumber.str();
        }
        return bank;
    }

    void showAccountDescription()
    {
        std::string description;
        data::Table<data::GLMASTER>& accounts = session().access<data::GLMASTER>();
        if (accounts.tryOpen() == 0) {
            accounts.clear();
            accounts.rec().AccountNumber = control<QLineEdit>("?JCL:NameTo")->text().toStdString();
            if (accounts.tryFetch(data::GLMASTER::KeyAccount) == 0)
                description = sub(accounts.rec().Description.clip(), 1, 50);
        }
        description_->setText(QString::fromStdString(description));
    }

    void pickAccount()
    {
        if (registry_.find("BROWSEGLMASTER") == nullptr)
            return;
        session().thread().GLOBALREQUEST = data::SelectRecord;
        session().globals().REPORTFILTER = "Checking Accounts";
        registry_.call("BROWSEGLMASTER", session(), environment());
        session().globals().REPORTFILTER = "";
        if (session().thread().GLOBALRESPONSE == data::RequestCompleted) {
            session().rec<data::JCLIMITS>().NameTo = session().rec<data::GLMASTER>().AccountNumber.str();
            display();
            showAccountDescription();
        }
    }

    int selectedField() const { return listOf(currentKind())->currentRow(); }

    FieldDefinitionExchange exchangeOf(const ReconciliationField& field) const
    {
        FieldDefinitionExchange exchange;
        exchange.length = field.length;
        exchange.contents = field.contents;
        exchange.text = field.text;
        exchange.code = field.code;
        exchange.justify = field.rightJustified ? "Right" : "Left";
        exchange.fill = field.zeroFilled ? "Zeroes" : "Spaces";
        exchange.decimal = field.withDecimal ? "Yes" : "No";
        return exchange;
    }

    static void takeExchange(const FieldDefinitionExchange& exchange, ReconciliationField& field)
    {
        field.length = exchange.length;
        field.contents = exchange.contents;
        field.text = exchange.text;
        field.code = exchange.code;
        field.rightJustified = exchange.justify == "Right";
        field.zeroFilled = exchange.fill == "Zeroes";
        field.withDecimal = exchange.decimal == "Yes";
    }

    bool editField(FieldDefinitionExchange& exchange)
    {
        // The field form reads the file kind from the row being edited.
        session().rec<data::JCLIMITS>().ORIENTATION = fileKind();
        UpdateAccountReconciliationDetail(session(), environment(), exchange);
        return exchange.completed;
    }

    void addField()
    {
        FieldDefinitionExchange exchange;
        if (!editField(exchange))
            return;
        ReconciliationFieldList& fields = lists_[currentKind()];
        const int selected = selectedField();
        const std::size_t at = selected < 0 ? fields.size() : static_cast<std::size_t>(selected) + 1;
        ReconciliationField field;
        takeExchange(exchange, field);
        fields.insert(fields.begin() + static_cast<std::ptrdiff_t>(std::min(at, fields.size())), field);
        showList(currentKind(), static_cast<int>(std::min(at, fields.size() - 1)));
        showSampleLine();
    }

    void changeField()
    {
        const int selected = selectedField();
        if (selected < 0)
            return;
        ReconciliationField& field = lists_[currentKind()][static_cast<std::size_t>(selected)];
        FieldDefinitionExchange exchange = exchangeOf(field);
        if (!editField(exchange))
            return;
        takeExchange(exchange, field);
        showList(currentKind(), selected);
        showSampleLine();
    }

    void deleteField()
    {
        const int selected = selectedField();
        if (selected < 0)
            return;
        Message question;
        question.text = "Are you sure you want to delete the highlighted field?";
        question.caption = "Confirm Delete";
        question.icon = MessageIcon::Question;
        question.buttons = "&Yes|&No";
        if (session().context().messages().ask(question) != 1)
            return;
        ReconciliationFieldList& fields = lists_[currentKind()];
        fields.erase(fields.begin() + selected);
        showList(currentKind(), std::min(selected, static_cast<int>(fields.size()) - 1));
        showSampleLine();
    }

    // -1 and 1 a step up or down; -1000 and 1000 to the top or the bottom.
    void moveField(int step)
    {
        ReconciliationFieldList& fields = lists_[currentKind()];
        const int selected = selectedField();
        const int last = static_cast<int>(fields.size()) - 1;
        if (selected < 0 || (step < 0 && selected == 0) || (step > 0 && selected == last))
            return;
        const int target = std::clamp(selected + step, 0, last);
        const ReconciliationField moved = fields[static_cast<std::size_t>(selected)];
        fields.erase(fields.begin() + selected);
        fields.insert(fields.begin() + target, moved);
        showList(currentKind(), target);
        showSampleLine();
    }

    void tell(const std::string& text, const std::string& caption)
    {
        Message message;
        message.text = text;
        message.caption = caption;
        message.icon = MessageIcon::Information;
        session().context().messages().ask(message);
    }

    const fw::ProcedureRegistry& registry_;
    ReconciliationFieldLists lists_;
    QTabWidget* sheet_ = nullptr;
    QLabel* description_ = nullptr;
    QLabel* tens_ = nullptr;
    QLabel* ones_ = nullptr;
    QLabel* sample_ = nullptr;
};

} // namespace

void UpdateAccountReconciliation(data::Session& session, fw::WindowEnvironment& environment,
                                 const fw::ProcedureRegistry& registry)
{
    UpdateAccountReconciliationWindow form(session, environment, registry);
    form.run();
}

} // namespace corlane::cormisc
