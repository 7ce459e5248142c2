// What a window script does to a window's controls: finding a control by its equate or its
// caption, entering values, pressing, selecting rows and tabs, editing a list's cells, and reading
// the shown text; each refused with a text naming the control and window where a user could not do
// it.

#include "TestProgram.h"

#include "framework/BrowseModel.h"
#include "framework/ChartView.h"
#include "framework/ListActions.h"
#include "framework/NamedControl.h"
#include "framework/UserActions.h"
#include "framework/WindowBase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QIcon>
#include <QPixmap>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTime>
#include <QTimeEdit>
#include <QTreeView>
#include <QVBoxLayout>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace corlane::fw::testing {
namespace {

// A contact form with one control of every kind a script works, and a few that it must refuse.
class ContactForm : public WindowBase {
public:
    // The name is a parameter so that a test can open a second form of the same controls under a
    // name of its own, "LookupContact", and script it apart from the first.
    ContactForm(data::Session& session, WindowEnvironment& environment, std::string name = "UpdateContact")
        : WindowBase(session, environment, std::move(name))
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Changing a Contact"));
        auto* layout = new QVBoxLayout(&frame);
        auto* form = new QFormLayout;
        layout->addLayout(form);
        // The captions carry a "&" and a closing colon on purpose: the search has to match
        // "Extension", "&Extension:" and "extension:" alike.
        extension = add<QLineEdit>(form, "?PHO:Extension", "&Extension:");
        digits = add<QLineEdit>(form, "?PHO:Digits", "Digits:");
        // The length and the validator refuse different values: "12345" is all digits but too
        // long, "12a" fits the length but not the pattern. An empty text passes both, so the entry
        // can be cleared.
        digits->setMaxLength(4);
        digits->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), digits));
        code = add<QLineEdit>(form, "?PHO:Code", "Code:");
        // The text is there before the entry becomes read-only, so a test can see that a refused
        // set left "ZX" in place.
        code->setText(QStringLiteral("ZX"));
        code->setReadOnly(true);
        kind = add<QComboBox>(form, "?PHO:Kind", "&Kind:");
        // The first item added to an empty combo box becomes current, so the form starts on
        // "Office". A refused "Pager" must leave it there.
        kind->addItems({QStringLiteral("Office"), QStringLiteral("Mobile"), QStringLiteral("Fax")});
        notes = add<QPlainTextEdit>(form, "?PHO:Notes", "Notes:");
        primary = new QCheckBox(QStringLiteral("&Primary"), &frame);
        setEquate(*primary, "?PHO:Primary");
        // Both radio buttons have the frame as parent, which makes them one exclusive group in Qt:
        // checking Home clears Work without further code.
        work = new QRadioButton(QStringLiteral("&Work"), &frame);
        setEquate(*work, "?Work");
        home = new QRadioButton(QStringLiteral("&Home"), &frame);
        setEquate(*home, "?Home");
        // One of the group starts checked, so that setting Home on has a button to clear and
        // setting Work off has something to refuse.
        work->setChecked(true);
        // A QLabel without a buddy draws "&" as it stands, so this caption reads "Ready &
        // waiting". In the labels of the form's rows, which have buddies, the "&" marks a shortcut
        // and is not drawn.
        status = new QLabel(QStringLiteral("Ready & waiting"), &frame);
        setEquate(*status, "?Status");
        for (QWidget* control : std::initializer_list<QWidget*>{primary, work, home, status})
            layout->addWidget(control);

        list = new QListWidget(&frame);
        setEquate(*list, "?Browse:1");
        list->addItems({QStringLiteral("Alder"), QStringLiteral("Birch"), QStringLiteral("Cedar")});
        table = new QTableView(&frame);
        setEquate(*table, "?Browse:2");
        // Two rows and three columns with no items in them, enough for selecting a row. The test
        // that edits cells fills in items and headers itself. The table is the model's parent and
        // deletes it.
        auto* model = new QStandardItemModel(2, 3, table);
        table->setModel(model);
        // With the first column hidden, selecting a row has to land in column 1, since a current
        // cell in column 0 could not be seen.
        table->setColumnHidden(0, true);
        layout->addWidget(list);
        layout->addWidget(table);

        sheet = new QTabWidget(&frame);
        setEquate(*sheet, "?Sheet");
        // The pages are made without a parent; addTab hands them to the tab widget, which then
        // owns them. Their order gives the indexes the tests use: General 0, Pay Rates 1, History
        // 2, Taxes 3.
        auto* general = new QWidget;
        setEquate(*general, "?GeneralTab");
        auto* rates = new QWidget;
        setEquate(*rates, "?RatesTab");
        auto* history = new QWidget;
        setEquate(*history, "?HistoryTab");
        // This entry lies on the second page, behind General when the form opens. It is refused as
        // not shown until its tab is selected.
        rate = new QLineEdit(rates);
        setEquate(*rate, "?PHO:Rate");
        sheet->addTab(general, QStringLiteral("&General"));
        sheet->addTab(rates, QStringLiteral("Pay &Rates"));
        sheet->addTab(history, QStringLiteral("History"));
        // The "&&" is drawn as a single "&". The page has no equate, so the tests reach this tab
        // by its caption, in the drawn or in the written form.
        sheet->addTab(new QWidget, QStringLiteral("Taxes && Accruals"));
        // The index counts from 0, so this is History; it can be disabled only after its addTab
        // has given it that place.
        sheet->setTabEnabled(2, false);
        layout->addWidget(sheet);

        graph = new ChartView(&frame);
        setEquate(*graph, "?Graph");
        graph->setMinimumSize(300, 200);
        report::Chart calls;
        calls.kind = report::ChartKind::Bar;
        report::ChartSeries week;
        week.name = "Calls";
        week.points = {{"Mon", 4, "", report::NoColor}, {"Tue", 7, "", report::NoColor}, {"Wed", 0, "", report::NoColor}};
        // A copy, so the change to Wednesday below leaves the first series alone: it stays 4, 7, 0
        // while the second becomes 4, 7, 3. Wednesday then has a bar in the second series only.
        report::ChartSeries lastWeek = week;
        lastWeek.points[2].value = 3;
        calls.series = {week, lastWeek};
        graph->setChart(calls);
        layout->addWidget(graph);
        // The two numbers of a hit are packed into one: Tuesday of the first series gives 0 * 10 +
        // 1 = 1, Wednesday of the second 1 * 10 + 2 = 12. This stays unambiguous while a series
        // has at most ten points.
        QObject::connect(graph, &ChartView::clicked, &frame, [this](std::optional<report::ChartHit> hit) {
            clicks.push_back(hit ? hit->series * 10 + hit->point : -1);
        });

        lookup = button("?Lookup", "&Lookup", layout);
        dial = button("?Dial", "&Dial", layout);
        // A disabled button can still be found by its caption; it is the press that is refused.
        dial->setEnabled(false);
        // It shares its caption with the button above but must not make "Lookup" ambiguous, since
        // a user sees one such button. By its equate it is still found, and pressing it is refused
        // as not shown.
        button("?Hidden", "&Lookup", layout)->setVisible(false); // a second "Lookup", not shown
        // Both buttons with this caption are shown, so the caption alone cannot decide between
        // them and the search must refuse it.
        button("?Same1", "Same", layout);
        button("?Same2", "Same", layout);
        auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &frame);
        layout->addWidget(box);
        // The box makes this button and it gets no equate here, so the tests find it by the
        // caption "OK".
        ok = box->button(QDialogButtonBox::Ok);
        // The OK button ends the form with the same result that run() is expected to return in the
        // test that presses it.
        QObject::connect(box, &QDialogButtonBox::accepted, &frame, [this] { close(data::RequestCompleted); });
        // The handlers from here on record what the form was told. A test compares the records to
        // see that a script's action reached the form as a user's would, and that a refused one
        // did not.
        onAccepted("?Lookup", [this] { ++lookups; });
        onAccepted("?PHO:Extension", [this] { accepted.push_back("extension " + extension->text().toStdString()); });
        onAccepted("?PHO:Kind", [this] { accepted.push_back("kind " + kind->currentText().toStdString()); });
        onAccepted("?PHO:Primary", [this] { accepted.push_back(primary->isChecked() ? "primary on" : "primary off"); });
        onNewSelection("?Browse:1", [this] { selections.push_back(list->currentRow()); });
        // Tab indexes are stored from 100 up so that they share the vector with the list's rows: 1
        // is the list's second row, 101 the second tab.
        onNewSelection("?Sheet", [this] { selections.push_back(100 + sheet->currentIndex()); });
    }

    // The pointers are set in the constructor and own nothing: the widgets belong to the window's
    // widget tree and go with it.
    QLineEdit* extension;
    QLineEdit* digits;
    QLineEdit* code;
    QComboBox* kind;
    QPlainTextEdit* notes;
    QCheckBox* primary;
    QRadioButton* work;
    QRadioButton* home;
    QLabel* status;
    QListWidget* list;
    QTableView* table;
    QTabWidget* sheet;
    ChartView* graph;
    std::vector<int> clicks; // of the graph: series x 10 + point, -1 beside every point
    QLineEdit* rate;
    QPushButton* lookup;
    QPushButton* dial;
    QAbstractButton* ok;
    int lookups = 0;
    std::vector<std::string> accepted;
    std::vector<int> selections;
    std::vector<QLabel*> labels; // of the form's rows, top to bottom

