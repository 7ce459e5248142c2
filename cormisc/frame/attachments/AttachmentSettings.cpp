#include "cormisc/frame/attachments/AttachmentSettings.h"

#include "cordata/Globals.h"

namespace corlane::cormisc {

std::filesystem::path attachmentSettingsFile(const data::Globals& globals)
{
    return std::filesystem::path(globals.INIPATH.str()) / "CNSetup.ini";
}

void loadAttachmentDefaults(data::Globals& globals)
{
    const IniFile settings(attachmentSettingsFile(globals));
    globals.MOD_DEFAULTTYPE = settings.get(AttachmentSection, "AttachmentType", "I");
    globals.MOD_DEFAULTCAPTION = settings.get(AttachmentSection, "AttachmentCaption", "F");
}

IniWriteResult saveAttachmentDefaults(const data::Globals& globals)
{
    IniFile settings(attachmentSettingsFile(globals));
    if (IniWriteResult written = settings.set(AttachmentSection, "AttachmentType", globals.MOD_DEFAULTTYPE.str());
        !written)
        return written;
    return settings.set(AttachmentSection, "AttachmentCaption", globals.MOD_DEFAULTCAPTION.str());
}

std::string defaultImageType(const data::Globals& globals)
{
    return IniFile(attachmentSettingsFile(globals)).get(AttachmentSection, "DefaultImageType", "I");
}

std::string defaultImageFolder(const data::Globals& globals)
{
    return IniFile(attachmentSettingsFile(globals)).get(AttachmentSection, "DefaultImageFolder");
}

IniWriteResult saveDefaultImageChoice(const data::Globals& globals, std::string_view type, std::string_view folder)
{
    IniFile settings(attachmentSettingsFile(globals));
    if (IniWriteResult written = settings.set(AttachmentSection, "DefaultImageType", type); !written)
        return written;
    return settings.set(AttachmentSection, "DefaultImageFolder", folder);
}

} // namespace corlane::cormisc
