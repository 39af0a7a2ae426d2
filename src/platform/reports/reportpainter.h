// Draws laid-out pages. One painting routine serves the viewer, the printer
// and PDF files, so what the nurse sees on screen is what comes out of the
// printer.
#pragma once

#include "reportdocument.h"

class QPainter;
class QPagedPaintDevice;
class QPrinter;

namespace reports {

// Draws one page (0-based); the painter's coordinates must be twips from the
// page's top-left corner.
void paintPage(QPainter &painter, const ReportDocument &doc, int page);

// Pages from..to (0-based, inclusive; -1 for the last) onto a printer or a
// PDF writer whose page layout is already set. Throws ReportError when the
// device cannot be painted on.
void paintPages(QPagedPaintDevice &device, const ReportDocument &doc, int from = 0, int to = -1);

// Every page, or the range the printer was given in a print dialog, with the
// report's own page size and orientation unless a dialog changed them.
void printReport(const ReportDocument &doc, QPrinter &printer);
// Prepares a printer for the report's pages before a print dialog is shown.
void preparePrinter(const ReportDocument &doc, QPrinter &printer);

// Throws ReportError naming the report and the file when it cannot be written.
void writePdf(const ReportDocument &doc, const QString &path);

} // namespace reports
