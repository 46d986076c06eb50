/*
 * Compares a test's recorded printout with a stored file under the preview test folder's reference
 * directory. When the file is absent, or HV_UPDATE_REFERENCES is 1, the text is written as the new
 * reference and the test fails once. Otherwise any difference fails the test and lists up to ten
 * differing lines.
 */
#include "ReferenceFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <gtest/gtest.h>

void ExpectMatchesReference(const QString& name, const QString& actual)
{
    const QString path = QStringLiteral(HV_PREVIEW_TEST_DIR "/reference/") + name;
    QFile file(path);
    // Only the value 1 forces a rewrite; an unset variable or any other value reads the existing
    // file.
    if (qEnvironmentVariableIntValue("HV_UPDATE_REFERENCES") == 1 || !file.exists()) {
        QDir().mkpath(QFileInfo(path).path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(actual.toUtf8());
        ADD_FAILURE() << "reference written, check it: " << path.toStdString();
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString expected = QString::fromUtf8(file.readAll());
    if (expected == actual)
        return;
    const QStringList want = expected.split(QLatin1Char('\n'));
    const QStringList got = actual.split(QLatin1Char('\n'));
    std::string diff;
    int shown = 0;
    // Lines are paired by index up to the longer list, and value() gives an empty string past the
    // end, so an extra or missing trailing line shows against an empty side.
    for (qsizetype i = 0; i < std::max(want.size(), got.size()) && shown < 10; ++i) {
        if (want.value(i) == got.value(i))
            continue;
        diff += "line " + std::to_string(i + 1) + "\n  - " + want.value(i).toStdString() + "\n  + " +
                got.value(i).toStdString() + "\n";
        ++shown;
    }
    ADD_FAILURE() << name.toStdString() << " differs from its reference:\n" << diff;
}
