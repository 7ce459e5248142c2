#include "framework/report/PdfDocumentInfo.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QString>

#include <algorithm>

namespace corlane::report {
namespace {

// How far from its end a PDF file's last trailer is looked for: the trailer dictionary, the
// "startxref" line and the end marker take a few lines.
constexpr qint64 TrailerSearchLength = 4096;

// A text string of the PDF format: UTF-16 with its byte order mark, written in hex, so no
// character of the text needs escaping.
QByteArray pdfText(const std::string& text) {
    QByteArray utf16("\xFE\xFF", 2);
    for (const QChar unit : QString::fromStdString(text)) {
        utf16.append(static_cast<char>(unit.unicode() >> 8));
        utf16.append(static_cast<char>(unit.unicode() & 0xFF));
    }
    return "<" + utf16.toHex().toUpper() + ">";
}

struct Trailer {
    qint64 previousXref = 0;
    qint64 size = 0;
    QByteArray root;
};

// Reads the last trailer of the file from its end: the offset of its cross-reference table, the
// number of objects and the document catalogue.
bool readTrailer(const QByteArray& pdf, Trailer& trailer) {
    const qsizetype startXref = pdf.lastIndexOf("startxref");
    const qsizetype trailerAt = pdf.lastIndexOf("trailer", startXref);
    if (startXref < 0 || trailerAt < 0) {
        return false;
    }
    const QString tail = QString::fromLatin1(pdf.mid(trailerAt));
    const auto offset = QRegularExpression(R"(startxref\s+(\d+))").match(tail);
    const auto size = QRegularExpression(R"(/Size\s+(\d+))").match(tail);
    const auto root = QRegularExpression(R"(/Root\s+(\d+\s+\d+\s+R))").match(tail);
    if (!offset.hasMatch() || !size.hasMatch() || !root.hasMatch()) {
        return false;
    }
    trailer.previousXref = offset.captured(1).toLongLong();
    trailer.size = size.captured(1).toLongLong();
    trailer.root = root.captured(1).toLatin1();
    return trailer.size > 0;
}

} // namespace

bool appendDocumentInfo(QIODevice& pdf, const PdfDocumentInfo& info) {
    const qint64 size = pdf.size();
    const qint64 tailStart = std::max<qint64>(0, size - TrailerSearchLength);
    if (!pdf.seek(tailStart)) {
        return false;
    }
    Trailer trailer;
    if (!readTrailer(pdf.read(size - tailStart), trailer)) {
        return false;
    }
    const QByteArray number = QByteArray::number(trailer.size);
    const QByteArray created = QDateTime::currentDateTimeUtc().toString("'D:'yyyyMMddHHmmss'Z'").toLatin1();

    QByteArray update = "\n";
    const qint64 objectOffset = size + update.size();
    update += number + " 0 obj\n<<\n";
    update += "/Title " + pdfText(info.title) + "\n";
    update += "/Author " + pdfText(info.author) + "\n";
    update += "/Subject " + pdfText(info.subject) + "\n";
    update += "/Keywords " + pdfText(info.keywords) + "\n";
    update += "/Creator " + pdfText(info.creator) + "\n";
    update += "/CreationDate (" + created + ")\n";
    update += ">>\nendobj\n";

    const qint64 xrefOffset = size + update.size();
    update += "xref\n" + number + " 1\n";
    update += QByteArray::number(objectOffset).rightJustified(10, '0') + " 00000 n \n";
    update += "trailer\n<<\n/Size " + QByteArray::number(trailer.size + 1) + "\n/Root " + trailer.root + "\n/Info " +
              number + " 0 R\n/Prev " + QByteArray::number(trailer.previousXref) + "\n>>\n";
    update += "startxref\n" + QByteArray::number(xrefOffset) + "\n%%EOF\n";
    return pdf.seek(size) && pdf.write(update) == update.size();
}

} // namespace corlane::report