private:
    template <class Control>
    Control* add(QFormLayout* form, const char* equate, const char* caption)
    {
        auto* control = new Control(&window());
        setEquate(*control, equate);
        form->addRow(QString::fromUtf8(caption), control); // the label is the control's buddy
        // Kept so that a test can read a row's label itself, which has no equate of its own.
        labels.push_back(qobject_cast<QLabel*>(form->labelForField(control)));
        return control;
    }

    // Makes a shown, enabled button owned by the window. Callers that need it hidden or disabled
    // change it through the returned pointer; the others may drop the pointer.
    QPushButton* button(const char* equate, const char* caption, QVBoxLayout* layout)
    {
        auto* pushButton = new QPushButton(QString::fromUtf8(caption), &window());
        setEquate(*pushButton, equate);
        layout->addWidget(pushButton);
        return pushButton;
    }
};

// A form of the test run by a user whose actions a test gives.
template <class Form>
class FormTest : public ::testing::Test {
protected:
    // The expectations of these tests run inside scripted actions. If a window never opened, its
    // action would be left over and the test would pass without having checked anything, so a
    // leftover counts as a failure.
    void TearDown() override { EXPECT_EQ(program.script.remaining(), 0u) << "scripted window actions left over"; }

    // Runs the form with `action` as the user; the form is closed after it.
    void work(const std::function<void(Form&)>& action)
    {
        // The action has to be registered before run(), under the name the form opens with. It is
        // held by reference, which is enough because run() is called below while `action` is still
        // alive.
        program.script.on(form.procedureName(), [&](WindowBase& window) {
            action(form);
            // A test's action need not close the form: this call ends it so that run() can return.
            // An action that must itself close the window is scripted without work().
            window.close(data::RequestCompleted);
        });
        form.run();
    }

    // The control `name` names in the open form; null with the text of the refusal.
    NamedControl find(const std::string& name)
    {
        // The search goes through the fixture's own form, even while another window is open over
        // it. A refusal comes out as a null widget whatever the search left in `found`.
        NamedControl found;
        if (!findNamedControl(form, name, found, errorText))
            found.widget = nullptr;
        return found;
    }

