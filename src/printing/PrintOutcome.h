#pragma once
// What every drawing of this folder hands back to the print dialog: whether the printer took the
// whole document, and its failure otherwise.
#include <QString>

namespace printing {

// Separate: every copy is a print job of its own (a system printer). OneDocument: the copies
// follow each other in one document, as a file needs them.
enum class CopyJobs { Separate, OneDocument };

struct PrintOutcome {
    bool ok = true;
    QString error;  // the printer's failure when not ok
};

}  // namespace printing
