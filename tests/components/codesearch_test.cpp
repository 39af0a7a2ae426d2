// The code search's doctors list and the key filters, as the requesting-
// doctor dialog and the code and name boxes use them.
#include "components/codesearch.h"
#include "components/codesearchlisting.h"
#include "components/componenterror.h"
#include "components/componentfactory.h"
#include "components/keypress.h"
#include "platform/forms/flexgrid.h"
#include "support/db/testdatabase.h"
#include "support/forms/controls.h"
#include "support/forms/scripteddialogs.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

TEST(KeyPress, AllUppersGivesTheCapitalAndIsNumberTheDigits)
{
    ComponentFactory factory;
    Norvik100::KeyPress keys(factory, QString());
    const struct
    {
        int typed, upper;
        bool digit;
    } cases[] = {
        {'a', 'A', false}, {'z', 'Z', false}, {'M', 'M', false}, {'0', '0', true}, {'9', '9', true},
        {'-', '-', false}, {' ', ' ', false}, {13, 13, false},   {8, 8, false},    {0xE9, 0xC9, false}, // é
        {0xFF, 0xFF, false}, // ÿ: its capital lies outside the code page
        {'/', '/', false},   {':', ':', false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        int code = c.typed;
        EXPECT_EQ(keys.AllUppers(code), c.upper);
        EXPECT_EQ(code, c.upper) << "written back";
        EXPECT_EQ(keys.IsNumber(c.typed), c.digit);
    }
}

struct Codes
{
    ScriptedDialogs dialogs;
    ComponentFactory factory;
    TestDatabase db;
    Dalmoret::clsCodeSearch codes{factory, QString()};

    Codes()
    {
        const char *const rows[][5] = {
            {"1005", "SANTOS", "MARIA", "LOPEZ", "A"}, {"1006", "SANTIAGO", "JOSE", "", "A"},
            {"D-12", "REYES", "ANA", "CRUZ", "A"},     {"2001", "SAMSON", "LUIS", "", "A"},
            {"1007", "CRUZ", "PEDRO", "", "I"},
        };
        for (const auto &r : rows)
            db.insert(QStringLiteral("BUILD_FILE.tbCoDoctor"),
                      {{"DoctorID", Value(r[0])}, {"LastName", Value(r[1])}, {"FirstName", Value(r[2])},
                       {"MiddleName", Value(r[3])}, {"Specialty", Value("SURGERY")}, {"Status", Value(r[4])}});
        codes.Initialize_Classes();
        codes.setConnection(db.db());
    }
};

QStringList listedCodes(Dalmoret::CodeSearchListing &list)
{
    QStringList out;
    for (int r = 1; r < list.grdList->rows(); ++r)
        out << list.grdList->textMatrix(r, 0);
    return out;
}

TEST(CodeSearch, ADoctorsCodeIsPickedAtOnceWithoutAList)
{
    Codes c;
    for (const char *typed : {"D-12", "d-12", " D-12 "}) {
        SCOPED_TRACE(typed);
        ASSERT_TRUE(c.codes.SearchListing(QString::fromLatin1(typed), Dalmoret::clsCodeSearch::kDoctors));
        EXPECT_EQ(c.codes.DoctorRecord().ResultCode, QStringLiteral("D-12")) << "the code as the file holds it";
        EXPECT_EQ(c.codes.DoctorRecord().Lastname, QStringLiteral("REYES"));
        EXPECT_EQ(c.codes.DoctorRecord().FirstName, QStringLiteral("ANA"));
    }
}

TEST(CodeSearch, OtherTextsListTheDoctorsWhoseCodeOrNameBeginsWithThem)
{
    const struct
    {
        const char *typed;
        QStringList listed; // by name; empty: no list, False
    } cases[] = {
        {"100", {"1006", "1005"}},
        {"SA", {"2001", "1006", "1005"}},
        {"san", {"1006", "1005"}},
        {"", {"D-12", "2001", "1006", "1005"}},
        {"1007", {}}, // not active
        {"0", {}},
        {"XYZ", {}},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.typed);
        Codes c;
        if (!k.listed.isEmpty())
            c.dialogs.expectModal<Dalmoret::CodeSearchListing>([&](Dalmoret::CodeSearchListing &list) {
                EXPECT_EQ(listedCodes(list), k.listed);
                list.cmdCancel->click();
            });
        EXPECT_FALSE(c.codes.SearchListing(QString::fromLatin1(k.typed), Dalmoret::clsCodeSearch::kDoctors));
        c.dialogs.verifyAllShown();
        EXPECT_TRUE(c.codes.DoctorRecord().ResultCode.isEmpty());
    }
}

TEST(CodeSearch, TheDoctorPickedFromTheListIsTheRecord)
{
    enum class Pick { DoubleClick, Enter, Ok };
    for (const Pick how : {Pick::DoubleClick, Pick::Enter, Pick::Ok}) {
        SCOPED_TRACE(int(how));
        Codes c;
        c.dialogs.expectModal<Dalmoret::CodeSearchListing>([how](Dalmoret::CodeSearchListing &list) {
            testui::showActive(list);
            EXPECT_EQ(list.grdList->textMatrix(2, 1), QStringLiteral("SANTOS, MARIA L."));
            if (how == Pick::DoubleClick) {
                testui::saveScreenshot(list, QStringLiteral("CodeSearchListing"));
                testui::doubleClickCell(*list.grdList, 2, 1);
                return;
            }
            list.grdList->setCurrentCell(2, 0);
            if (how == Pick::Enter)
                testui::press(*list.grdList, Qt::Key_Return);
            else
                testui::click(*list.cmdOK);
        });
        ASSERT_TRUE(c.codes.SearchListing(QStringLiteral("100"), Dalmoret::clsCodeSearch::kDoctors));
        EXPECT_EQ(c.codes.DoctorRecord().ResultCode, QStringLiteral("1005"));
        EXPECT_EQ(c.codes.DoctorRecord().Lastname, QStringLiteral("SANTOS"));
    }
}

TEST(CodeSearch, RefusesBeforeItIsReadyAndForAKindItDoesNotList)
{
    ScriptedDialogs dialogs;
    ComponentFactory factory;
    Dalmoret::clsCodeSearch idle(factory, QString());
    EXPECT_THROW(idle.SearchListing(QStringLiteral("1005"), Dalmoret::clsCodeSearch::kDoctors), ComponentError);
    Codes c;
    EXPECT_THROW(c.codes.SearchListing(QStringLiteral("1005"), 99), ComponentError);
}

} // namespace
