/*
 * Shows the suite's name, the company and its data folder in a message of two buttons, and opens
 * the folder on the desktop when the first one is chosen.
 */
#include "host/AboutCorlane.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "framework/DesktopOpener.h"
#include "framework/core/WindowEnvironment.h"

#include <string>

namespace corlane::host {

void AboutCorlane(data::Session& session, fw::WindowEnvironment& environment)
{
    const data::Globals& globals = session.globals();
    const std::string name(globals.GNAME.clip());
    const std::string folder(globals.DATAPATH.clip());
    MessagePort& messages = session.context().messages();

    Message about;
    about.caption = "About " + name;
    about.text = name + "|Accounting for construction contractors||Company: " + std::string(globals.COMPANYNAME.clip()) +
                 "|Data folder: " + folder + "||Open the data folder?";
    about.icon = MessageIcon::Information;
    about.buttons = "&Yes|&No";
    // Buttons count from 1, so both Enter and Escape answer 2, No, and the folder opens only on an
    // explicit Yes.
    about.defaultButton = 2;
    about.escapeButton = 2;
    if (messages.ask(about) != 1)
        return;
    // A folder that does not open is told in a second message under the same caption, whose answer
    // is not used.
    if (!environment.desktop().open(folder)) {
        Message failed;
        failed.caption = about.caption;
        failed.text = "The data folder could not be opened:|" + folder;
        failed.icon = MessageIcon::Exclamation;
        messages.ask(failed);
    }
}

} // namespace corlane::host
