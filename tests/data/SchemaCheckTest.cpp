// The schema check: statements compared as SQLite reads them, and a new company's book against
// the objects a new company has.
#include "data/SchemaCheck.h"

#include "data/VornDBPro.h"
#include "support/CompanyTest.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

namespace {

TEST(SchemaCheckText, StatementsCompareAsSqliteReadsThem)
{
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"CREATE INDEX IX_A ON PS (PS_TMID) WHERE PS_TMID IS NOT NULL",
         "create  index \"ix_a\" on [PS](ps_tmid)\n  where PS_TMID is not null", true},
        {"CREATE VIEW V AS SELECT 1 -- a note\nFROM T", "CREATE VIEW V AS SELECT 1 /* another */ FROM T", true},
        {"SELECT 'It''s' FROM T", "SELECT 'It''s'   FROM t", true},
        // What a string literal holds is compared as it is.
        {"CREATE INDEX I ON IV (IV_GU) WHERE IV_JR = 'J'", "CREATE INDEX I ON IV (IV_GU) WHERE IV_JR = 'j'", false},
        {"CREATE INDEX I ON PS (PS_TMID)", "CREATE INDEX I ON PS (PS_TMID, PE_ID)", false},
        {"CREATE INDEX I ON PS (PS_TMID)", "CREATE UNIQUE INDEX I ON PS (PS_TMID)", false},
        // Names fold only their ASCII letters, as SQLite folds them: a dotless i is no I.
        {"CREATE VIEW \"Vı_a\" AS SELECT 1", "create view \"Vı_A\" as select 1", true},
        {"CREATE INDEX \"IX_PS_TMıD\" ON PS (PS_TMID)", "CREATE INDEX IX_PS_TMID ON PS (PS_TMID)", false},
        {"CREATE INDEX I ON PS (PE_ıD)", "CREATE INDEX I ON PS (PE_ID)", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a);
        EXPECT_EQ(SchemaCheck::normalized(QString::fromUtf8(c.a)) == SchemaCheck::normalized(QString::fromUtf8(c.b)),
                  c.same);
    }
}

class SchemaCheckTest : public CompanyTest {};

// A new company has exactly what the program makes; what is added to it or changed in it is named
// as the user reads it, and what can be made anew is.
TEST_F(SchemaCheckTest, ANewCompanyMatchesAndEveryChangeIsNamed)
{
    EXPECT_TRUE(SchemaCheck::differences(*session->gDBPro).none());
    const struct {
        const char* statement;  // one a line
        const char* foreign;
        const char* missing;
        const char* changed;
        const char* undo;  // what the program does not make anew is taken away by the test
    } cases[] = {
        {"CREATE TRIGGER ZZ AFTER INSERT ON PE BEGIN DELETE FROM AC; END", "트리거 ZZ", "", "", "DROP TRIGGER ZZ"},
        {"CREATE INDEX ZZ_I ON CT (CT_NAME)", "색인 ZZ_I", "", "", "DROP INDEX ZZ_I"},
        {"ALTER TABLE CT ADD COLUMN ZZ_C TEXT CHECK (ZZ_C <> '')", "테이블 CT의 열 ZZ_C", "", "",
         "ALTER TABLE CT DROP COLUMN ZZ_C"},
        {"DROP VIEW TMS13", "", "뷰 TMS13", "", ""},
        {"DROP VIEW TMS13\nCREATE VIEW TMS13 AS SELECT 1 AS TMS_CTCODE, 0 AS TOT", "", "", "뷰 TMS13", ""},
        {"DROP TRIGGER TR_PE_INS\nCREATE TRIGGER TR_PE_INS AFTER INSERT ON PE BEGIN SELECT 1; END", "", "",
         "트리거 TR_PE_INS", ""},
        {"DROP INDEX IX_PS_TMID\nCREATE INDEX IX_PS_TMID ON PS (PS_TMID)", "", "", "색인 IX_PS_TMID", ""},
        {"DROP INDEX IX_PS_TMID", "", "색인 IX_PS_TMID", "", ""},
        // A name that a Unicode case mapping, but not SQLite, takes for one of the program's.
        {"CREATE INDEX \"IX_PS_TMıD\" ON PS (PE_ID)", "색인 IX_PS_TMıD", "", "", "DROP INDEX \"IX_PS_TMıD\""},
        // SQLite's own statistics tables are no object of the program's or of anyone else's.
        {"ANALYZE", "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        for (const QString& statement : QString::fromUtf8(c.statement).split(QLatin1Char('\n')))
            ASSERT_TRUE(company.exec(statement)) << company.lastError().toStdString();
        const SchemaCheck::Differences d = SchemaCheck::differences(*session->gDBPro);
        EXPECT_EQ(d.foreign.join(','), QString::fromUtf8(c.foreign));
        EXPECT_EQ(d.missing.join(','), QString::fromUtf8(c.missing));
        EXPECT_EQ(d.changed.join(','), QString::fromUtf8(c.changed));
        StatementList remake;
        ASSERT_TRUE(SchemaCheck::remakeStatements(*session->gDBPro, remake));
        session->gDBPro->PUT_DATA(remake);
        ASSERT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();
        EXPECT_EQ(SchemaCheck::differences(*session->gDBPro).none(), !*c.undo);
        if (*c.undo) {
            ASSERT_TRUE(company.exec(QString::fromUtf8(c.undo)));
        }
        EXPECT_TRUE(SchemaCheck::differences(*session->gDBPro).none());
    }
}

}  // namespace
