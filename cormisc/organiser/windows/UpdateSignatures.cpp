/*
 * Edits one signature in the IMAGES buffer, where Byte2 selects the kind: 1 is a name drawn in a
 * font, and the form treats other values as a picture file. Choosing a kind, a lookup or Refresh
 * updates the row first and then redraws the preview, which reads the row and previewPath_. The
 * typeface entry is carried to and from the row by hand, so takeTypeface() has to run before
 * anything that reads the typeface. On saving, validate() checks the entries and, for a picture,
 * also puts the file into the store.
 */
#include "cormisc/organiser/windows/UpdateSignatures.h"

#include "cordata/Session.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/PREMP.h"
#include "cormisc/frame/attachments/ImageStore.h"
#include "cormisc/frame/windows/KeyNavigationClass.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/organiser/SignatureRules.h"
#include "cormisc/resources/windows/IconImages.h"
#include "framework/KeyCodes.h"
#include "framework/UpdateForm.h"
#include "framework/core/DialogPort.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QFont>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <filesystem>
#include <string>
#include <utility>

namespace corlane::cormisc {

namespace {

constexpr int PreviewWidth = 360;
constexpr int PreviewHeight = 120;
// The form's history key, Ctrl+H, and where it keeps the signature type saved last.
constexpr int SignatureHistoryKeyCode = fw::CtrlKeyCode + fw::letterKeyCode('H');
// The value under this name is the text of Byte2, "0" or "1".
constexpr const char* SignatureTypeHistoryName = "UpdateSignatures|IMG:BYTE2";

class UpdateSignaturesWindow : public fw::UpdateForm {
public:
    UpdateSignaturesWindow(data::Session& session, fw::WindowEnvironment& environment,
                           const fw::ProcedureRegistry& registry)
        : UpdateForm(session, environment, "UpdateSignatures", data::IMAGES::def()), registry_(registry)
    {
        buildControls();
        setTitles({"Record Will Be Added", "Changing a Signature", "Record Will Be Deleted", "View Record"});
        setIconImage(window(), "pr.ico");
        setKeepPlacement(fw::KeepPlacement::Always);
        // The order matters: the entries go into the row first, then the typeface, and only then
        // is the preview drawn from the row. Drawn earlier, it would show the values from before
        // the typing.
        onAccepted("?Refresh", [this] {
            acceptAll();
            takeTypeface();
            drawPreview();
        });
        onAccepted("?LookupName", [this] { lookupName(); });
        onAccepted("?LookupFile", [this] { lookupFile(); });
        onAccepted("?LookupFont", [this] { lookupFont(); });
        // A name typed by hand replaces the path being previewed, which until then may be a copy
        // taken from the store.
        onAccepted("IMG:Filename", [this] {
            previewPath_ = clip(this->session().rec<data::IMAGES>().Filename.str());
            drawPreview();
        });
        addHistoryField("IMG:Caption");
        addHistoryField("IMG:Filename");
        // F2 in an entry with a lookup button presses that button.
        onAlertKey(fw::F2KeyCode, [this] { pressLookupOfFocusedEntry(); });
    }

protected:
    // A new row is primed before the base form starts, so that the base works on the primed
    // values. A level other than Benign ends the start at once, before the controls are filled
    // from the row.
    fw::Level init() override
    {
        session().globals().PDFFILENAME = "";
        data::IMAGES::Record& row = session().rec<data::IMAGES>();
        if (session().thread().GLOBALREQUEST == data::InsertRecord)
            PrimeNewSignature(row);
        if (const fw::Level level = UpdateForm::init(); level != fw::Level::Benign)
            return level;
        typeface_->setText(QString::fromStdString(SignatureTypeface(row)));
        // Only an existing picture signature has something to fetch. For a new one previewPath_
        // stays empty until a file is typed or chosen.
        if (request() != data::InsertRecord && row.Byte2 == 0)
            previewPath_ = storedPicture();
        // Checking a button in code doesn't emit idClicked, so the rows and the preview are
        // brought in line by the showType() call below.
        types_->button(row.Byte2 == 1 ? 1 : 0)->setChecked(true);
        if (request() == data::ViewRecord)
            for (const char* control : {"?LookupName", "?LookupFile", "?LookupFont", "?Refresh"})
                this->control(control)->setEnabled(false);
        showType();
        return fw::Level::Benign;
    }

