/*
 * Lets the user choose one of six bar colours and turns the checked button into the number left in
 * DECIMALVARIABLE. One table, barOptions, drives the radio buttons, their swatches and the step
 * between button and letter. The constructor builds the controls, init() checks the button for the
 * incoming colour, and takeCompleted() writes the result back. In between, other_ carries the
 * user's own colour, which defineOther() can replace. Controls are looked up again by equate name,
 * so a name has to be set before its control is filled or queried.
 */
#include "cormisc/frame/shareddisplay/windows/ReadabilityBars.h"

#include "cordata/Session.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/frame/shareddisplay/ReadabilityColours.h"
#include "framework/core/DialogPort.h"
#include "framework/core/WindowEnvironment.h"
#include "framework/report/ReportColor.h"

#include <QButtonGroup>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>
#include <cstdint>

namespace corlane::cormisc {

namespace {

struct BarOption {
    char letter;
    const char* radio;
    const char* text;
    const char* swatch; // blank: none
};

// The table's order is the order of the rows. The letters have to agree with what
// readabilityLetter() answers and readabilityColour() takes, because init() and takeCompleted()
// pass them on unchanged.
constexpr std::array<BarOption, 6> barOptions{{
    {'N', "?BARCOLOR:RADIO1", "None", ""},
    {'G', "?BARCOLOR:RADIO2", "Gray", "?GRAYBAR"},
    {'E', "?BARCOLOR:RADIO3", "Green", "?GREENBAR"},
    {'B', "?BARCOLOR:RADIO4", "Blue", "?BLUEBAR"},
    {'Y', "?BARCOLOR:RADIO5", "Yellow", "?YELLOWBAR"},
    {'O', "?BARCOLOR:RADIO6", "Other", "?OTHERBAR"},
}};

constexpr std::int32_t White = 0xFFFFFF;

class ReadabilityBarsWindow : public CormiscWindow {
public:
    ReadabilityBarsWindow(data::Session& session, fw::WindowEnvironment& environment)
        : CormiscWindow(session, environment, ReadabilityBarsName)
    {
        buildControls();
        onAccepted("?DEFINEOTHER", [this] { defineOther(); });
    }

protected:
    fw::Level init() override
    {
        // The base class goes first; at any level but Benign the buttons and the Other swatch are
        // left untouched.
        const fw::Level level = CormiscWindow::init();
        if (level != fw::Level::Benign)
            return level;
        const std::int32_t incoming = incomingColour();
        const char letter = readabilityLetter(incoming);
        // Only an incoming Other colour is remembered. For the rest other_ is 0, and that is the
        // colour Define starts from.
        other_ = letter == 'O' ? incoming : 0;
        // A letter that is not in the table checks no button here, and selectedLetter() then
        // answers 'N' until the user picks one.
        for (const BarOption& option : barOptions)
            if (option.letter == letter)
                control<QRadioButton>(option.radio)->setChecked(true);
        fill("?OTHERBAR", letter == 'O' ? other_ : White);
        return level;
    }

    fw::Level takeCompleted() override
    {
        // The colour is stored before the base class completes the window. With Green checked,
        // selectedLetter() gives 'E' and readabilityColour() turns that letter into the number.
        session().globals().DECIMALVARIABLE = Decimal(readabilityColour(selectedLetter(), other_));
        return CormiscWindow::takeCompleted();
    }

private:
    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Report Readability Bars"));
        auto* prompt = new QLabel(QStringLiteral("Select a color for report readability bars."), &frame);
        setEquate(*prompt, "?PROMPT1");

        auto* group = new QGroupBox(&frame);
        setEquate(*group, "?BARCOLOR");
        auto* panel = new QFrame(group);
        setEquate(*panel, "?PANEL1");
        auto* rows = new QGridLayout(panel);
        // The group makes the buttons exclusive, so at most one is checked and selectedLetter()
        // can stop at the first it finds.
        auto* buttons = new QButtonGroup(group);
        int row = 0;
        for (const BarOption& option : barOptions) {
            auto* radio = new QRadioButton(QString::fromLatin1(option.text), panel);
            setEquate(*radio, option.radio);
            buttons->addButton(radio);
            rows->addWidget(radio, row, 0);
            // The None row has an empty swatch name and gets no frame, so fill() must not be
            // called for it.
            if (*option.swatch != '\0') {
                auto* swatch = new QFrame(panel);
                setEquate(*swatch, option.swatch);
                swatch->setFrameShape(QFrame::Box);
                swatch->setFixedSize(90, 16);
                // Without this a plain frame would not paint the Window colour that fill() puts
                // into its palette.
                swatch->setAutoFillBackground(true);
                rows->addWidget(swatch, row, 1);
            }
            ++row;
        }
        auto* groupLayout = new QVBoxLayout(group);
        groupLayout->addWidget(panel);
        // These four colours are fixed and are painted once. The Other swatch depends on the
        // incoming colour, so it waits for init().
        fill("?GRAYBAR", GrayReadabilityBars);
        fill("?GREENBAR", GreenReadabilityBars);
        fill("?BLUEBAR", BlueReadabilityBars);
        fill("?YELLOWBAR", YellowReadabilityBars);

        auto* define = makeButton(frame, "?DEFINEOTHER", "Define", "Define the other color", "");
        auto* ok = makeButton(frame, "?OK", "OK", "", "");
        ok->setDefault(true);
        auto* buttonRow = new QHBoxLayout;
        buttonRow->addWidget(define);
        buttonRow->addStretch(1);
        buttonRow->addWidget(ok);

        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(prompt);
        layout->addWidget(group);
        layout->addLayout(buttonRow);
    }

    // The incoming DECIMALVARIABLE as a whole number.
    std::int32_t incomingColour()
    {
        return static_cast<std::int32_t>(session().globals().DECIMALVARIABLE.value().toInt());
    }

    // Finds the checked button by walking the table, and answers 'N', no bars, when none is
    // checked.
    char selectedLetter() const
    {
        for (const BarOption& option : barOptions)
            if (const auto* radio = control<QRadioButton>(option.radio); radio != nullptr && radio->isChecked())
                return option.letter;
        return 'N';
    }

    void fill(const char* swatch, std::int32_t colour)
    {
        // The name must belong to a swatch that already exists, as the frame is used without a
        // check.
        auto* bar = control<QFrame>(swatch);
        QPalette palette = bar->palette();
        palette.setColor(QPalette::Window, report::toQColor(colour, Qt::white));
        bar->setPalette(palette);
    }

    void defineOther()
    {
        // The dialog works on a copy, so cancelling it leaves both other_ and its swatch as they
        // were.
        std::int32_t chosen = other_;
        if (!environment().dialogs().chooseColour("Select a Color", chosen))
            return;
        other_ = chosen;
        fill("?OTHERBAR", other_);
    }

    std::int32_t other_ = 0;
};

} // namespace

void ReadabilityBars(data::Session& session, fw::WindowEnvironment& environment)
{
    // The window lives only for this call; the answer outlasts it in the session's globals.
    ReadabilityBarsWindow window(session, environment);
    window.run();
}

} // namespace corlane::cormisc
