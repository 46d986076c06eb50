/*
 * Tests call the lookup text searches on one line edit and check what each writes back into the
 * box, its tag or its return value, and whether a picker window opens. The MessageService dialog
 * handler stands in for modal windows. A counting handler shows that no window opened, while
 * handlers built by driveWindow act on the picker of the given type as a user would. One hit fills
 * the box directly. Several hits or none open the picker, with the candidates listed or the typed
 * text passed in, depending on the search.
 */
#include "support/LookupBook.h"

#include "data/VornDBPro.h"
#include "lookup/ui/ProductPicker.h"
#include "lookup/ui/CustomerPicker.h"
#include "lookup/ui/BankAccountPicker.h"
#include "lookup/ui/StaffPicker.h"
#include "lookup/LookupQueries.h"
#include "lookup/ui/TextSearch.h"
#include "support/TestSession.h"

#include <QLineEdit>

namespace {

class TextSearches : public LookupBook {
protected:
    // Runs a search on the box holding the text.
    template <class Search>
    auto run(const QString& text, Search search)
    {
        // The search reads the text from the box and writes its result back into the same box.
        box.setText(text);
        return search(&box);
    }

    // The account search for the own company "1000".
    static QString accountsOf1000(QLineEdit* b) { return lookup::HELP_CTB_FIND(b, QStringLiteral("1000")); }

    // Rows of the grid as Tab-joined texts.
    static QStringList rowsOf(const hv::Grid& g)
    {
        QStringList out;
        // Row 0 is the header; every column of each later row is joined with tabs.
        for (int r = 1; r < g.rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < g.cols(); ++c)
                cells << g.text(r, c);
            out << cells.join(QLatin1Char('\t'));
        }
        return out;
    }

    // One box serves every call in a test, so its text and tag carry over: a search that ends
    // without a pick leaves the previous tag.
    QLineEdit box;
    int windows = 0;
};

}  // namespace

TEST_F(TextSearches, CustomerSearchFillsOneHitAtOnce)
{
    hv::MessageService::setDialogHandler([&](QWidget*) { ++windows; return 0; });
    const struct {
        const char* typed;
        const char* box;
    } cases[] = {
        {"가나", "C001 가나상사"},
        {"%", "C004 100%할인마트"},
        {"_", "C005 A_B상회"},
        {"O'B", "C006 O'Brien 무역"},
        {"/555", "C002 가람유통"},  // a phone number; status 3 is found too
        {"C009", "C009 C001무역"},  // a whole code
    };
    for (const auto& c : cases) {
        // "%", "_" and the quote each match literally, picking the one customer whose name
        // contains them; a leading "/" searches by phone number.
        EXPECT_TRUE(run(QString::fromUtf8(c.typed), lookup::HELP_CT_SEARCH)) << c.typed;
        EXPECT_EQ(box.text(), QString::fromUtf8(c.box)) << c.typed;
    }
    EXPECT_EQ(windows, 0);
}

TEST_F(TextSearches, CustomerSearchListsSeveralHitsAsCandidates)
{
    QStringList candidates;
    QString searchText = QStringLiteral("unset");
    // The handler lists the candidates, reads the picker's search box and picks data row 2.
    hv::MessageService::setDialogHandler(driveWindow<lookup::CustomerPicker>([&](lookup::CustomerPicker& h) {
        ++windows;
        candidates = rowsOf(h.grid());
        searchText = h.text1()->text();
        EXPECT_EQ(h.grid().row(), 1);
        h.pickRow(2);
    }));
    // "C001" is one customer's code and occurs in another's name.
    EXPECT_TRUE(run(QStringLiteral("C001"), lookup::HELP_CT_SEARCH));
    EXPECT_EQ(windows, 1);
    // Sorted because the candidates' order is not part of what is checked.
    candidates.sort();
    EXPECT_EQ(candidates, QStringList({QStringLiteral("C001\t가나상사\t김대표\t\t02-111-2222\t서울 강남구 역삼동 1"),
                                       QStringLiteral("C009\tC001무역\t\t\t\t")}));
    // Candidates are passed in without the typed text.
    EXPECT_TRUE(searchText.isEmpty());
    // Which candidate row 2 is depends on order, so only the code prefix and the lack of padding
    // are checked.
    EXPECT_TRUE(box.text().startsWith(QStringLiteral("C00")));
    EXPECT_EQ(box.text().size(), box.text().trimmed().size());
}