    // The first failed check shows its message and stops the save, in the order name, file, font.
    // The file is stored last, so nothing is stored for an entry that is refused. With Byte2 at 1
    // and a font given, the method returns true before it reaches the store.
    bool validate() override
    {
        data::IMAGES::Record& row = session().rec<data::IMAGES>();
        takeTypeface();
        if (clip(row.Caption.str()).empty())
            return refuse("Missing Name", "Please provide a Signer Name.");
        if (row.Byte2 == 0 && clip(row.Filename.str()).empty())
            return refuse("Missing Filename", "Please provide a Signature Image Filename.");
        if (row.Byte2 == 1 && clip(typeface_->text().toStdString()).empty())
            return refuse("No Font Selected", "Please select a font.");
        if (row.Byte2 == 1)
            return true;
        // A picture carries no typeface, so that the store reads no range of rows from it.
        ClearSignatureTypeface(row);
        // The row passes only if storing answers 0; another code refuses the save.
        return storeImageFile(session()) == 0;
    }

    // The signature type saved last is kept beside the entries' history, for the history key.
    fw::Level takeCompleted() override
    {
        // The request is read before the base call and closing() after it. The type is therefore
        // remembered only for an insert or change that really ended the form, not for one that
        // validate() turned back.
        const bool saving = request() == data::InsertRecord || request() == data::ChangeRecord;
        const fw::Level level = UpdateForm::takeCompleted();
        if (saving && closing())
            session().fieldHistory()[SignatureTypeHistoryName] = std::to_string(session().rec<data::IMAGES>().Byte2);
        return level;
    }

    // The history key on the signature type brings back the type saved last; in an entry it is
    // the form's own history.
    fw::Level takeAlertKey(int keyCode) override
    {
        // The radio buttons are not among the history fields registered with the base, so the key
        // is caught here while one of them has the focus. Other keys, and this key elsewhere, go
        // on to the base.
        if (keyCode == SignatureHistoryKeyCode && typeHasFocus()) {
            recallSignatureType();
            return fw::Level::Benign;
        }
        return UpdateForm::takeAlertKey(keyCode);
    }

    void startHelpers() override { keys_.setAlerts(false); }
    void stopHelpers() override { keys_.kill(); }

private:
    // The application's focus can be absent or in another window. The form's own last focused
    // widget is used then, and the result can still be null, for which callers must be prepared.
    QWidget* focusedControl()
    {
        QWidget* focused = QApplication::focusWidget();
        if (focused == nullptr || focused->window() != &window())
            focused = window().focusWidget();
        return focused;
    }

    void pressLookupOfFocusedEntry()
    {
        if (request() == data::ViewRecord)
            return;
        QWidget* focused = focusedControl();
        // Each entry is paired with its button. The lookup runs through press(), so it takes the
        // same route as the button's own handler, and a focus outside these entries does nothing.
        const std::pair<const char*, const char*> lookups[] = {
            {"IMG:Caption", "?LookupName"}, {"IMG:Filename", "?LookupFile"}, {"?Typeface", "?LookupFont"}};
        for (const auto& [entry, lookup] : lookups)
            if (focused != nullptr && focused == control(entry)) {
                press(lookup);
                return;
            }
    }

    // A null focus matches no button, so it needs no test of its own.
    bool typeHasFocus()
    {
        QWidget* focused = focusedControl();
        for (QAbstractButton* radio : types_->buttons())
            if (focused == radio)
                return true;
        return false;
    }

    // Without a saved type, or when viewing, the row stays as it is. A saved text other than "1"
    // gives the picture type. The row is set before showType(), which reads Byte2 from it.
    void recallSignatureType()
    {
        if (request() == data::ViewRecord)
            return;
        const auto saved = session().fieldHistory().find(SignatureTypeHistoryName);
        if (saved == session().fieldHistory().end())
            return;
        const int type = saved->second == "1" ? 1 : 0;
        session().rec<data::IMAGES>().Byte2 = static_cast<std::uint8_t>(type);
        types_->button(type)->setChecked(true);
        showType();
    }