    // The program must be declared before the form: members are built in this order, and the form
    // takes its session and environment from the program. They are destroyed in reverse, so the
    // form goes first.
    TestProgram program;
    Form form{*program.session, program.environment};
    std::string errorText;
};

class UserActionsTest : public FormTest<ContactForm> {};

TEST_F(UserActionsTest, AControlIsFoundByItsEquateInAnyCaseOrByItsCaption)
{
    // The expected controls are compared by pointer, so a name that found the wrong control of the
    // same kind would fail as well.
    work([this](ContactForm& window) {
        const std::vector<std::pair<std::string, QWidget*>> cases{
            {"PHO:Extension", window.extension}, {"?PHO:Extension", window.extension},
            {"pho:extension", window.extension}, {"?pho:EXTENSION", window.extension},
            // A label's caption names the control it labels.
            {"Extension", window.extension},     {"&Extension:", window.extension},
            {"extension:", window.extension},    {"Kind", window.kind},
            {"Lookup", window.lookup},           {"&lookup", window.lookup},
            {"Primary", window.primary},         {"OK", window.ok},
            {"Dial", window.dial},               {"Ready & waiting", window.status}};
        for (const auto& [name, expected] : cases)
            EXPECT_EQ(find(name).widget, expected) << name << ": " << errorText;

        EXPECT_EQ(find("Pst").widget, nullptr);
        EXPECT_EQ(errorText, "no control named \"Pst\" in window UpdateContact");
        // Unlike "Pst", this name does match. The text differs because the way out differs: the
        // two buttons can be told apart by their equates.
        EXPECT_EQ(find("Same").widget, nullptr);
        EXPECT_EQ(errorText, "several controls are named \"Same\" in window UpdateContact; name one by its equate");
        // A tab's caption names a tab, which `tab` selects, not a control.
        EXPECT_EQ(find("Pay Rates").widget, nullptr);
    });
}

TEST_F(UserActionsTest, TheControlsOfAWindowItOpenedAreNotItsOwn)
{
    // The lookup is a form of the same controls, opened over the form as its child.
    program.script.on("LookupContact", [&](WindowBase& lookup) {
        // An equate and a caption are both tried, because both windows have a control for each and
        // either search could stray into the other window.
        for (const char* name : {"pho:extension", "Extension"}) {
            // One `found` serves both searches of a pass. If the second search left it untouched,
            // it would still hold the form's own entry and the comparison below would fail.
            NamedControl found;
            EXPECT_TRUE(findNamedControl(form, name, found, errorText)) << name << ": " << errorText;
            EXPECT_EQ(found.widget, form.extension) << name;
            EXPECT_TRUE(findNamedControl(lookup, name, found, errorText)) << name << ": " << errorText;
            EXPECT_NE(found.widget, form.extension) << name;
            EXPECT_EQ(found.window, "LookupContact");
        }
        lookup.close(data::RequestCompleted);
    });
    // The windows nest: the press runs this handler, the handler runs the lookup, and the lookup's
    // script closes it. Only then does the press return and work() close the form. Had the lookup
    // not opened, TearDown would report its script as left over.
    form.onAccepted("?Lookup", [this] {
        ContactForm lookup(form.session(), form.environment(), "LookupContact");
        lookup.run();
    });
    work([this](ContactForm&) { EXPECT_TRUE(pressButton(find("Lookup"), errorText)) << errorText; });
}

TEST_F(UserActionsTest, SetEntersTextPicksAnItemAndChecksABoxAsAUserDoes)
{
    work([this](ContactForm& window) {
        // Names by caption, by equate and in another case are mixed here; the values too, as
        // "mobile" has to pick the item "Mobile".
        EXPECT_TRUE(enterValue(find("Extension"), "204", errorText)) << errorText;
        EXPECT_TRUE(enterValue(find("kind"), "mobile", errorText)) << errorText;
        EXPECT_TRUE(enterValue(find("Primary"), "on", errorText)) << errorText;
        EXPECT_TRUE(enterValue(find("Primary"), "ON", errorText)) << errorText; // on already: no click
        EXPECT_TRUE(enterValue(find("Primary"), "off", errorText)) << errorText;
        EXPECT_TRUE(enterValue(find("Home"), "on", errorText)) << errorText;
        // The "|" is entered as an ordinary character and does not become a line break, as the
        // comparison below shows.
        EXPECT_TRUE(enterValue(find("PHO:Notes"), "Call after 4|gate code 1234", errorText)) << errorText;
        // An empty value clears an entry and is no error. Like Notes and Home, this entry has no
        // accepted handler on the form, so it adds nothing to the record.
        EXPECT_TRUE(enterValue(find("Digits"), "", errorText)) << errorText;

        EXPECT_EQ(window.extension->text(), QStringLiteral("204"));
        EXPECT_EQ(window.kind->currentText(), QStringLiteral("Mobile"));
        EXPECT_FALSE(window.primary->isChecked());
        EXPECT_TRUE(window.home->isChecked());
        EXPECT_FALSE(window.work->isChecked());
        EXPECT_EQ(window.notes->toPlainText(), QStringLiteral("Call after 4|gate code 1234"));
        // The order shows that each control was accepted as it was set, not at the end. The second
        // "ON" left no entry: three settings of the check box gave one "primary on" and one
        // "primary off".
        EXPECT_EQ(window.accepted,
                  (std::vector<std::string>{"extension 204", "kind Mobile", "primary on", "primary off"}));
    });
}

// One value that set must refuse: the control's name as a script gives it, the value, and the
// complete text expected. The text repeats the script's name for the control, so "Browse:1"
// appears without the "?".
struct Refusal {
    const char* name;
    const char* value;
    const char* errorText;
};

