#pragma once
// A brand-new company database in a temporary folder, opened as gDBPro, with
// every table, view and seed row (a copy of the first one the test program made
// that day); settings go to a temporary file and every message box is recorded
// and answered with its default button.
#include "data/Sql.h"

#include <QString>
#include <QTemporaryDir>
#include <QVariantList>

#include "support/QStringPrint.h"

class TestCompany {
public:
    // Admin log-in "ADM" / password "admin" (level "0").
    TestCompany();
    ~TestCompany();
    TestCompany(const TestCompany&) = delete;
    TestCompany& operator=(const TestCompany&) = delete;

    bool ok() const { return ok_; }
    QString error() const { return error_; }
    QString folder() const { return dir_.path(); }
    QString file() const;

    // Runs one statement on gDBPro; false (with the reason in lastError()) when it fails.
    bool exec(const QString& sql, const QVariantList& params = {});
    // First column of the first row, "" when none.
    QString scalar(const QString& sql, const QVariantList& params = {});
    QString lastError() const { return lastError_; }

private:
    QTemporaryDir dir_;
    bool ok_ = false;
    QString error_;
    QString lastError_;
};

// A Qt application object for tests that need one (created once, never destroyed).
void EnsureTestApplication();
