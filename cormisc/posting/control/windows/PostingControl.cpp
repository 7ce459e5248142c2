/*
 * Runs the posting control window: it builds the controls, leaves the decisions to
 * PostingControlChecks and draws their outcome. Posting, preview, lookups, period changes and the
 * void option go through act(), which stores the typed date, runs the step, redraws and closes the
 * window if the step asked for it. The module, the session's globals and the screen values hold
 * the state; display() overwrites the widgets from them, so a step must change those values and
 * not the widgets. init() runs the opening checks before the first drawing, and ready() starts the
 * posting that the opening may have requested.
 */
#include "cormisc/posting/control/windows/PostingControl.h"

#include "cordata/Session.h"
#include "cordata/tables/GLFISCAL.h"
#include "cormisc/frame/editors/FieldEditors.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "areas/corgl/CorglProcedures.h"
#include "cormisc/posting/clearance/windows/ClearanceProcedures.h"
#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/windows/PostingProcedures.h"
#include "cormisc/posting/control/PostingControlChecks.h"
#include "framework/core/DialogPort.h"
#include "framework/KeyCodes.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/WindowBase.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/Picture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <utility>

namespace corlane::cormisc {

namespace {

namespace Equate = PostingControlEquate;

// These texts are both stored in PAYMONTH and compared with it in showPayMonth(), so a month
// stored in any other spelling checks neither radio.
constexpr std::string_view DecemberPayMonth = "December";
constexpr std::string_view JanuaryPayMonth = "January";
// display() formats and takeDate() reads back with this one picture; with two different ones a
// redraw could change the date.
constexpr const char* EffectiveDatePicture = "@d01b";
constexpr int HighestTypedPeriod = 99999; // the picture "n_5"

// The keys the date field editor acts on in the date field (EDITDATE); others type as usual.
const std::set<int>& dateEditorKeys()
{
    // The codes are those that fw::runtimeKeyCode() yields, not Qt key values; ControlKeysFilter
    // converts before takeKey() looks them up.
    static const std::set<int> keys{107, 187, 443, 109, 189, 445, 84, 87, 75, 77, 72, 89, 219, 221, 186, 222};
    return keys;
}

// The period spin box: any period may be typed (Post refuses one outside the company's
// periods), the arrows stay within the lowest and the highest period.
class FiscalPeriodSpinBox : public QSpinBox {
public:
    explicit FiscalPeriodSpinBox(QWidget* parent) : QSpinBox(parent) {}

    // The upper bound is raised to the lower one if need be, because std::clamp is undefined for a
    // reversed range: bounds 5 and 0 become 5 to 5.
    void setBounds(int lowest, int highest)
    {
        lowest_ = lowest;
        highest_ = std::max(lowest, highest);
    }