TEST_F(UserActionsTest, SetRefusesWhatAUserCouldNotEnter)
{
    // The form stays open through the whole table, so each refusal must also leave it fit for the
    // next row. "off" is refused for Work though a check box takes it, because a radio button goes
    // out only when another of its group goes on.
    const std::vector<Refusal> refusals{
        {"Code", "AB", "the entry \"Code\" in window UpdateContact is read-only"},
        {"Digits", "12a", "the entry \"Digits\" in window UpdateContact does not take \"12a\""},
        {"Digits", "12345", "the entry \"Digits\" in window UpdateContact does not take \"12345\""},
        {"Kind", "Pager", "the drop list \"Kind\" in window UpdateContact has no item \"Pager\""},
        {"Primary", "yes", "the check box \"Primary\" in window UpdateContact takes on or off, not \"yes\""},
        {"Work", "off",
         "the radio button \"Work\" in window UpdateContact cannot be set off; set another one of its group on"},
        {"Status", "Busy",
         "the label \"Status\" in window UpdateContact cannot be set: set takes an entry, a spin box, a drop list, a "
         "list or a check box"},
        {"Lookup", "x",
         "the button \"Lookup\" in window UpdateContact cannot be set: set takes an entry, a spin box, a drop list, a "
         "list or a check box"},
        {"Browse:1", "Dogwood", "the list \"Browse:1\" in window UpdateContact has no row showing \"Dogwood\""},
        {"PHO:Rate", "12", "the entry \"PHO:Rate\" in window UpdateContact is not shown"}, // on a tab behind
    };
    work([&](ContactForm& window) {
        for (const Refusal& refusal : refusals) {
            // find() runs first, as an argument, and enterValue() writes errorText after it, so
            // the text compared next is that of the refused set.
            EXPECT_FALSE(enterValue(find(refusal.name), refusal.value, errorText)) << refusal.name;
            EXPECT_EQ(errorText, refusal.errorText);
        }
        // Disabled only after the table, whose rows for Digits expect to be refused for their
        // values.
        window.digits->setEnabled(false);
        EXPECT_FALSE(enterValue(find("Digits"), "204", errorText));
        EXPECT_EQ(errorText, "the entry \"Digits\" in window UpdateContact is disabled");

        // A refusal must leave nothing half done. Typing "12a" or "12345" key by key could have
        // left "12" or "1234" in Digits, so the entry has to be empty still, and no handler may
        // have run.
        EXPECT_EQ(window.code->text(), QStringLiteral("ZX"));
        EXPECT_EQ(window.digits->text(), QString());
        EXPECT_EQ(window.kind->currentText(), QStringLiteral("Office"));
        EXPECT_TRUE(window.work->isChecked());
        EXPECT_TRUE(window.accepted.empty());
    });
}

TEST_F(UserActionsTest, PressClicksAShownEnabledButtonOnly)
{
    work([this](ContactForm& window) {
        EXPECT_TRUE(pressButton(find("Lookup"), errorText)) << errorText;
        EXPECT_EQ(window.lookups, 1);

        EXPECT_FALSE(pressButton(find("Dial"), errorText));
        EXPECT_EQ(errorText, "the button \"Dial\" in window UpdateContact is disabled");
        // Named by its equate, because its caption leads to the shown button of the same text.
        EXPECT_FALSE(pressButton(find("Hidden"), errorText));
        EXPECT_EQ(errorText, "the button \"Hidden\" in window UpdateContact is not shown");
        EXPECT_FALSE(pressButton(find("Browse:1"), errorText));
        EXPECT_EQ(errorText, "the list \"Browse:1\" in window UpdateContact is not a button");
        // Still 1: none of the refused presses reached the handler of the lookup button.
        EXPECT_EQ(window.lookups, 1);
    });
}

TEST_F(UserActionsTest, APressThatClosesTheWindowClosesIt)
{
    // Scripted here and not through work(), which closes the form after its action and would hide
    // whether the press had done so.
    program.script.on("UpdateContact", [this](WindowBase& window) {
        EXPECT_TRUE(pressButton(find("OK"), errorText)) << errorText;
        // The press has taken effect by the time it returns, while the script is still running.
        EXPECT_TRUE(window.closing());
    });
    EXPECT_EQ(form.run(), data::RequestCompleted);
}

TEST_F(UserActionsTest, SelectMakesARowCurrentInTheFirstColumnShown)
{
    work([this](ContactForm& window) {
        // A script counts rows from 1 and Qt from 0: rows 3 and 2 arrive as 2 and 1, in the order
        // the selections below record. The table's selection is missing there because the form has
        // no handler for it.
        EXPECT_TRUE(selectRow(find("Browse:1"), 3, errorText)) << errorText;
        EXPECT_TRUE(selectRow(find("Browse:1"), 2, errorText)) << errorText;
        EXPECT_TRUE(selectRow(find("Browse:2"), 2, errorText)) << errorText;
        EXPECT_EQ(window.list->currentRow(), 1);
        EXPECT_EQ(window.selections, (std::vector<int>{2, 1}));
        EXPECT_EQ(window.table->currentIndex().row(), 1);
        EXPECT_EQ(window.table->currentIndex().column(), 1); // the first column is hidden

        EXPECT_FALSE(selectRow(find("Browse:1"), 4, errorText));
        EXPECT_EQ(errorText, "the list \"Browse:1\" in window UpdateContact has 3 rows; there is no row 4");
        EXPECT_FALSE(selectRow(find("Lookup"), 1, errorText));
        EXPECT_EQ(errorText, "the button \"Lookup\" in window UpdateContact is not a list");
        window.list->setEnabled(false);
        EXPECT_FALSE(selectRow(find("Browse:1"), 1, errorText));
        EXPECT_EQ(errorText, "the list \"Browse:1\" in window UpdateContact is disabled");
        // Neither the row past the end nor the disabled list moved the current row.
        EXPECT_EQ(window.list->currentRow(), 1);
    });
}

