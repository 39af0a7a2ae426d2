// The drug lookup by code, by code at a location and by generic code, the
// three pick lists the entry windows open for typed letters, and the
// dosage list of the code search.
#include "components/codesearch.h"
#include "components/codesearchlisting.h"
#include "components/componenterror.h"
#include "components/componentfactory.h"
#include "components/druglisting.h"
#include "components/druglookup.h"
#include "components/listdrugs.h"
#include "components/listgeneric.h"
#include "platform/data/databaseerror.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textbox.h"
#include "support/db/testdatabase.h"
#include "support/forms/controls.h"
#include "support/forms/scripteddialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A few medicines of two generics, one inactive; a medicine whose name
// holds "%" and one with "_"; supplies stocked at central supply ("21"),
// one inactive, and a medicine central supply stocks too.
struct Formulary
{
    ScriptedDialogs dialogs;
    ComponentFactory factory;
    TestDatabase db;

    Formulary()
    {
        auto classification = [&](const char *code, const char *name) {
            db.insert(QStringLiteral("INVENTORY.tbInvClassification"),
                      {{"ClassificationID", Value(code)}, {"ClassificationName", Value(name)}});
        };
        classification("C05", "ANALGESIC/ANTIPYRETIC");
        classification("C30", "IV FLUID");
        auto generic = [&](const char *code, const char *name, const char *classificationId) {
            db.insert(QStringLiteral("INVENTORY.tbInvGeneric"),
                      {{"GenericID", Value(code)}, {"GenericName", Value(name)}, {"ClassificationID", Value(classificationId)}});
        };
        generic("5001", "PARACETAMOL", "C05");
        generic("5116", "DEXTROSE 5% IN WATER", "C30");
        item("10011", "PARACETAMOL 500MG TAB", "M", "5001", 4.5, 4.05);
        item("10012", "PARACETAMOL 300MG/2ML AMP", "M", "5001", 38, 34.2);
        item("10013", "PARACETAMOL 125MG SUPP", "M", "5001", 25, 22.5, "I");
        item("11161", "D5%W 1L", "M", "5116", 92, 82.8);
        item("11162", "D5_W 500ML", "M", "5116", 72, 64.8);
        item("20001", "IV CANNULA G18", "S", nullptr, 85, 76.5);
        item("20002", "IV CANNULA G22", "S", nullptr, 85, 76.5);
        item("20063", "MERCURY THERMOMETER", "S", nullptr, 60, 54, "I");
        for (const char *code : {"10011", "10012", "10013", "11161", "11162"})
            stock("20", code, 100);
        for (const char *code : {"20001", "20002", "20063", "11161"})
            stock("21", code, 40);
    }

    void item(const char *code, const char *name, const char *type, const char *genericId, double in, double out,
              const char *status = "A")
    {
        db.insert(QStringLiteral("INVENTORY.tbInvMaster"),
                  {{"ItemID", Value(code)}, {"ItemName", Value(name)}, {"ItemType", Value(type)},
                   {"GenericID", genericId ? Value(genericId) : Value()}, {"Unit", Value(*type == 'M' ? "TAB" : "PC")},
                   {"UnitCost", Value(in / 1.3)}, {"SellingPriceIn", Value(in)}, {"SellingPriceOut", Value(out)},
                   {"Status", Value(status)}});
    }
    void stock(const char *location, const char *code, double onHand)
    {
        db.insert(QStringLiteral("INVENTORY.tbInvStock"),
                  {{"LocationID", Value(location)}, {"ItemID", Value(code)}, {"OnHand", Value(onHand)}});
    }
    QString connectionString() const { return const_cast<TestDatabase &>(db).db().connectionString(); }
};

// Expects the pick list, checks what it lists and picks a code (or
// nothing, for an empty one).
void answerListing(ScriptedDialogs &dialogs, const QString &title, const QStringList &listed, const QString &pick)
{
    dialogs.expectModal<DrugListing>([=](DrugListing &list) {
        EXPECT_EQ(list.windowTitle(), title);
        EXPECT_EQ(list.listedCodes(), listed);
        if (pick.isEmpty())
            list.cmdCancel->click();
        else
            EXPECT_TRUE(list.pick(pick));
    });
}

// ---- The drug lookup -------------------------------------------------------