    // A typed period outside the bounds comes back to the nearest one on the first step: with
    // bounds 601 to 612, a step down from 700 gives 699, which is clamped to 612.
    void stepBy(int steps) override { setValue(std::clamp(value() + steps, lowest_, highest_)); }

protected:
    // Replaces Qt's test, which goes by the wide range of setRange(). Above the bounds only the
    // down arrow works, below them only the up arrow, so the arrows lead back inside.
    StepEnabled stepEnabled() const override
    {
        StepEnabled enabled = StepNone;
        if (value() < highest_)
            enabled |= StepUpEnabled;
        if (value() > lowest_)
            enabled |= StepDownEnabled;
        return enabled;
    }

private:
    int lowest_ = 0;
    int highest_ = 0;
};

// Hands the keys pressed in a few controls to the window before the controls see them.
class ControlKeysFilter : public QObject {
public:
    explicit ControlKeysFilter(std::function<bool(QObject&, int)> take) : take_(std::move(take)) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        // The answer of take_ is the filter's own: true stops the event, so the control never sees
        // the key. The cast relies on the KeyPress test above.
        return take_(*watched, fw::runtimeKeyCode(*static_cast<QKeyEvent*>(event)));
    }

private:
    std::function<bool(QObject&, int)> take_;
};

// The equate ties the label to the screen values: display() finds it by its object name. The frame
// is the parent and deletes the label.
QLabel* makeLabel(QWidget& frame, std::string_view equate, const char* text = "")
{
    auto* label = new QLabel(QString::fromUtf8(text), &frame);
    fw::WindowBase::setEquate(*label, equate);
    return label;
}

class PostingControlWindow : public CormiscWindow {
public:
    // The calls handed to checks_ capture this window, and display() uses widgets that exist only
    // once buildControls() has run, so checks_ may call back only after that. Through display() it
    // can redraw in the middle of a step. An empty beep is replaced by the application's, since
    // calling an empty std::function throws.
    PostingControlWindow(data::Session& session, fw::WindowEnvironment& environment, PostingModule& module,
                         const fw::ProcedureRegistry& registry, std::function<void()> beep)
        : CormiscWindow(session, environment, "PostingControl"),
          module_(module),
          registry_(registry),
          checks_(session, module,
                  PostingControlCalls{[this] { callProcedure(GetPostingClearanceName); },
                                      [this] { callProcedure(PostingSourceName); },
                                      beep ? std::move(beep) : std::function<void()>(&QApplication::beep),
                                      [this] { display(); }})
    {
        buildControls();
        setHelpTopic("TailorCurrentPeriod");
        setOkControl({});
        setCancelControl(std::string(Equate::Cancel));
        onAccepted(Equate::Proceed, [this] { act([this] { checks_.post(); }); });
        onAccepted(Equate::PreviewButton, [this] { act([this] { checks_.preview(); }); });
        onAccepted(Equate::LookupFiscalPeriod, [this] { act([this] { lookUpPeriod(); }); });
        onAccepted(Equate::PopCalendar, [this] { act([this] { pickDate(); }); });
        onAccepted(Equate::EffectiveDate, [this] { takeDate(); });
        onAccepted(Equate::VoidOrgFP, [this] {
            act([this] {
                module_.VOIDORGFP = voidOrgFP_->isChecked() ? 1 : 0;
                checks_.voidOptionChanged();
            });
        });
        // The click has already moved the mark, so the month is only stored, without act() and its
        // redraw.
        onAccepted(Equate::PayMonthDecember, [this] { module_.PAYMONTH = DecemberPayMonth; });
        onAccepted(Equate::PayMonthJanuary, [this] { module_.PAYMONTH = JanuaryPayMonth; });
    }

protected:
    fw::Level init() override
    {
        const fw::Level level = WindowBase::init();
        if (level != fw::Level::Benign)
            return level;
        if (!checks_.open())
            return fw::Level::Notify; // the procedure ends here: the window does not stay
        // Kept apart from the screen's flag because ready() clears that one before it posts, while
        // worksByItself() must go on answering the same.
        proceedsByItself_ = checks_.screen().proceedRequested;
        period_->setBounds(module_.LowestFiscalPeriod, module_.HighestFiscalPeriod);
        // A period chosen with the arrows, or typed and left: the spin box's new selection.
        QObject::connect(period_, &QSpinBox::valueChanged, &window(), [this](int value) {
            // setValue() in display() emits valueChanged too. Without this test a redraw would
            // pass for a choice of the user and run periodChanged().
            if (displaying_)
                return;
            dispatch([this, value] {
                act([this, value] {
                    session().globals().SELECTEDFISCALPERIOD = value;
                    checks_.periodChanged();
                });
                return fw::Level::Benign;
            });
        });
        // Period keys can arrive at the spin box or at its inner line edit, so both are filtered.
        // The line edit is looked up and may be null, hence the test below.
        for (QObject* control : {static_cast<QObject*>(period_), static_cast<QObject*>(period_->findChild<QLineEdit*>()),
                                 static_cast<QObject*>(date_), static_cast<QObject*>(cancel_)})
            if (control != nullptr)
                control->installEventFilter(&keysFilter_);
        display();
        return fw::Level::Benign;
    }

    // The cursor is reset whatever busy says, as no further display() is sure to follow.
    void kill() override
    {
        checks_.close();
        window().unsetCursor();
        WindowBase::kill();
    }

    // Checks and programs' postings press Post by themselves.
    bool worksByItself() const override { return proceedsByItself_; }

    void ready() override
    {
        PostingControlScreen& screen = checks_.screen();
        if (screen.proceedRequested) {
            // Cleared before the run, so that another call of ready() does not post a second time.
            screen.proceedRequested = false;
            act([this] { checks_.post(); });
        }
    }

private:
    // Gives each control its equate, by which display() shows and enables it and the constructor's
    // handlers name it. The values are filled in later by display(). The frame owns the widgets
    // directly or through their parents.
    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Posting Control"));

