#pragma once
// CREATEREPLACEMENTCHECKPDF (the payroll library's, standing in here): a one-page PDF of a paid
// check or direct-deposit voucher, made from its general-ledger row and stored as that row's
// "GLTrans" attachment, for a check whose printed PDF was never kept.

#include <cstdint>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

inline constexpr const char* CreateReplacementCheckPdfName = "CREATEREPLACEMENTCHECKPDF";

// Answers the IMAGES row id of the stored PDF, 0 when the ledger row is missing or the PDF could
// not be written or stored (nothing is then left behind: no row, no file).
std::int32_t CREATEREPLACEMENTCHECKPDF(data::Session& session, std::int32_t ledgerRow, int option);

} // namespace corlane::cormisc
