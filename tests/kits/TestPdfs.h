#pragma once
// Small PDFs built for the tests: each page carries a label (in its content as text and in a
// /TestLabel entry of the page), so a test can read back which pages a file holds and in what
// order.

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace corlane::kits::testing {

inline void writeLabelledPdf(const std::filesystem::path& file,
                             const std::vector<std::string>& labels)
{
    QPDF pdf;
    pdf.emptyPDF();
    QPDFPageDocumentHelper pages(pdf);
    const QPDFObjectHandle font = pdf.makeIndirectObject(
        QPDFObjectHandle::parse("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"));
    for (const std::string& label : labels) {
        QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
        QPDFObjectHandle fonts = QPDFObjectHandle::newDictionary();
        fonts.replaceKey("/F1", font);
        resources.replaceKey("/Font", fonts);
        QPDFObjectHandle page = pdf.makeIndirectObject(
            QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 612 792] >>"));
        page.replaceKey(
            "/Contents",
            QPDFObjectHandle::newStream(&pdf, "BT /F1 24 Tf 72 720 Td (" + label + ") Tj ET\n"));
        page.replaceKey("/Resources", resources);
        page.replaceKey("/TestLabel", QPDFObjectHandle::newString(label));
        pages.addPage(page, false);
    }
    QPDFWriter writer(pdf, file.c_str());
    writer.write();
}

// The labels of the file's pages, in page order.
inline std::vector<std::string> pageLabelsOf(const std::filesystem::path& file)
{
    QPDF pdf;
    pdf.processFile(file.c_str());
    std::vector<std::string> labels;
    for (QPDFObjectHandle page : pdf.getAllPages())
        labels.push_back(page.getKey("/TestLabel").getUTF8Value());
    return labels;
}

// The exit status of `qpdf --check` on the file: 0 when the file is sound.
inline int qpdfCheck(const std::filesystem::path& file)
{
    const std::string command = "qpdf --check '" + file.string() + "' > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace corlane::kits::testing