TEST_F(UserActionsTest, ClickPressesTheMiddleOfABarOfTheFirstSeriesByItsNumber)
{
    work([this](ContactForm& window) {
        // Points count from 1 as well: point 2 is Tuesday, index 1 of series 0, which the form
        // records as 1.
        EXPECT_TRUE(clickChartPoint(find("Graph"), 2, errorText)) << errorText;
        // Wednesday has no bar in the first series: the second series' bar is clicked.
        EXPECT_TRUE(clickChartPoint(find("?GRAPH"), 3, errorText)) << errorText;
        EXPECT_EQ(window.clicks, (std::vector<int>{1, 12}));

        // The numbers just outside 1 to 3 on both sides; point 0 must not be taken as an index.
        const std::vector<std::pair<int, std::string>> refusals{
            {4, "draws 3 points; there is no point 4"}, {0, "draws 3 points; there is no point 0"}};
        for (const auto& [point, ending] : refusals) {
            EXPECT_FALSE(clickChartPoint(find("Graph"), point, errorText));
            EXPECT_TRUE(errorText.ends_with(ending)) << errorText;
        }
        EXPECT_FALSE(clickChartPoint(find("Extension"), 1, errorText));
        EXPECT_TRUE(errorText.ends_with(" is not a chart")) << errorText;
        // Hidden last, because the clicks before it need the chart on the screen.
        window.graph->hide();
        EXPECT_FALSE(clickChartPoint(find("Graph"), 1, errorText));
        EXPECT_TRUE(errorText.ends_with(" is not shown")) << errorText;
        EXPECT_EQ(window.clicks, (std::vector<int>{1, 12})); // no refused click reached the chart
    });
}

TEST_F(UserActionsTest, EditEntersACellOfAColumnEditedInPlaceByItsHeader)
{
    work([this](ContactForm& window) {
        auto* model = static_cast<QStandardItemModel*>(window.table->model());
        // The form's table starts without header texts. They are set here because editCell names
        // its column by them.
        model->setHorizontalHeaderLabels({QStringLiteral("Code"), QStringLiteral("Target Balance"), QStringLiteral("Change")});
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 3; ++column) {
                auto* item = new QStandardItem(QStringLiteral("0.00"));
                // A QStandardItem can be edited unless told otherwise, so the outer columns have
                // to be switched off for the refusal of "Change" to arise.
                item->setEditable(column == 1);
                model->setItem(row, column, item);
            }
        // Row 2 is index 1 of the model, and the header matches without regard to case. The model
        // holds plain text, so the figure is kept with its comma.
        EXPECT_TRUE(editCell(find("Browse:2"), 2, "target balance", "1,250.00", errorText)) << errorText;
        EXPECT_EQ(model->item(1, 1)->text().toStdString(), "1,250.00");
        EXPECT_EQ(model->item(0, 1)->text().toStdString(), "0.00");
        EXPECT_EQ(window.table->currentIndex(), model->index(1, 1));

        // This column exists but its cells cannot be edited; "Units" below has no header at all.
        // The two texts let a script's writer tell these cases apart.
        EXPECT_FALSE(editCell(find("Browse:2"), 1, "Change", "5.00", errorText));
        EXPECT_EQ(errorText, "the list \"Browse:2\" in window UpdateContact: the column \"Change\" is not edited in place");
        EXPECT_FALSE(editCell(find("Browse:2"), 1, "Units", "5.00", errorText));
        EXPECT_EQ(errorText, "the list \"Browse:2\" in window UpdateContact has no column \"Units\"");
        EXPECT_FALSE(editCell(find("Browse:2"), 3, "Target Balance", "5.00", errorText));
        EXPECT_EQ(errorText, "the list \"Browse:2\" in window UpdateContact has 2 rows; there is no row 3");
        // The cell that the refused edit of "Change" in row 1 was aimed at.
        EXPECT_EQ(model->item(0, 2)->text().toStdString(), "0.00");
    });
}

TEST_F(UserActionsTest, TabBringsATabToTheFrontByItsCaptionOrEquate)
{
    work([this](ContactForm& window) {
        EXPECT_TRUE(selectTab(window, "pay rates", errorText)) << errorText;
        EXPECT_EQ(window.sheet->currentIndex(), 1);
        // Its controls are shown now, so a user can reach them.
        EXPECT_TRUE(enterValue(find("PHO:Rate"), "12", errorText)) << errorText;
        EXPECT_TRUE(selectTab(window, "?GeneralTab", errorText)) << errorText;
        EXPECT_EQ(window.sheet->currentIndex(), 0);
        // Compared here, before the selections further down add to the record: 100 + 1 for Pay
        // Rates, then 100 + 0 for General.
        EXPECT_EQ(window.selections, (std::vector<int>{101, 100}));

        EXPECT_FALSE(selectTab(window, "History", errorText));
        EXPECT_EQ(errorText, "the tab \"History\" in window UpdateContact is disabled");
        // Part of a caption is not enough: the tab reads "Pay Rates", and its equate is
        // "?RatesTab".
        EXPECT_FALSE(selectTab(window, "Rates", errorText));
        EXPECT_EQ(errorText, "no tab named \"Rates\" in window UpdateContact");
        EXPECT_EQ(window.sheet->currentIndex(), 0);

        // A caption with an "&" in it is named as the user reads it, or as it is written.
        EXPECT_TRUE(selectTab(window, "Taxes & Accruals", errorText)) << errorText;
        EXPECT_EQ(window.sheet->currentIndex(), 3);
        // Goes back to the first tab, so that the written form of the caption has to bring the
        // last tab to the front again.
        EXPECT_TRUE(selectTab(window, "&General", errorText)) << errorText;
        EXPECT_TRUE(selectTab(window, "Taxes && Accruals", errorText)) << errorText;
        EXPECT_EQ(window.sheet->currentIndex(), 3);
    });
}

