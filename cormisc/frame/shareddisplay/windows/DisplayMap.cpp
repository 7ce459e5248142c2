/*
 * Asks for a map type and opens the chosen address, or the route to it from the company, through
 * ShellOpenFile. The constructor builds the controls, and init then loads the stored map type and
 * copies the place that JOBFIELD names out of the record buffers. Each of the two map buttons runs
 * show, which checks the service, builds the web address and closes the window. The map type lives
 * in mapType_ from init to kill, which writes it back to the settings.
 */
#include "cormisc/frame/shareddisplay/windows/DisplayMap.h"

#include "cordata/Session.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/APVENDORALIAS.h"
#include "cordata/tables/CMMASTER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/ShellOpenFile.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/frame/shareddisplay/MapAddress.h"
#include "runtime/IniFile.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <QButtonGroup>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <filesystem>
#include <string>

namespace corlane::cormisc {

namespace {

// buildControls gives the radio buttons these names and init finds them by the same names, so both
// must use the constants.
constexpr const char* StreetMapRadio = "?LOC:MAPTYPE:Radio1";
constexpr const char* SatelliteRadio = "?LOC:MAPTYPE:Radio2";

// The place is held as a copy, so later changes to the record buffers do not alter the address
// that is shown.
class DisplayMapWindow : public CormiscWindow {
public:
    DisplayMapWindow(data::Session& session, fw::WindowEnvironment& environment)
        : CormiscWindow(session, environment, DisplayMapName),
          settings_(std::filesystem::path(session.globals().INIPATH.str()) / "CNSetup.ini")
    {
        buildControls();
        setOkControl({});
        onAccepted("?MapAddress", [this] { return show(MapRequest::Address); });
        onAccepted("?Directions", [this] { return show(MapRequest::Directions); });
    }

protected:
    fw::Level init() override
    {
        const fw::Level level = CormiscWindow::init();
        if (level != fw::Level::Benign)
            return level;
        // LOC:MAPTYPE is one character.
        mapType_ = sub(settings_.get(MapSection, MapTypeKey, "m"), 1, 1);
        // A stored type other than "m" or "k" checks neither button. mapType_ then keeps that
        // letter, which goes into the web address and back into the settings unless the user picks
        // a button.
        control<QRadioButton>(StreetMapRadio)->setChecked(mapType_ == "m");
        control<QRadioButton>(SatelliteRadio)->setChecked(mapType_ == "k");
        data::Session& s = session();
        for (data::TableManager* table : {&s.manager(data::APVENDOR::def()), &s.manager(data::APVENDORALIAS::def()),
                                          &s.manager(data::CMMASTER::def())})
            if (table->open() != 0) // the error handler has told the user
                return fw::Level::Notify;
        (void)ReadSystemsRecord(s);
        kind_ = std::string(s.globals().JOBFIELD.clip());
        // Comes after ReadSystemsRecord, because for the kind "Company" the place is taken from
        // the SYSTEMS buffer.
        entity_ = mapPlaceOf(s, kind_);
        control<QPushButton>("?Directions")->setEnabled(directionsOffered(kind_));
        return level;
    }

    // Saves only after open has run. If init stops early, mapType_ may still be its initial "m",
    // and writing that would replace a stored "k".
    void kill() override
    {
        // Whenever the window closes the map kind is kept; a settings file that cannot be written
        // costs only the choice.
        if (opened_)
            (void)settings_.set(MapSection, MapTypeKey, mapType_);
        CormiscWindow::kill();
    }

    void open() override
    {
        CormiscWindow::open();
        // Set after the base class has opened the window; kill reads it to decide whether there is
        // a choice to keep.
        opened_ = true;
    }

private:
    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Select a Map Option"));
        auto* group = new QGroupBox(QStringLiteral("Map Type"), &frame);
        setEquate(*group, "?LOC:MAPTYPE");
        auto* street = new QRadioButton(QStringLiteral("Street Map"), group);
        setEquate(*street, StreetMapRadio);
        auto* satellite = new QRadioButton(QStringLiteral("Satellite View"), group);
        setEquate(*satellite, SatelliteRadio);
        auto* kinds = new QButtonGroup(group);
        kinds->addButton(street);
        kinds->addButton(satellite);
        // toggled fires for the button being switched off as well as for the one switched on, so
        // only the latter may set the type. The setChecked calls in init can also arrive here, and
        // they set the letter that is already there.
        QObject::connect(street, &QRadioButton::toggled, group, [this](bool on) {
            if (on)
                mapType_ = "m";
        });
        QObject::connect(satellite, &QRadioButton::toggled, group, [this](bool on) {
            if (on)
                mapType_ = "k";
        });
        auto* groupLayout = new QHBoxLayout(group);
        groupLayout->addWidget(street);
        groupLayout->addWidget(satellite);

        auto* map = makeButton(frame, "?MapAddress", "&Map Address", "", "");
        auto* directions = makeButton(frame, "?Directions", "&Directions from Company to Address", "", "");
        auto* cancel = makeButton(frame, "?Cancel", "&Cancel", "", "");
        auto* buttons = new QVBoxLayout;
        buttons->addWidget(map);
        buttons->addWidget(directions);
        buttons->addWidget(cancel);

        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(group);
        layout->addLayout(buttons);
    }

    // Reads the host setting at each press, so a corrected CNSetup.ini can take effect without
    // reopening the window. A refused service leaves the window open after the message; otherwise
    // it closes once the address has been handed over.
    fw::Level show(MapRequest request)
    {
        const std::string service = settings_.get(MapSection, MapHostKey, DefaultMapHost);
        if (!isMapService(service)) {
            Message message;
            message.text = "The map service \"" + service +
                           "\" is not a web address.|Set \"Map Host\" in CNSetup.ini to an http or https address.";
            message.caption = "Map";
            message.icon = MessageIcon::Exclamation;
            session().context().messages().ask(message);
            return fw::Level::Benign;
        }
        // Stays blank for MapRequest::Address, where mapWebAddress does not use the company.
        MapPlace company;
        if (request == MapRequest::Directions) {
            (void)ReadSystemsRecord(session()); // the company as it stands now
            company = companyPlace(session());
        }
        ShellOpenFile(session(), environment(), mapWebAddress(service, request, entity_, company, mapType_));
        close(data::RequestCompleted);
        return fw::Level::Benign;
    }

    IniFile settings_;
    std::string mapType_ = "m";
    std::string kind_;
    MapPlace entity_;
    bool opened_ = false;
};

} // namespace

// The window is a local object, and the button handlers that hold its `this` are used while run is
// at work, so it must outlive that call.
void DisplayMap(data::Session& session, fw::WindowEnvironment& environment)
{
    DisplayMapWindow window(session, environment);
    window.run();
}

} // namespace corlane::cormisc