TEST_F(TextSearches, CustomerSearchWithoutHitsOpensTheLookUpWithTheText)
{
    QString searchText;
    hv::MessageService::setDialogHandler(driveWindow<lookup::CustomerPicker>([&](lookup::CustomerPicker& h) {
        searchText = h.text1()->text();
        EXPECT_EQ(h.dataRows(), 0);
        if (searchText == QStringLiteral("나라")) {
            h.search();
            h.pickRow(1);
        }
    }));
    // With no hit the picker gets the typed text and no rows. Closing it without a pick returns
    // false and leaves the box as it was.
    EXPECT_FALSE(run(QStringLiteral("없는'상호"), lookup::HELP_CT_SEARCH));  // closed without a pick
    EXPECT_EQ(searchText, QStringLiteral("없는'상호"));
    EXPECT_EQ(box.text(), QStringLiteral("없는'상호"));  // left as it was

    // HELP_CT_BY_NAME opens the look-up with the text for several hits too.
    EXPECT_TRUE(run(QStringLiteral("나라"), lookup::HELP_CT_BY_NAME));
    // The by-name search fills in the name only and keeps the code in the box's tag.
    EXPECT_EQ(box.text(), QStringLiteral("나라식품"));
    EXPECT_EQ(lookup::BoxTag(&box), QStringLiteral("C003"));
    searchText.clear();
    // "가" also opens the picker, but this handler searches only for "나라", so nothing is picked.
    EXPECT_FALSE(run(QStringLiteral("가"), lookup::HELP_CT_BY_NAME));
    EXPECT_EQ(searchText, QStringLiteral("가"));
    EXPECT_EQ(box.text(), QStringLiteral("가"));  // the text and the tag as they were
    EXPECT_EQ(lookup::BoxTag(&box), QStringLiteral("C003"));
}

TEST_F(TextSearches, ByNameAndStaffSearchesKeepTheCodeInTheTag)
{
    hv::MessageService::setDialogHandler([&](QWidget*) { ++windows; return 0; });
    // Only names are searched, so "C001" finds C009, whose name contains it, and not the customer
    // with that code.
    EXPECT_TRUE(run(QStringLiteral("C001"), lookup::HELP_CT_BY_NAME));  // the name "C001무역", not the code
    EXPECT_EQ(box.text(), QStringLiteral("C001무역"));
    EXPECT_EQ(lookup::BoxTag(&box), QStringLiteral("C009"));
    EXPECT_TRUE(run(QStringLiteral("S002"), lookup::HELP_ST_FIND));
    EXPECT_EQ(box.text(), QStringLiteral("김관리"));
    EXPECT_EQ(lookup::BoxTag(&box), QStringLiteral("S002"));
    // "_" matches literally, giving the one staff member whose entry contains it.
    EXPECT_TRUE(run(QStringLiteral("_"), lookup::HELP_ST_FIND));
    EXPECT_EQ(lookup::BoxTag(&box), QStringLiteral("S003"));
    EXPECT_EQ(windows, 0);

    QString searchText;
    hv::MessageService::setDialogHandler(driveWindow<lookup::StaffPicker>([&](lookup::StaffPicker& h) {
        searchText = h.text1()->text();
        EXPECT_EQ(h.dataRows(), 0);  // several hits are no candidates here
        h.search();
        h.pickRow(1);
    }));
    EXPECT_TRUE(run(QStringLiteral("김"), lookup::HELP_ST_FIND));
    EXPECT_EQ(searchText, QStringLiteral("김"));
    EXPECT_EQ(box.text(), QStringLiteral("김관리"));
    EXPECT_EQ(lookup::BoxTag(&box), QStringLiteral("S002"));
}

TEST_F(TextSearches, AccountSearchStaysWithTheCustomer)
{
    hv::MessageService::setDialogHandler([&](QWidget*) { ++windows; return 0; });
    // One hit returns the account number and puts the account code into the box.
    EXPECT_EQ(run(QStringLiteral("_1%"), accountsOf1000), QStringLiteral("555_1%"));
    EXPECT_EQ(box.text(), QStringLiteral("B03"));
    EXPECT_EQ(windows, 0);

    QString owner;
    QStringList candidates;
    QStringList ownSearch;
    hv::MessageService::setDialogHandler(driveWindow<lookup::BankAccountPicker>([&](lookup::BankAccountPicker& h) {
        owner = h.HCTCODE;
        candidates = rowsOf(h.grid());
        // Data row 2 is the card account, B02.
        h.pickRow(2);
    }));
    // Card accounts are candidates too.
    EXPECT_EQ(run(QStringLiteral("-"), accountsOf1000), QStringLiteral("9400-1111"));
    EXPECT_EQ(owner, QStringLiteral("1000"));
    EXPECT_EQ(candidates, QStringList({QStringLiteral("B01\t123-45-678\t국민은행\t"),
                                       QStringLiteral("B02\t9400-1111\t신한카드\t")}));
    EXPECT_EQ(box.text(), QStringLiteral("B02"));

    // No hit: the text goes into the window, whose own search leaves the cards out.
    hv::MessageService::setDialogHandler(driveWindow<lookup::BankAccountPicker>([&](lookup::BankAccountPicker& h) {
        EXPECT_EQ(h.text1()->text(), QStringLiteral("없음"));
        h.text1()->clear();
        h.search();
        ownSearch = rowsOf(h.grid());
    }));
    // The window's search with an empty text finds two accounts, while the hook picks nothing, so
    // the call returns an empty string.
    EXPECT_EQ(run(QStringLiteral("없음"), accountsOf1000), QString());
    EXPECT_EQ(ownSearch.size(), 2);
    EXPECT_EQ(box.text(), QStringLiteral("없음"));  // closed without a pick: left as it was
}