TEST_F(UserActionsTest, TheShownTextOfEachKindOfControl)
{
    work([this](ContactForm& window) {
        // The values are set directly on the widgets, so this test depends on the reading alone
        // and not on enterValue().
        window.extension->setText(QStringLiteral("204"));
        window.kind->setCurrentIndex(2);
        window.primary->setChecked(true);
        window.notes->setPlainText(QStringLiteral("two\nlines"));
        const std::vector<std::pair<QWidget*, std::string>> cases{
            {window.extension, "204"},  {window.kind, "Fax"},          {window.primary, "on"},
            {window.home, "off"},       {window.lookup, "Lookup"},     {window.notes, "two\nlines"},
            {window.status, "Ready & waiting"}, // a label of no control shows its "&"
            {window.labels.front(), "Extension:"}};
        for (const auto& [control, expected] : cases) {
            std::string text;
            EXPECT_TRUE(shownText(*control, text)) << expected;
            EXPECT_EQ(text, expected);
        }
        std::string text;
        // A list and a tab sheet have no single text to show, so the call returns false and a
        // script has to read them by other means.
        EXPECT_FALSE(shownText(*window.list, text));
        EXPECT_FALSE(shownText(*window.sheet, text));
    });
}

// A window of the controls that take dates, times and numbers, and of lists a script reads.
class ScheduleForm : public WindowBase {
public:
    ScheduleForm(data::Session& session, WindowEnvironment& environment) : WindowBase(session, environment, "UpdateToDoList")
    {
        QDialog& frame = window();
        auto* layout = new QVBoxLayout(&frame);
        date = add(new QDateEdit(&frame), "?TDL:DATE", layout);
        // The format decides both how the box reads a typed date and how its text is shown:
        // "2/15/2027" goes in and comes out the same.
        date->setDisplayFormat(QStringLiteral("M/d/yyyy"));
        date->setDate(QDate(2027, 1, 4));
        time = add(new QTimeEdit(&frame), "?TDL:TIME", layout);
        time->setDisplayFormat(QStringLiteral("h:mm AP"));
        hour = add(new QSpinBox(&frame), "?HOUR", layout);
        // The upper end makes "13" a whole number that is still refused.
        hour->setRange(1, 12);
        amount = add(new QDoubleSpinBox(&frame), "?AMOUNT", layout);
        amount->setRange(0, 1000);
        amount->setDecimals(2);

        stocks = add(new QListWidget(&frame), "?LIST1", layout);
        stocks->addItems({QStringLiteral("Avery 5160"), QStringLiteral("Avery 5161"), QStringLiteral("Custom")});
        // Qt sends itemClicked for a mouse click, not when code changes the current row, so an
        // entry in `clicked` shows that the list was really clicked.
        QObject::connect(stocks, &QListWidget::itemClicked, stocks, [this](QListWidgetItem* item) {
            clicked.push_back(item->text().toStdString());
        });

        table = add(new QTableView(&frame), "?Browse:1", layout);
        auto* rows = new QStandardItemModel(0, 3, table);
        rows->setHorizontalHeaderLabels({QStringLiteral("Id"), QStringLiteral("Name"), QStringLiteral("Open|Amount")});
        // Replaces the third label set just above, so that the header has two lines. A script
        // names the column "Open Amount", with a blank for the line break.
        rows->setHeaderData(2, Qt::Horizontal, QStringLiteral("Open\nAmount"));
        // The figures are padded to twelve characters. As texts they then sort by amount: at the
        // fifth character a blank stands against the "1" of "1,250.00", so 12.50 comes first.
        // Without the padding "1,250.00" would lead.
        for (const auto& [name, amountText] : {std::pair{"Cedar", "    1,250.00"}, std::pair{"Alder", "       12.50"}}) {
            QList<QStandardItem*> row{new QStandardItem(QStringLiteral("x")), new QStandardItem(QString::fromUtf8(name)),
                                      new QStandardItem(QString::fromUtf8(amountText))};
            rows->appendRow(row);
        }
        // Row 1 is Alder only while the rows stand as they were added. The sort further down moves
        // it to row 0, so the icon has to be set before that.
        rows->item(1, 1)->setIcon(QIcon(QPixmap(8, 8)));
        // The icon's name is stored beside it in a role of its own, because a QIcon made from a
        // pixmap carries no file name to read back.
        rows->item(1, 1)->setData(QStringLiteral("~attach.ico"), BrowseModel::IconNameRole);
        table->setModel(rows);
        table->setColumnHidden(0, true);
        table->setSortingEnabled(true);
        table->sortByColumn(2, Qt::AscendingOrder); // not by name yet
        QObject::connect(table, &QAbstractItemView::doubleClicked, table,
                         [this](const QModelIndex& index) { activated.push_back(index.data().toString().toStdString()); });

        tree = add(new QTreeView(&frame), "?JobTree", layout);
        auto* nodes = new QStandardItemModel(tree);
        for (const char* jobName : {"2701 Maple Street", "2702 Oak Avenue"}) {
            // Two nodes of two rows each: closed, the tree shows 2 rows; with one node open, 4.
            auto* job = new QStandardItem(QString::fromUtf8(jobName));
            job->appendRow(new QStandardItem(QStringLiteral("100 Footings")));
            job->appendRow(new QStandardItem(QStringLiteral("200 Framing")));
            nodes->appendRow(job);
        }
        tree->setModel(nodes);
        tree->setHeaderHidden(true);
        // With editing on, a double-click would open an editor on the node's text and the tree
        // would not expand it.
        tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
        tree->setMinimumHeight(200);

        // A statement's lines laid out as a table: a narrow column without a header shows each
        // line's open or closed sign, which a click on it turns, and so does a double-click on
        // the line.
        lines = add(new QTableView(&frame), "?LineItems", layout);
        auto* lineRows = new QStandardItemModel(0, 2, lines);
        lineRows->setHorizontalHeaderLabels({QString(), QStringLiteral("Line Item")});
        for (const char* line : {"Cash", "Payables"})
            lineRows->appendRow({new QStandardItem(QStringLiteral("+")), new QStandardItem(QString::fromUtf8(line))});
        lines->setModel(lineRows);
        lines->setEditTriggers(QAbstractItemView::NoEditTriggers);
        lines->setColumnWidth(0, 24);
        // Takes the row from whichever cell was clicked but changes the sign in column 0, so one
        // function serves both a click on the sign and a double-click on the text.
        const auto turn = [this, lineRows](const QModelIndex& index) {
            QStandardItem* sign = lineRows->item(index.row(), 0);
            sign->setText(sign->text() == QStringLiteral("+") ? QStringLiteral("-") : QStringLiteral("+"));
        };
        QObject::connect(lines, &QAbstractItemView::clicked, lines, [turn](const QModelIndex& index) {
            // A double-click also brings a click. On the text that click is ignored here and the
            // sign turns once; on the sign itself it would turn twice, from "+" to "-" and back.
            if (index.column() == 0)
                turn(index);
        });
        QObject::connect(lines, &QAbstractItemView::doubleClicked, lines, turn);
        frame.resize(420, 900);
    }