        auto* group = new QGroupBox(&frame);
        setEquate(*group, Equate::ProcessingGroup);
        messages_[0] = makeLabel(frame, Equate::PostingMessage1);
        messages_[1] = makeLabel(frame, Equate::PostingMessage2);
        messages_[2] = makeLabel(frame, Equate::PostingMessage3);
        percentText_ = makeLabel(frame, Equate::PercentText);
        percentText_->setAlignment(Qt::AlignCenter);
        percentBar_ = new QProgressBar(&frame);
        setEquate(*percentBar_, Equate::PercentBar);
        percentBar_->setRange(0, 100);
        percentBar_->setTextVisible(false);
        auto* groupLayout = new QVBoxLayout(group);
        // The lines were created on the frame; adding them to the group's layout makes them
        // children of the group.
        for (QLabel* line : messages_)
            groupLayout->addWidget(line);
        groupLayout->addWidget(percentText_);
        groupLayout->addWidget(percentBar_);

        auto* prompt3 = makeLabel(frame, Equate::Prompt3, "Transactions will be posted to fiscal period:");
        period_ = new FiscalPeriodSpinBox(&frame);
        setEquate(*period_, Equate::SelectedFiscalPeriod);
        period_->setRange(0, HighestTypedPeriod);
        // Without tracking, valueChanged comes once the typing is finished. With it, typing 612
        // would run the period step for 6, for 61 and for 612.
        period_->setKeyboardTracking(false);
        period_->setToolTip(QStringLiteral("Post to this Fiscal Period "));
        auto* lookup = makeButton(frame, Equate::LookupFiscalPeriod.data(), "", "", "");
        lookup->setIcon(frame.style()->standardIcon(QStyle::SP_FileDialogContentsView));
        description_ = makeLabel(frame, Equate::Description);
        description_->setMinimumWidth(description_->fontMetrics().averageCharWidth() * 15);

        auto* datePrompt = makeLabel(frame, Equate::EffectiveDatePrompt, "Posting Effective Date");
        date_ = new QLineEdit(&frame);
        setEquate(*date_, Equate::EffectiveDate);
        date_->setToolTip(QStringLiteral("Effective transaction date"));
        date_->setMaxLength(10);
        // This limits the characters only; text such as "99/99" passes and is left to deformat()
        // in takeDate().
        date_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9/]*")), date_));
        auto* calendar = makeButton(frame, Equate::PopCalendar.data(), "", "", "");
        calendar->setIcon(frame.style()->standardIcon(QStyle::SP_FileDialogDetailedView));

        voidOrgFP_ = new QCheckBox(QStringLiteral("Post voids to original fiscal period and date."), &frame);
        setEquate(*voidOrgFP_, Equate::VoidOrgFP);
        auto* prompt1 = makeLabel(frame, Equate::Prompt1,
                                  "You are posting timesheets to the December fiscal period. For tax purposes, in "
                                  "which month will the CHECK DATE fall?");
        prompt1->setWordWrap(true);
        payMonth_ = new QGroupBox(QStringLiteral("Pay Month:"), &frame);
        setEquate(*payMonth_, Equate::PayMonth);
        december_ = new QRadioButton(QStringLiteral("December"), payMonth_);
        setEquate(*december_, Equate::PayMonthDecember);
        january_ = new QRadioButton(QStringLiteral("January"), payMonth_);
        setEquate(*january_, Equate::PayMonthJanuary);
        auto* payMonthLayout = new QHBoxLayout(payMonth_);
        payMonthLayout->addWidget(december_);
        payMonthLayout->addWidget(january_);

        auto* proceed = makeButton(frame, Equate::Proceed.data(), "&Post", "Start the posting process", "");
        proceed->setDefault(true);
        auto* previewButton = makeButton(frame, Equate::PreviewButton.data(), "Pre&view", "", "");
        cancel_ = makeButton(frame, Equate::Cancel.data(), "&Cancel", "Exit posting", "");