TEST(DrugLookup, FindsAnItemByItsCodeAloneOrAtALocation)
{
    Formulary f;
    prjBastel::clsDrug lookup(f.factory, QString());
    ASSERT_TRUE(lookup.InitConnect(f.connectionString()));
    prjBastel::DrugFile &drug = lookup.Drug;
    const struct
    {
        const char *what;
        const char *code;
        const char *location; // nullptr: the pharmacy's search without one
        bool found;
        const char *drugCode;
        const char *name;
        bool inactive;
        double in, out;
        const char *generic;
        double onHand; // at the location searched
    } cases[] = {
        {"a medicine by its code", "10011", nullptr, true, "10011", "PARACETAMOL 500MG TAB", false, 4.5, 4.05, "PARACETAMOL", 0},
        {"blanks and case do not count", "  10012 ", nullptr, true, "10012", "PARACETAMOL 300MG/2ML AMP", false, 38, 34.2,
         "PARACETAMOL", 0},
        {"an inactive medicine is found and says so", "10013", nullptr, true, "10013", "PARACETAMOL 125MG SUPP", true, 25,
         22.5, "PARACETAMOL", 0},
        {"a supply is no medicine", "20001", nullptr, false, "", "", false, 0, 0, "", 0},
        {"a code of no item", "99999", nullptr, false, "", "", false, 0, 0, "", 0},
        {"a supply at central supply", "20002", "21", true, "20002", "IV CANNULA G22", false, 85, 76.5, "", 40},
        {"an inactive supply at central supply", "20063", "21", true, "20063", "MERCURY THERMOMETER", true, 60, 54, "", 40},
        {"a medicine central supply stocks too", "11161", "21", true, "11161", "D5%W 1L", false, 92, 82.8,
         "DEXTROSE 5% IN WATER", 40},
        {"a medicine central supply does not stock", "10011", "21", false, "", "", false, 0, 0, "", 0},
        {"the location's code is trimmed", "10011", " 20 ", true, "10011", "PARACETAMOL 500MG TAB", false, 4.5, 4.05,
         "PARACETAMOL", 100},
        {"a location that stocks nothing", "10011", "99", false, "", "", false, 0, 0, "", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case follows a found item, so a failed search must empty it.
        ASSERT_TRUE(drug.SearchDrug(QStringLiteral("11162")));
        const bool found = c.location ? drug.SearchDrug(QString::fromLatin1(c.code), QString::fromLatin1(c.location))
                                      : drug.SearchDrug(QString::fromLatin1(c.code));
        EXPECT_EQ(found, c.found);
        EXPECT_EQ(drug.DrugCode, QString::fromLatin1(c.drugCode));
        EXPECT_EQ(drug.DrugName, QString::fromLatin1(c.name));
        EXPECT_EQ(drug.Status, c.inactive);
        EXPECT_DOUBLE_EQ(drug.Invent.SellingPriceIn, c.in);
        EXPECT_DOUBLE_EQ(drug.Invent.SellingPriceOut, c.out);
        EXPECT_EQ(drug.Generic.GenericName, QString::fromLatin1(c.generic));
        EXPECT_DOUBLE_EQ(drug.Invent.OnHand, c.onHand);
    }
}

TEST(DrugLookup, FindsAGenericByItsCodeWithItsClassification)
{
    Formulary f;
    prjBastel::clsDrug lookup(f.factory, QString());
    ASSERT_TRUE(lookup.InitConnect(f.connectionString()));
    prjBastel::GenericFile &generic = lookup.Drug.Generic;

    EXPECT_TRUE(generic.Search(QStringLiteral(" 5116")));
    EXPECT_EQ(generic.GenericID, QStringLiteral("5116"));
    EXPECT_EQ(generic.GenericName, QStringLiteral("DEXTROSE 5% IN WATER"));
    EXPECT_EQ(generic.ClassificationName, QStringLiteral("IV FLUID"));

    // An item's code is no generic's, and a failed search leaves nothing behind.
    EXPECT_FALSE(generic.Search(QStringLiteral("10011")));
    EXPECT_EQ(generic.GenericName, QString());
    EXPECT_EQ(generic.ClassificationName, QString());
}

TEST(DrugLookup, RefusesToSearchBeforeItsConnectionAndReportsAnUnreadableMaster)
{
    Formulary f;
    prjBastel::clsDrug lookup(f.factory, QString());
    try {
        lookup.Drug.SearchDrug(QStringLiteral("10011"));
        FAIL() << "searched without a connection";
    } catch (const ComponentError &e) {
        EXPECT_EQ(e.description(),
                  QStringLiteral("prjBastel.clsDrug cannot serve Drug.SearchDrug: InitConnect has not been called."));
    }
    EXPECT_THROW(lookup.Drug.Generic.Search(QStringLiteral("5001")), ComponentError);

    ASSERT_TRUE(lookup.InitConnect(f.connectionString()));
    ASSERT_TRUE(lookup.Drug.SearchDrug(QStringLiteral("10011")));
    f.db.db().execute(QStringLiteral("DROP TABLE INVENTORY.tbInvMaster"));
    EXPECT_THROW(lookup.Drug.SearchDrug(QStringLiteral("10011")), DatabaseError);
    EXPECT_EQ(lookup.Drug.DrugCode, QString());
}

// ---- The pick lists --------------------------------------------------------

TEST(DrugPickLists, ListTheItemsThatBeginWithTheLettersTakenLiterally)
{
    Formulary f;
    prjTovimar::clsListDrugs brands(f.factory, QString());
    ASSERT_TRUE(brands.InitConnection(f.connectionString()));
    prjTovimar::clsListDrugs supplies(f.factory, QString());
    supplies.setDrugsORCSR(false);
    QLineEdit editor;

    const QString medicines = QStringLiteral("List of Medicines");
    const struct
    {
        const char *what;
        prjTovimar::clsListDrugs &list;
        const char *letters;
        const char *location;
        QString title;
        QStringList listed;
    } cases[] = {
        {"first letters of the name, by name", brands, "para", nullptr, medicines, {"10012", "10011"}},
        {"first letters of the code", brands, "1116", nullptr, medicines, {"11161", "11162"}},
        {"a percent sign is a percent sign", brands, "D5%", nullptr, medicines, {"11161"}},
        {"an underscore is an underscore", brands, "D5_", nullptr, medicines, {"11162"}},
        {"nothing typed lists every active medicine", brands, "", nullptr, medicines,
         {"11161", "11162", "10012", "10011"}},
        {"letters in the middle of a name do not match", brands, "500", nullptr, medicines, {}},
        {"the supplies", supplies, "iv", nullptr, QStringLiteral("List of Supplies"), {"20001", "20002"}},
        {"what central supply stocks", supplies, "", "21", QStringLiteral("List of Items"), {"11161", "20001", "20002"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString pick = c.listed.isEmpty() ? QString() : c.listed.last();
        answerListing(f.dialogs, c.title, c.listed, pick);
        editor.setText(QString::fromLatin1(c.letters));
        const QString answer = c.location ? c.list.ShowList(editor, false, QString::fromLatin1(c.location))
                                          : c.list.ShowList(editor, false);
        EXPECT_EQ(answer, pick);
        f.dialogs.verifyAllShown();
    }
}

TEST(DrugPickLists, TheLettersCanBeChangedInTheListAndNothingPickedAnswersEmpty)
{
    Formulary f;
    prjTovimar::clsListDrugs supplies(f.factory, QString());
    ASSERT_TRUE(supplies.InitConnection(f.connectionString()));
    supplies.setDrugsORCSR(false);

    f.dialogs.expectModal<DrugListing>([](DrugListing &list) {
        EXPECT_EQ(list.txtSearch->text(), QStringLiteral("IV"));
        EXPECT_EQ(list.listedCodes(), (QStringList{"20001", "20002"}));
        testui::type(*list.txtSearch, QStringLiteral(" CANNULA G2"));
        EXPECT_EQ(list.txtSearch->text(), QStringLiteral("IV CANNULA G2"));
        EXPECT_EQ(list.listedCodes(), (QStringList{"20002"}));
        // Enter in the box takes the row the list stands on.
        testui::press(*list.txtSearch, Qt::Key_Return);
    });
    EXPECT_EQ(supplies.ShowList(QStringLiteral("IV"), false, QStringLiteral("21")), QStringLiteral("20002"));

    f.dialogs.expectModal<DrugListing>([](DrugListing &list) {
        testui::press(*list.txtSearch, Qt::Key_Down);
        EXPECT_EQ(list.grdList->row(), 2);
        list.cmdCancel->click();
    });
    EXPECT_EQ(supplies.ShowList(QStringLiteral("IV"), false, QStringLiteral("21")), QString());

    // An inactive item is listed only when asked for.
    answerListing(f.dialogs, QStringLiteral("List of Items"), {"20063"}, QStringLiteral("20063"));
    EXPECT_EQ(supplies.ShowList(QStringLiteral("MER"), true, QStringLiteral("21")), QStringLiteral("20063"));
    f.dialogs.verifyAllShown();
}

TEST(DrugPickLists, TheGenericListShowsEachGenericWithItsItems)
{
    Formulary f;
    prjSelbrin::clsListGeneric generics(f.factory, QString());
    ASSERT_TRUE(generics.InitConnection(f.connectionString()));
    QLineEdit editor;

    const QString title = QStringLiteral("List of Medicines by Generic Name");
    const struct
    {
        const char *what;
        const char *letters;
        QStringList listed;
        const char *pick;
    } cases[] = {
        {"a generic's first letters, the generic picked", "PARA", {"5001", "10012", "10011"}, "5001"},
        {"an item picked under its generic", "PARA", {"5001", "10012", "10011"}, "10011"},
        {"an item's first letters bring its generic", "D5_", {"5116", "11161", "11162"}, "11162"},
        {"a generic's code", "5116", {"5116", "11161", "11162"}, "5116"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        f.dialogs.expectModal<DrugListing>([&](DrugListing &list) {
            EXPECT_EQ(list.windowTitle(), title);
            EXPECT_EQ(list.listedCodes(), c.listed);
            EXPECT_EQ(list.grdList->textMatrix(1, 2), c.listed.first() == u"5001" ? QStringLiteral("ANALGESIC/ANTIPYRETIC")
                                                                                   : QStringLiteral("IV FLUID"));
            EXPECT_TRUE(list.pick(QString::fromLatin1(c.pick)));
        });
        editor.setText(QString::fromLatin1(c.letters));
        EXPECT_EQ(generics.ShowList(editor, false), QString::fromLatin1(c.pick));
        f.dialogs.verifyAllShown();
    }
}

TEST(DrugPickLists, AListThatCannotBeReadReportsItsFailure)
{
    Formulary f;
    prjTovimar::clsListDrugs brands(f.factory, QString());
    QLineEdit editor;
    EXPECT_THROW(brands.ShowList(editor, false), ComponentError);

    ASSERT_TRUE(brands.InitConnection(f.connectionString()));
    f.db.db().execute(QStringLiteral("DROP TABLE INVENTORY.tbInvGeneric"));
    EXPECT_THROW(brands.ShowList(editor, false), DatabaseError);
    EXPECT_TRUE(f.dialogs.shown().isEmpty());
}

// ---- The dosage list -------------------------------------------------------

TEST(DosageCodes, ACodeOrWholeNamePicksAtOnceAndFirstLettersList)
{
    ScriptedDialogs dialogs;
    ComponentFactory factory;
    TestDatabase db;
    const struct
    {
        const char *code, *name;
        int frequency;
        const char *status;
    } rows[] = {
        {"TID", "THREE TIMES A DAY", 3, "A"},
        {"Q8H", "EVERY 8 HOURS", 3, "A"},
        {"Q6H", "EVERY 6 HOURS", 4, "A"},
        {"QH", "EVERY HOUR", 24, "I"},
    };
    for (const auto &r : rows)
        db.insert(QStringLiteral("BUILD_FILE.tbCoDosage"), {{"DosageID", Value(r.code)}, {"Dosage", Value(r.name)},
                                                            {"Frequency", Value(r.frequency)}, {"Status", Value(r.status)}});
    Dalmoret::clsCodeSearch codes(factory, QString());
    codes.Initialize_Classes();
    codes.setConnection(db.db());

    const struct
    {
        const char *what;
        const char *typed;
        QStringList listed; // empty: no list
        int pickRow;        // in the list; -1 cancels
        bool found;
        const char *code;
        int frequency;
    } cases[] = {
        {"a code", "tid", {}, 0, true, "TID", 3},
        {"a whole name", "EVERY 6 HOURS", {}, 0, true, "Q6H", 4},
        {"first letters of names", "EVERY", {"Q6H", "Q8H"}, 2, true, "Q8H", 3},
        {"the list left without a choice", "EVERY", {"Q6H", "Q8H"}, -1, false, "", 0},
        {"a code no longer in use", "QH", {}, 0, false, "", 0},
        {"nothing like it", "XYZ", {}, 0, false, "", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.listed.isEmpty())
            dialogs.expectModal<Dalmoret::CodeSearchListing>([&](Dalmoret::CodeSearchListing &list) {
                QStringList listed;
                for (int r = 1; r < list.grdList->rows(); ++r)
                    listed << list.grdList->textMatrix(r, 0);
                EXPECT_EQ(listed, c.listed);
                if (c.pickRow < 0) {
                    list.cmdCancel->click();
                    return;
                }
                list.grdList->setCurrentCell(c.pickRow, 0);
                list.cmdOK->click();
            });
        EXPECT_EQ(codes.SearchListing(QString::fromLatin1(c.typed), Dalmoret::clsCodeSearch::kDosages), c.found);
        EXPECT_EQ(codes.DosageRecord().ResultCode, QString::fromLatin1(c.code));
        EXPECT_EQ(codes.DosageRecord().Frequency, c.frequency);
        dialogs.verifyAllShown();
    }
}

} // namespace
