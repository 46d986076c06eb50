#pragma once
// Compares a recorded printout with its reference file in tests/preview/reference. A missing
// reference (or HV_UPDATE_REFERENCES=1) is written and the test fails once so that it is
// looked at before it is committed; a mismatch prints the first differing lines.
#include <QString>

void ExpectMatchesReference(const QString& name, const QString& actual);