        auto* choices = new QGridLayout;
        choices->addWidget(prompt3, 0, 0);
        choices->addWidget(period_, 0, 1);
        choices->addWidget(lookup, 0, 2);
        choices->addWidget(description_, 0, 3);
        choices->addWidget(datePrompt, 1, 0);
        choices->addWidget(date_, 1, 1);
        choices->addWidget(calendar, 1, 2);
        choices->setColumnStretch(3, 1);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(proceed);
        buttons->addWidget(previewButton);
        buttons->addWidget(cancel_);
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(group);
        layout->addLayout(choices);
        layout->addWidget(voidOrgFP_);
        layout->addWidget(prompt1);
        layout->addWidget(payMonth_);
        layout->addLayout(buttons);
    }

    // Runs one of the window's steps, then draws the window and closes it when the step asked.
    void act(const std::function<void()>& step)
    {
        // Must come first: the step may use EFFECTIVEDATE, and display() rewrites the field from
        // it, so a date still being typed would otherwise be lost.
        takeDate();
        step();
        display();
        // The closing() test keeps a step that runs while the window is already closing from
        // closing it again.
        if (checks_.screen().closeRequested && !closing())
            close(response());
    }

    // The called procedure works on this window's session, so a row it selects can be read from
    // the session's record afterwards, as lookUpPeriod() does.
    void callProcedure(std::string_view name) { registry_.call(name, session(), environment()); }

    // The date as typed, before it is used.
    void takeDate()
    {
        // The text of a hidden or disabled field is not taken, so it cannot overwrite a date that
        // was set by other means.
        const PostingControlScreen& screen = checks_.screen();
        if (screen.shown(Equate::EffectiveDate) && screen.enabled(Equate::EffectiveDate))
            module_.EFFECTIVEDATE = static_cast<Date>(deformat(date_->text().toStdString(), EffectiveDatePicture).toInt());
    }

    void lookUpPeriod()
    {
        data::Globals& globals = session().globals();
        // The request has to be set before the call, and the response is read straight after it.
        // Any response but RequestCompleted leaves the period as it was.
        session().thread().GLOBALREQUEST = data::SelectRecord;
        callProcedure(areas::BrowseGLFiscalName);
        if (session().thread().GLOBALRESPONSE != data::RequestCompleted)
            return;
        // Stored before periodChanged(), which gets no period as an argument.
        globals.SELECTEDFISCALPERIOD = session().rec<data::GLFISCAL>().FiscalPeriod;
        checks_.periodChanged();
    }

    void pickDate()
    {
        // The dialog works on a copy, so EFFECTIVEDATE changes only when a date was chosen.
        Date date = module_.EFFECTIVEDATE;
        if (environment().dialogs().chooseDate("Select a Date", date))
            module_.EFFECTIVEDATE = date;
    }

    // F2 opens the list or the calendar, the date keys change the date, and Enter on Cancel moves
    // on. Answers whether the key was taken.
    bool takeKey(QObject& control, int keyCode)
    {
        // The second test recognises the spin box's inner line edit, whose parent is the spin box.
        const bool inPeriod = &control == period_ || control.parent() == period_;
        if (inPeriod && keyCode == fw::F2KeyCode)
            return pressEnabled(Equate::LookupFiscalPeriod);
        if (&control == date_ && keyCode == fw::F2KeyCode)
            return pressEnabled(Equate::PopCalendar);
        if (&control == date_ && dateEditorKeys().count(keyCode) != 0) {
            dispatch([this, keyCode] {
                // Takes the typed text first, so that the key changes the date now in the field
                // and not the one last stored.
                takeDate();
                module_.EFFECTIVEDATE =
                    EDITDATE(module_.EFFECTIVEDATE, std::to_string(keyCode), session().context().today());
                display();
                return fw::Level::Benign;
            });
            return true;
        }
        if (&control == cancel_ && keyCode == fw::EnterKeyCode) {
            // Enter would otherwise press a button of the dialog; it is passed on as Tab instead.
            keys().pressKey(fw::TabKeyCode);
            return true;
        }
        return false;
    }

    // Answers true even when the button is hidden or disabled and nothing was pressed, so F2 never
    // reaches the field.
    bool pressEnabled(std::string_view equate)
    {
        QWidget* button = control(equate);
        if (button != nullptr && button->isVisible() && button->isEnabled())
            dispatch([this, button] { return takeAccepted(*button); });
        return true;
    }

    // Shows the values and the screen as they are now.
    void display()
    {
        // Silences the period's valueChanged handler until the end of this method. An early return
        // in between would leave the flag set, and the user's period changes would be ignored.
        displaying_ = true;
        const PostingControlScreen& screen = checks_.screen();
        const data::Globals& globals = session().globals();
        const String<50>* lines[] = {&module_.POSTINGMESSAGE1, &module_.POSTINGMESSAGE2, &module_.POSTINGMESSAGE3};
        for (std::size_t line = 0; line < messages_.size(); ++line) {
            // The width below multiplies before it divides, to round only once: with an average
            // character of 7 pixels, 50 units give 350 / 4 = 87 pixels, where dividing first would
            // give 50.
            messages_[line]->setText(QString::fromStdString(lines[line]->str()));
            // A dialog unit across is a quarter of the average character.
            messages_[line]->setMinimumWidth(messages_[line]->fontMetrics().averageCharWidth() * screen.messageWidth / 4);
        }
        percentText_->setText(QString::fromStdString(format(module_.PERCENTCOMPLETE.value(), "@N5~%~")));
        // QProgressBar ignores a value outside its range of 0 to 100 and keeps the last one.
        percentBar_->setValue(static_cast<int>(module_.PERCENTCOMPLETE.value().toInt()));
        // Only the drawing is clamped: a period of -1 shows as 0, and the global keeps -1 because
        // displaying_ blocks the handler.
        period_->setValue(std::clamp<std::int32_t>(globals.SELECTEDFISCALPERIOD, 0, HighestTypedPeriod));
        // Comes from the GLFISCAL row now in the session, not from a lookup by period, so a step
        // that changes the period must also leave the matching row there.
        description_->setText(QString::fromStdString(session().rec<data::GLFISCAL>().Description.str()));
        date_->setText(QString::fromStdString(format(Decimal(module_.EFFECTIVEDATE), EffectiveDatePicture)));
        voidOrgFP_->setChecked(module_.VOIDORGFP != 0);
        showPayMonth();
        for (QWidget* child : window().findChildren<QWidget*>()) {
            const std::string equate = "?" + child->objectName().toStdString();
            // Unnamed widgets and Qt's inner ones are left to Qt. The screen counts a name it does
            // not know as shown and enabled, so they would otherwise be forced visible.
            if (child->objectName().isEmpty() || child->objectName().startsWith(QStringLiteral("qt_")))
                continue;
            child->setVisible(screen.shown(equate));
            child->setEnabled(screen.enabled(equate));
        }
        if (screen.busy)
            window().setCursor(Qt::WaitCursor);
        else
            window().unsetCursor();
        // Done after the loop, since a control that is still hidden or disabled cannot take the
        // focus. Clearing the name makes this a single move; later redraws leave the focus alone.
        if (!screen.focus.empty()) {
            select(screen.focus);
            checks_.screen().focus.clear();
        }
        displaying_ = false;
    }

    void showPayMonth()
    {
        // Neither radio is checked while the pay month is blank.
        december_->setAutoExclusive(false);
        january_->setAutoExclusive(false);
        // In an exclusive group Qt keeps the checked radio checked when it is told to uncheck, so
        // this works only while exclusivity is off. It is turned on again below for the user's
        // clicks.
        december_->setChecked(module_.PAYMONTH == DecemberPayMonth);
        january_->setChecked(module_.PAYMONTH == JanuaryPayMonth);
        december_->setAutoExclusive(true);
        january_->setAutoExclusive(true);
    }

    // The caller's module, held by reference: the date, the pay month and the void option chosen
    // here stay in it after the window is gone.
    PostingModule& module_;
    const fw::ProcedureRegistry& registry_;
    PostingControlChecks checks_;
    // Calls back into this window, so it is installed only in init(), when the widgets that
    // takeKey() compares exist.
    ControlKeysFilter keysFilter_{[this](QObject& control, int keyCode) { return takeKey(control, keyCode); }};
    bool displaying_ = false;
    bool proceedsByItself_ = false;
    // This and the pointers below are null until buildControls() sets them, and they own nothing.
    std::array<QLabel*, 3> messages_{};
    QLabel* percentText_ = nullptr;
    QProgressBar* percentBar_ = nullptr;
    FiscalPeriodSpinBox* period_ = nullptr;
    QLabel* description_ = nullptr;
    QLineEdit* date_ = nullptr;
    QCheckBox* voidOrgFP_ = nullptr;
    QGroupBox* payMonth_ = nullptr;
    QRadioButton* december_ = nullptr;
    QRadioButton* january_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace

// The window lives only for this call, and the result is that of its run(). The module and the
// registry are held by reference and must outlast it; beep is copied and may be empty.
int PostingControl(data::Session& session, fw::WindowEnvironment& environment, PostingModule& module,
                   const fw::ProcedureRegistry& registry, const std::function<void()>& beep)
{
    PostingControlWindow window(session, environment, module, registry, beep);
    return window.run();
}

} // namespace corlane::cormisc
