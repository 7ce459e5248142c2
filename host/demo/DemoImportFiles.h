#pragma once
// The demonstration's import files in the company's "Import" folder, which the import sources
// of the demonstration read, and automatic job numbers for the jobs they bring.

namespace corlane::data {
class Session;
}

namespace corlane::host {

// 0, or the error code of the file or the setup record that could not be written.
int fillDemoImportFiles(data::Session& session);

} // namespace corlane::host
