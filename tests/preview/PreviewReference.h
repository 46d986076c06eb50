#pragma once
// The reference files of the preview's recorded printouts, beside these tests.
// One function, so that it can be pointed at the shared comparer of tests/support.
#include <QString>

namespace previewtest {

// Compares the recorded printout with reference/<name>; a missing reference
// (or HV_UPDATE_REFERENCES=1) is written and the test fails once, to be looked
// at before it is committed. A mismatch prints the lines that differ.
void expectMatchesReference(const QString& name, const QString& actual);

}  // namespace previewtest