    QDateEdit* date;
    QTimeEdit* time;
    QSpinBox* hour;
    QDoubleSpinBox* amount;
    QListWidget* stocks;
    QTableView* table;
    QTreeView* tree;
    QTableView* lines;
    std::vector<std::string> clicked;   // the stocks clicked
    std::vector<std::string> activated; // the table's cells double-clicked

private:
    // Takes a control already made and gives it no label, so the tests name this form's controls
    // by their equates.
    template <class Control>
    Control* add(Control* control, const char* equate, QVBoxLayout* layout)
    {
        setEquate(*control, equate);
        layout->addWidget(control);
        return control;
    }
};

class ListAndSpinActionsTest : public FormTest<ScheduleForm> {};

TEST_F(ListAndSpinActionsTest, SetTypesIntoDateTimeAndSpinBoxesAndRefusesWhatTheyDoNotTake)
{
    work([this](ScheduleForm& window) {
        EXPECT_TRUE(enterValue(find("TDL:DATE"), "2/15/2027", errorText)) << errorText;
        EXPECT_TRUE(enterValue(find("TDL:TIME"), "3:45 PM", errorText)) << errorText;
        EXPECT_TRUE(enterValue(find("HOUR"), "11", errorText)) << errorText;
        EXPECT_TRUE(enterValue(find("AMOUNT"), "250.75", errorText)) << errorText;
        EXPECT_EQ(window.date->date(), QDate(2027, 2, 15));
        EXPECT_EQ(window.time->time(), QTime(15, 45));
        EXPECT_EQ(window.hour->value(), 11);
        EXPECT_DOUBLE_EQ(window.amount->value(), 250.75);

        // Each value fails in its own way: a day February does not have, a number above the range,
        // and a text that is no number.
        for (const auto& [name, value] : {std::pair{"TDL:DATE", "2/30/2027"}, std::pair{"HOUR", "13"},
                                          std::pair{"AMOUNT", "abc"}}) {
            EXPECT_FALSE(enterValue(find(name), value, errorText)) << name;
            EXPECT_NE(errorText.find(std::string("does not take \"") + value + "\""), std::string::npos) << errorText;
        }
        // The refused values left the earlier ones standing; the hour is still 11 and not the "1"
        // that typing "13" would begin with.
        EXPECT_EQ(window.date->date(), QDate(2027, 2, 15));
        EXPECT_EQ(window.hour->value(), 11);

        std::string shown;
        EXPECT_TRUE(shownText(*window.date, shown));
        EXPECT_EQ(shown, "2/15/2027");
        EXPECT_TRUE(shownText(*window.hour, shown));
        EXPECT_EQ(shown, "11");
    });
}

TEST_F(ListAndSpinActionsTest, SetOfAListThatTakesOnlyClicksClicksTheRowShowingTheValue)
{
    work([this](ScheduleForm& window) {
        // The value is matched to a row's text without regard to case, and the whole text counts:
        // "Avery 5160" differs in its last digit and is passed over.
        EXPECT_TRUE(enterValue(find("LIST1"), "avery 5161", errorText)) << errorText;
        EXPECT_EQ(window.clicked, std::vector<std::string>{"Avery 5161"});
        EXPECT_EQ(window.stocks->currentRow(), 1);
    });
}

