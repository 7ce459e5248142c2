#pragma once
// UpdateSignatures: the form of one signature (an IMAGES row of type "Signature"): a picture
// file stored in the attachments store, or the signer's name typed in a chosen font, with a
// preview. BrowseSignatures lists the signatures; opened to select (GLOBALREQUEST 4) it leaves
// the chosen row in the IMAGES buffer. A delete removes the row first, then its stored picture.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

// `registry` reaches the payroll library's employee picker (BROWSEPREMP) for the signer's name.
void UpdateSignatures(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry);
void BrowseSignatures(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