    void buildControls()
    {
        QDialog& frame = window();
        auto* form = new QFormLayout;
        // Builds an entry with its "..." button and returns both: the entry for callers that keep
        // it, and the row so that showType() can hide it as a whole. The button's action is bound
        // to the lookup equate in the constructor.
        auto withLookup = [&](const char* equate, const char* lookup, int width) {
            auto* line = new QLineEdit(&frame);
            setEquate(*line, equate);
            line->setMaxLength(width);
            auto* row = new QHBoxLayout;
            row->addWidget(line, 1);
            row->addWidget(makeButton(frame, lookup, "...", "", ""));
            return std::pair{line, row};
        };
        auto [caption, captionRow] = withLookup("IMG:Caption", "?LookupName", 50);
        (void)caption;
        form->addRow(QStringLiteral("Signer Name"), captionRow);
        types_ = new QButtonGroup(&frame);
        auto* typeRow = new QHBoxLayout;
        // The button's id in the group is the Byte2 value itself, while the equate counts from
        // one: Byte2 0 is Radio1 and Byte2 1 is Radio2. The code relies on the ids when it calls
        // types_->button().
        for (const auto& [value, text] : {std::pair{0, "Image File"}, std::pair{1, "Signature Font"}}) {
            auto* radio = new QRadioButton(QString::fromUtf8(text), &frame);
            setEquate(*radio, "?IMG:Byte2:Radio" + std::to_string(value + 1));
            types_->addButton(radio, value);
            typeRow->addWidget(radio);
        }
        // This signal comes from clicks only. Code that checks a button itself must set Byte2 and
        // call showType() too.
        QObject::connect(types_, &QButtonGroup::idClicked, &frame, [this](int type) {
            session().rec<data::IMAGES>().Byte2 = static_cast<std::uint8_t>(type);
            showType();
        });
        form->addRow(QStringLiteral("Signature Type"), typeRow);
        auto [file, fileRow] = withLookup("IMG:Filename", "?LookupFile", 250);
        (void)file;
        filePrompt_ = new QLabel(QStringLiteral("Signature Image File"), &frame);
        form->addRow(filePrompt_, fileRow);
        fileRow_ = fileRow;
        auto [typeface, fontRow] = withLookup("?Typeface", "?LookupFont", 40);
        typeface_ = typeface;
        fontPrompt_ = new QLabel(QStringLiteral("Signature Font"), &frame);
        form->addRow(fontPrompt_, fontRow);
        fontRow_ = fontRow;
        preview_ = new QFrame(&frame);
        setEquate(*preview_, "?SignaturePreview");
        preview_->setFrameShape(QFrame::Box);
        preview_->setFixedSize(PreviewWidth, PreviewHeight);
        // The picture and the sample share the frame without a layout, so their places are set by
        // hand and drawPreview() shows one at a time. The sample fills 358 by 118 pixels, one
        // pixel inside the frame on each side.
        picture_ = new QLabel(preview_);
        setEquate(*picture_, "?SignatureImage");
        sample_ = new QLabel(preview_);
        setEquate(*sample_, "?SampleText");
        sample_->setGeometry(1, 1, PreviewWidth - 2, PreviewHeight - 2);
        sample_->setAlignment(Qt::AlignCenter);
        form->addRow(QStringLiteral("Signature Preview"), preview_);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(makeButton(frame, "?Refresh", "&Refresh", "", ""));
        buttons->addStretch(1);
        QPushButton* ok = makeButton(frame, "?OK", "&OK", "", "");
        ok->setDefault(true);
        buttons->addWidget(ok);
        buttons->addWidget(makeButton(frame, "?Cancel", "&Cancel", "", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(form, 1);
        layout->addLayout(buttons);
        frame.resize(520, 320);
        keys_.addException("?OK");
    }

    // The picture of a stored signature: its file where it still is, else a copy from the store.
    std::string storedPicture()
    {
        // With the error code argument, a path that can't be examined counts as not existing
        // instead of throwing.
        const std::string file = clip(session().rec<data::IMAGES>().Filename.str());
        std::error_code error;
        if (!file.empty() && std::filesystem::exists(file, error))
            return file;
        // The extraction hands its result back through this global, so it is emptied first and no
        // earlier path can be taken for the new one. A failed extraction gives an empty path.
        session().globals().PDFFILENAME = "";
        if (extractImageFile(session()) != 0)
            return {};
        return clip(session().globals().PDFFILENAME.str());
    }

    // A layout has no visibility of its own in Qt, so each widget in it is switched, and the
    // prompt separately. Items that hold no widget, such as a stretch, give null and are passed
    // over.
    void setRowVisible(QHBoxLayout* row, QLabel* prompt, bool visible)
    {
        prompt->setVisible(visible);
        for (int i = 0; i < row->count(); ++i)
            if (QWidget* widget = row->itemAt(i)->widget(); widget != nullptr)
                widget->setVisible(visible);
    }

    // Exactly one of the two rows is visible afterwards. The redraw can bring up a message when
    // the type is a picture and previewPath_ names no usable file.
    void showType()
    {
        const bool typed = session().rec<data::IMAGES>().Byte2 == 1;
        setRowVisible(fontRow_, fontPrompt_, typed);
        setRowVisible(fileRow_, filePrompt_, !typed);
        drawPreview();
    }

    void takeTypeface() { SetSignatureTypeface(session().rec<data::IMAGES>(), typeface_->text().toStdString()); }

    // Reads the row, not the entries, for a typed signature, and previewPath_ for a picture. Both
    // labels are hidden before the file is tested, so a missing or refused file leaves the frame
    // empty behind the message.
    void drawPreview()
    {
        const data::IMAGES::Record& row = session().rec<data::IMAGES>();
        if (row.Byte2 == 1) {
            picture_->hide();
            const std::string typeface = SignatureTypeface(row);
            // Without a typeface the sample keeps its earlier text and font. A blank signer name
            // is replaced by a sample wording, so that the font can still be judged.
            if (!typeface.empty()) {
                const std::string name = clip(row.Caption.str());
                sample_->setText(QString::fromStdString(name.empty() ? "Sample Signature" : name));
                // Synchronize holds the font size here, and 0 means none was chosen: 0 draws at 18
                // points, 24 draws at 24.
                QFont font(QString::fromStdString(typeface), row.Synchronize == 0 ? 18 : row.Synchronize);
                sample_->setFont(font);
            }
            sample_->show();
            return;
        }
        sample_->hide();
        picture_->hide();
        std::error_code error;
        if (previewPath_.empty() || !std::filesystem::exists(previewPath_, error)) {
            tell("File Does Not Exist", "The referenced filename does not exist.");
            return;
        }
        if (!IsAcceptableSignatureImage(previewPath_)) {
            tell("Not an Acceptable Image File",
                 "Please provide a valid image filename. Acceptable image|files have an extension of .bmp, .jpg, or .gif.");
            return;
        }
        const QPixmap pixmap(QString::fromStdString(previewPath_));
        const SignatureBox area{1, 1, PreviewWidth - 2, PreviewHeight - 2};
        // The label takes the fitted box and scales its contents to it, so the box alone decides
        // the size shown. Its limit is the same 358 by 118 area that the sample uses.
        const SignatureBox box = FitSignature(pixmap.width(), pixmap.height(), area);
        picture_->setGeometry(box.left, box.top, box.width, box.height);
        picture_->setScaledContents(true);
        picture_->setPixmap(pixmap);
        picture_->show();
    }

    // The picker reads its request from the thread and leaves the chosen employee in the PREMP
    // buffer. Unless it reports completion the buffer is not used, and the name stays. A picture
    // doesn't show the name, so only the font type is redrawn.
    void lookupName()
    {
        session().thread().GLOBALREQUEST = data::SelectRecord;
        registry_.call("BROWSEPREMP", session(), environment());
        if (session().thread().GLOBALRESPONSE != data::RequestCompleted)
            return;
        session().rec<data::IMAGES>().Caption = session().rec<data::PREMP>().FullName.str();
        display();
        if (session().rec<data::IMAGES>().Byte2 == 1)
            drawPreview();
    }

    void lookupFile()
    {
        fw::FileDialogRequest dialog;
        dialog.title = "Select A Signature Image File";
        dialog.masks = "Image Files|*.bmp;*.gif;*.jpg|All Files|*.*";
        dialog.start = clip(session().rec<data::IMAGES>().Filename.str());
        // A cancelled dialog returns before the row is touched. Otherwise the row, the entry and
        // the preview path all take the chosen file, in that order.
        std::string file;
        if (!environment().dialogs().chooseFile(dialog, file))
            return;
        session().rec<data::IMAGES>().Filename = file;
        display();
        previewPath_ = file;
        drawPreview();
    }

    // The dialog starts from the present choice: size in Synchronize, style in Long1, colour in
    // Long2. The typeface goes through the entry first, because takeTypeface() reads it from
    // there.
    void lookupFont()
    {
        data::IMAGES::Record& row = session().rec<data::IMAGES>();
        fw::FontChoice font;
        font.typeface = clip(typeface_->text().toStdString());
        font.size = row.Synchronize;
        font.style = row.Long1;
        font.colour = row.Long2;
        if (!environment().dialogs().chooseFont("Choose Signature Font", font))
            return;
        typeface_->setText(QString::fromStdString(font.typeface));
        row.Synchronize = static_cast<std::uint8_t>(font.size);
        row.Long1 = font.style;
        row.Long2 = font.colour;
        takeTypeface();
        drawPreview();
    }

    // Returns false whatever happens, so that validate() can show a message and refuse in one
    // statement.
    bool refuse(const std::string& caption, const std::string& text)
    {
        tell(caption, text);
        return false;
    }

    void tell(const std::string& caption, const std::string& text)
    {
        Message message;
        message.caption = caption;
        message.text = text;
        message.icon = MessageIcon::Information;
        session().context().messages().ask(message);
    }

    const fw::ProcedureRegistry& registry_;
    // The file the preview shows. It can differ from the row's Filename when the original is gone
    // and a copy was extracted, so it is never written to the row.
    std::string previewPath_;
    QButtonGroup* types_ = nullptr;
    QLineEdit* typeface_ = nullptr;
    QLabel* filePrompt_ = nullptr;
    QLabel* fontPrompt_ = nullptr;
    QHBoxLayout* fileRow_ = nullptr;
    QHBoxLayout* fontRow_ = nullptr;
    QFrame* preview_ = nullptr;
    QLabel* picture_ = nullptr;
    QLabel* sample_ = nullptr;
    KeyNavigationClass keys_{*this};
};

} // namespace

void UpdateSignatures(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
{
    UpdateSignaturesWindow form(session, environment, registry);
    form.run();
}

} // namespace corlane::cormisc