TEST_F(TextSearches, ProductSearchMarksTheTaxOfCandidates)
{
    hv::MessageService::setDialogHandler([&](QWidget*) { ++windows; return 0; });
    const struct {
        const char* typed;
        const char* box;
    } direct[] = {{"P003", "P003 배"}, {"8801", "P001 사과"}, {"PT-2", "P002 사과즙"}, {"%", "P004 50%세일상품"},
                  {"/A4", "P003 배"}};
    for (const auto& c : direct) {
        // Direct hits come from the code, a number prefix, the second code, a literal "%" and a
        // "/" spec search.
        EXPECT_TRUE(run(QString::fromUtf8(c.typed), lookup::HELP_PR_SEARCH)) << c.typed;
        EXPECT_EQ(box.text(), QString::fromUtf8(c.box)) << c.typed;
    }
    EXPECT_EQ(windows, 0);

    QStringList candidates;
    hv::MessageService::setDialogHandler(driveWindow<lookup::ProductPicker>([&](lookup::ProductPicker& h) {
        candidates = rowsOf(h.grid());
        // The picker's column 1 holds the code behind a tax mark; the row marked "-P001" is picked
        // wherever it lands.
        for (int r = 1; r <= h.dataRows(); ++r) {
            if (h.grid().text(r, 1) == QStringLiteral("-P001"))
                h.pickRow(r);
        }
    }));
    EXPECT_TRUE(run(QStringLiteral("사과"), lookup::HELP_PR_SEARCH));
    candidates.sort();
    EXPECT_EQ(candidates, QStringList({QStringLiteral("PT-1\t-P001\t사과\t10kg/box\tEA\t\t\t\t"),
                                       QStringLiteral("PT-2\t*P002\t사과즙\t1L\tEA\t\t\t\t")}));
    // The mark stays in the box; StripTaxMark removes it from the front.
    EXPECT_EQ(box.text(), QStringLiteral("-P001 사과"));
    EXPECT_EQ(lookup::StripTaxMark(box.text()), QStringLiteral("P001 사과"));
}

TEST_F(TextSearches, ProductSearchWithoutHitsUsesTheWindowsOwnSearch)
{
    QString searchText;
    hv::MessageService::setDialogHandler(driveWindow<lookup::ProductPicker>([&](lookup::ProductPicker& h) {
        searchText = h.text1()->text();
        h.text1()->setText(QStringLiteral("10kg"));
        h.search();                         // the window's own search does not read "/"
        EXPECT_EQ(h.dataRows(), 0);
        h.text1()->setText(QStringLiteral("/10kg"));
        h.search();
        h.pickRow(1);
    }));
    // The typed text, slash included, goes into the picker unchanged.
    EXPECT_TRUE(run(QStringLiteral("/없는규격"), lookup::HELP_PR_SEARCH));
    EXPECT_EQ(searchText, QStringLiteral("/없는규격"));
    EXPECT_EQ(box.text(), QStringLiteral("P001 사과"));  // a taxable product's blank mark is trimmed away

    const struct {
        const char* in;
        const char* out;
    } marks[] = {{"*P1", "P1"}, {"-P1", "P1"}, {"@P1", "P1"}, {"P1", "P1"}, {"", ""}, {"**", "*"}};
    // One leading "*", "-" or "@" is removed: "**" keeps one star, and an empty text stays empty.
    for (const auto& m : marks)
        EXPECT_EQ(lookup::StripTaxMark(QString::fromUtf8(m.in)), QString::fromUtf8(m.out)) << m.in;
}

TEST_F(TextSearches, AFailedReadIsShownAndTheBoxKeepsItsText)
{
    hv::MessageService::setDialogHandler([&](QWidget*) { ++windows; return 0; });
    // With the database closed, every search fails its read.
    session->gDBPro->DBClose();
    EXPECT_FALSE(run(QStringLiteral("가나"), lookup::HELP_CT_SEARCH));
    EXPECT_EQ(box.text(), QStringLiteral("가나"));
    EXPECT_FALSE(run(QStringLiteral("사과"), lookup::HELP_PR_SEARCH));
    EXPECT_FALSE(run(QStringLiteral("김"), lookup::HELP_ST_FIND));
    EXPECT_FALSE(run(QStringLiteral("가"), lookup::HELP_CT_BY_NAME));
    EXPECT_EQ(run(QStringLiteral("B0"), accountsOf1000), QString());
    EXPECT_EQ(box.text(), QStringLiteral("B0"));
    EXPECT_EQ(windows, 0);
    // Each of the five failed searches shows one message, all with the same failure title, and no
    // picker opens.
    ASSERT_EQ(hv::MessageService::shown().size(), 5u);
    for (const auto& m : hv::MessageService::shown())
        EXPECT_EQ(m.title, lookup::LookupQueries::kFailureTitle);
}
