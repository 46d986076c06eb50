/*
 * Compares output text with a stored reference file line by line. It writes the reference instead
 * when the file is missing or updates are requested, and reports any mismatch as a test failure at
 * the caller's location.
 */
#include "support/ReferenceFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

QString referenceDiff(const QString& expected, const QString& actual, int maxLines)
{
    if (expected == actual)
        return QString();
    const QStringList want = expected.split(QLatin1Char('\n'));
    const QStringList got = actual.split(QLatin1Char('\n'));
    QStringList out;
    int listed = 0;
    int differing = 0;
    // Lines are compared by index up to the longer text; a line present on only one side counts as
    // differing. Example: "a\nb" against "a\nc\nd" lists 2 - b, 2 + c and 3 + d.
    for (qsizetype i = 0; i < std::max(want.size(), got.size()); ++i) {
        const bool inWant = i < want.size();
        const bool inGot = i < got.size();
        if (inWant && inGot && want.at(i) == got.at(i))
            continue;
        ++differing;
        // Past the cap, differing lines are still counted for the closing tally but not listed.
        if (listed >= maxLines)
            continue;
        ++listed;
        const QString line = QString::number(i + 1);
        if (inWant)
            out << line + QStringLiteral(" - ") + want.at(i);
        if (inGot)
            out << line + QStringLiteral(" + ") + got.at(i);
    }
    if (differing > listed)
        out << QStringLiteral("... %1 more differing lines").arg(differing - listed);
    return out.join(QLatin1Char('\n'));
}

void expectMatchesReferenceIn(const QString& testFolder, const QString& name, const QString& actual,
                              std::source_location caller)
{
    const QString path = QDir(testFolder).filePath(QStringLiteral("reference/") + name);
    const auto fail = [&](const std::string& text) {
        // Reported at the test's own call site, not inside this helper.
        ADD_FAILURE_AT(caller.file_name(), static_cast<int>(caller.line())) << text;
    };
    QFile file(path);
    if (qEnvironmentVariableIntValue("HV_UPDATE_REFERENCES") == 1 || !file.exists()) {
        // The reference folder may not exist yet for a new test.
        QDir().mkpath(QFileInfo(path).path());
        if (!file.open(QIODevice::WriteOnly)) {
            fail("cannot write the reference " + path.toStdString());
            return;
        }
        file.write(actual.toUtf8());
        fail("reference written, check it: " + path.toStdString());
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        fail("cannot read the reference " + path.toStdString());
        return;
    }
    const QString diff = referenceDiff(QString::fromUtf8(file.readAll()), actual);
    if (!diff.isEmpty())
        fail(name.toStdString() + " differs from " + path.toStdString() + ":\n" + diff.toStdString());
}