TEST_F(ListAndSpinActionsTest, ReadsTheRowsCellsAndIconsAsTheListShowsThem)
{
    work([this](ScheduleForm&) {
        int rows = 0;
        EXPECT_TRUE(countRows(find("Browse:1"), rows, errorText)) << errorText;
        EXPECT_EQ(rows, 2);
        EXPECT_TRUE(countRows(find("JobTree"), rows, errorText)) << errorText;
        EXPECT_EQ(rows, 2); // its nodes closed

        struct Cell {
            int row;
            const char* column;
            const char* text;
        };
        // Sorted by amount: Alder first; a figure reads without its padding; a header's second
        // line reads after a blank; a list without headers numbers its columns.
        for (const Cell& cell : {Cell{1, "Name", "Alder"}, Cell{2, "name", "Cedar"}, Cell{2, "Open Amount", "1,250.00"},
                                 Cell{1, "1", "Alder"}}) {
            std::string text;
            // A column can be given by number even where the list has headers. Numbers count the
            // columns shown: the hidden Id is skipped, so "1" is Name and row 1 reads "Alder".
            EXPECT_TRUE(cellText(find("Browse:1"), cell.row, cell.column, text, errorText)) << errorText;
            EXPECT_EQ(text, cell.text) << cell.row << " " << cell.column;
        }
        std::string text;
        EXPECT_FALSE(cellText(find("Browse:1"), 3, "Name", text, errorText));
        EXPECT_EQ(errorText, "the list \"Browse:1\" in window UpdateToDoList has 2 rows; there is no row 3");
        // The cell does hold a text in the model, but a user cannot see it, so the column is
        // treated as absent.
        EXPECT_FALSE(cellText(find("Browse:1"), 1, "Id", text, errorText)); // a hidden column
        EXPECT_EQ(errorText, "the list \"Browse:1\" in window UpdateToDoList has no column \"Id\"");

        std::string icon;
        EXPECT_TRUE(cellIconName(find("Browse:1"), 1, "Name", icon, errorText)) << errorText;
        EXPECT_EQ(icon, "~attach.ico");
        // A cell without an icon is no failure: the call succeeds with an empty name. `icon` still
        // held the name from row 1, so the call has to overwrite it.
        EXPECT_TRUE(cellIconName(find("Browse:1"), 2, "Name", icon, errorText)) << errorText;
        EXPECT_EQ(icon, "");
    });
}

TEST_F(ListAndSpinActionsTest, AHiddenListCannotBeRead)
{
    work([this](ScheduleForm& window) {
        window.table->hide();
        int rows = 0;
        EXPECT_FALSE(countRows(find("Browse:1"), rows, errorText));
        EXPECT_EQ(errorText, "the list \"Browse:1\" in window UpdateToDoList is not shown");
    });
}

TEST_F(ListAndSpinActionsTest, DoubleClickActivatesARowAndOpensATreesNodeWhoseRowsThenCount)
{
    work([this](ScheduleForm& window) {
        // Row 2 is counted as the list is sorted, by amount, which makes it Cedar. The text
        // recorded is that of the cell hit, so the double-click landed in Name, the first column
        // shown.
        EXPECT_TRUE(doubleClickRow(find("Browse:1"), 2, errorText)) << errorText;
        EXPECT_EQ(window.activated, std::vector<std::string>{"Cedar"});

        EXPECT_TRUE(doubleClickRow(find("JobTree"), 2, errorText)) << errorText;
        EXPECT_TRUE(window.tree->isExpanded(window.tree->model()->index(1, 0)));
        int rows = 0;
        EXPECT_TRUE(countRows(find("JobTree"), rows, errorText));
        // Open, the second node adds its two rows below itself: the two jobs are rows 1 and 2,
        // "100 Footings" is 3 and "200 Framing" is 4.
        EXPECT_EQ(rows, 4);
        std::string text;
        EXPECT_TRUE(cellText(find("JobTree"), 4, "1", text, errorText)) << errorText;
        EXPECT_EQ(text, "200 Framing");
        EXPECT_FALSE(doubleClickRow(find("JobTree"), 5, errorText));
        EXPECT_EQ(errorText, "the list \"JobTree\" in window UpdateToDoList has 4 rows; there is no row 5");
    });
}

// A double-click lands on the line's text, not on the sign in front of it: the line opens once.
TEST_F(ListAndSpinActionsTest, ADoubleClickedLineOpensOnceAndClosesOnTheNext)
{
    work([this](ScheduleForm& window) {
        // Reads the sign by the model's row, from 0, while doubleClickRow() counts from 1: the
        // line "Payables" is row 2 there and sign(1) here.
        const auto sign = [&window](int row) { return window.lines->model()->index(row, 0).data().toString(); };
        EXPECT_TRUE(doubleClickRow(find("LineItems"), 2, errorText)) << errorText;
        EXPECT_EQ(sign(1), QStringLiteral("-"));
        EXPECT_EQ(sign(0), QStringLiteral("+"));
        EXPECT_TRUE(doubleClickRow(find("LineItems"), 2, errorText)) << errorText;
        EXPECT_EQ(sign(1), QStringLiteral("+"));
    });
}

TEST_F(ListAndSpinActionsTest, AClickOnAHeaderSortsTheListByItsColumn)
{
    work([this](ScheduleForm& window) {
        EXPECT_TRUE(clickHeader(find("Browse:1"), "Name", errorText)) << errorText;
        // Alder leads by amount as well as by name, so the order alone would not show that the
        // click had sorted; the marked column does.
        EXPECT_EQ(window.table->horizontalHeader()->sortIndicatorSection(), 1);
        std::string text;
        EXPECT_TRUE(cellText(find("Browse:1"), 1, "Name", text, errorText));
        EXPECT_EQ(text, "Alder");
        // A second click on the same header reverses the order, which now puts Cedar first.
        EXPECT_TRUE(clickHeader(find("Browse:1"), "Name", errorText)) << errorText; // the mark turns
        EXPECT_TRUE(cellText(find("Browse:1"), 1, "Name", text, errorText));
        EXPECT_EQ(text, "Cedar");

        // "1" would be a valid name for the tree's column when reading a cell, so it is the hidden
        // header that is refused here.
        EXPECT_FALSE(clickHeader(find("JobTree"), "1", errorText));
        EXPECT_EQ(errorText, "the list \"JobTree\" in window UpdateToDoList shows no headers");
        EXPECT_FALSE(clickHeader(find("Browse:1"), "Phone", errorText));
        EXPECT_EQ(errorText, "the list \"Browse:1\" in window UpdateToDoList has no column \"Phone\"");
    });
}

} // namespace
} // namespace corlane::fw::testing
