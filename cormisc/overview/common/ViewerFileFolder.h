#pragma once
// The private folder of one viewer window, where the documents it opens are copied out: made
// on first use under APPDATAFOLDER/Darnmoor/Viewer Files, readable by the user alone (0700),
// and removed with everything in it when the viewer goes. Another user of the machine cannot
// read a payroll check or an employee's papers a viewer opened, and nothing is left behind.

#include <filesystem>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class ViewerFileFolder {
public:
    ViewerFileFolder() = default;
    ~ViewerFileFolder();
    ViewerFileFolder(const ViewerFileFolder&) = delete;
    ViewerFileFolder& operator=(const ViewerFileFolder&) = delete;

    // The document of the IMAGES row in the session's buffer copied into the folder, as
    // EXTRACTIMAGEFILE does (PDFFILENAME names the copy, or the source file when the store has
    // none, or is blank); 0, the store's error code, or the system's when the folder cannot be
    // made (PDFFILENAME blank then).
    int extract(data::Session& session);
    // The folder, empty until the first extraction made it.
    const std::filesystem::path& folder() const { return folder_; }
    // The folder and what it holds leave the disk (also done when the viewer goes).
    void remove();

private:
    int make(data::Session& session);

    std::filesystem::path folder_;
};

} // namespace corlane::cormisc
