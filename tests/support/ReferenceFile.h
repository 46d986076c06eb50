#pragma once
// Compares a test's output with a reference file kept in the folder "reference/" of the test's
// own source folder. A difference fails the test with the differing lines (reference "-",
// output "+", each with its line number). A missing reference, or any reference while
// HV_UPDATE_REFERENCES=1, is written from the output and the test fails once, so that a new or
// changed reference is looked at before it is committed.
#include <QString>

#include <source_location>

// The folder is the test program's source folder, which the build hands to every test program;
// it does not depend on the folder the test runs in.
void expectMatchesReferenceIn(const QString& testFolder, const QString& name, const QString& actual,
                              std::source_location caller = std::source_location::current());

#ifdef HV_TEST_SOURCE_DIR
inline void expectMatchesReference(const QString& name, const QString& actual,
                                   std::source_location caller = std::source_location::current())
{
    expectMatchesReferenceIn(QStringLiteral(HV_TEST_SOURCE_DIR), name, actual, caller);
}
#endif

// The lines in which two texts differ, as the comparison reports them; "" when equal. At most
// `maxLines` differing lines are listed.
QString referenceDiff(const QString& expected, const QString& actual, int maxLines = 20);
