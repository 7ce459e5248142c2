/*
 * Runs the whole export from the window's ready step: it loads the stored settings into the
 * caller's module, writes the files on the window's own thread, and then either finishes or hands
 * the upload to a worker thread. The worker's answer comes back through the window's event loop,
 * so the window and the module are changed on one thread. succeeded_ turns true just before the
 * close that ends a good run, and the function at the end reads it once run() has returned.
 */
#include "cormisc/transfer/outsidefiles/windows/ExportBusyBusyCodeWindow.h"

#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/organiser/MailPassword.h"
#include "cormisc/transfer/outsidefiles/BusyBusyExport.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "framework/kits/BackgroundCall.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <QApplication>
#include <QDialog>
#include <QMetaObject>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc {

namespace {

class ExportBusyBusyCodeFrame : public CormiscWindow {
public:
    ExportBusyBusyCodeFrame(data::Session& session, fw::WindowEnvironment& environment, BusyBusyModule& module)
        : CormiscWindow(session, environment, "ExportBusyBusyCodeWindow"), module_(module),
          upload_([this](std::function<void()> call) {
              // The queued connection runs the call later in the window's own event loop, where
              // the upload's answer may show a message and close the window.
              QMetaObject::invokeMethod(&window(), std::move(call), Qt::QueuedConnection);
          })
    {
        window().setWindowTitle(QStringLiteral("Creating Files ..."));
        window().resize(280, 60);
        setOkControl("");
        setCancelControl("");
        setKeepPlacement(fw::KeepPlacement::Never);
    }

    bool worksByItself() const override { return true; }
    bool succeeded() const { return succeeded_; }

protected:
    void ready() override
    {
        // Whatever the caller had in its module is replaced here, so a caller must store its
        // choices before it opens this window.
        module_ = loadBusyBusyModule(session(), mailPasswordKeyFile());
        std::string failure;
        QApplication::setOverrideCursor(Qt::BusyCursor);
        const bool written = writeBusyBusyExport(session(), module_.settings.exportType, failure);
        // The cursor goes back before a failure is told, so that the message does not stand under
        // the busy cursor.
        QApplication::restoreOverrideCursor();
        if (!written) {
            tell("The BusyBusy files could not be written:|" + failure);
            close(data::RequestCancelled);
            return;
        }
        if (!module_.settings.upload) {
            finish();
            return;
        }
        startUpload();
    }

private:
    void startUpload()
    {
        // The login used stays in the module, so that a later save of the settings stores it.
        if (clip(module_.site.user).empty()) {
            module_.site.user = "anonymous";
            module_.site.password = module_.site.anonymousPassword;
        }
        // The worker gets copies of the folder, the names and the site, so it reads neither the
        // session nor module_ while the window's thread may use them.
        const std::filesystem::path folder = clip(session().globals().DATAPATH.str());
        const std::vector<std::string> names = busyBusyExportNames(module_.settings.exportType);
        const BusyBusyFtpSite site = module_.site;
        upload_.start<std::string>([folder, names, site] { return uploadBusyBusyFiles(folder, names, site); },
                                   [this](std::string failure) {
                                       dispatch([this, &failure] {
                                           uploaded(failure);
                                           return fw::Level::Benign;
                                       });
                                   });
    }

    void uploaded(const std::string& failure)
    {
        // An empty text is the sign that the upload went well.
        if (!failure.empty()) {
            tell("The BusyBusy files could not be sent to the FTP site " + clip(module_.site.server) + ":|" + failure);
            close(data::RequestCancelled);
            return;
        }
        finish();
    }

    void finish()
    {
        // Set here and nowhere else: both failure paths close with succeeded_ still false.
        succeeded_ = true;
        close(data::RequestCompleted);
    }

    void tell(const std::string& text)
    {
        Message message;
        message.text = text;
        message.caption = "BusyBusy Export";
        message.icon = MessageIcon::Exclamation;
        session().context().messages().ask(message);
    }

    BusyBusyModule& module_;
    bool succeeded_ = false;
    // Declared last, so it is destroyed first, while the other members still exist.
    kits::BackgroundCall upload_;
};

} // namespace

bool ExportBusyBusyCodeWindow(data::Session& session, fw::WindowEnvironment& environment, BusyBusyModule& module)
{
    ExportBusyBusyCodeFrame window(session, environment, module);
    window.run();
    return window.succeeded();
}

} // namespace corlane::cormisc
