// Recievable Update and its finder: which receivables a search lists and
// how they are marked, what a choice writes and what a close leaves, the
// header of the chosen patient, the entry grid closed until a patient is
// there and emptied when another is chosen, and a save of late charges
// clearing the patient's mark only with the lines it posted.
#include "chargedata.h"

#include "kestrova/charges/frmrecievable.h"
#include "kestrova/charges/frmsearchrecievable.h"
#include "kestrova/common/frmtransaction_uservalidation.h"
#include "kestrova/orders/keyscript.h"
#include "platform/forms/colors.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/label.h"
#include "platform/forms/textbox.h"
#include "support/forms/controls.h"
#include "support/forms/looks.h"

#include <QGroupBox>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

using Icon = Dialogs::Icon;
using forms::bgrColor;

enum class Box { LastName = 0, HospNum = 1, IDNum = 2 };

// ChargeData's patient, discharged yesterday from room 305 with the account
// still open, and the visit 260400B ended with it, both marked for late
// charges; beside them the unit's other stays as a search meets them:
//   260410 O'HARA, billed and marked again for late charges (and on cash
//          basis at the laboratory, which a billed row does not show)
//   260411 DE_LEON, discharged, open, on cash basis at the pharmacy
//   260412 DELEON, discharged, open
//   260413 REYES, still admitted; 260414 REYES, discharged and billed
//   260415B DELEON's visit still open; 260416B one of another unit
class ReceivableFixture : public ChargeData
{
public:
    explicit ReceivableFixture(ScriptedDialogs &d) : ChargeData(d)
    {
        TestDatabase &db = database();
        const QDateTime now = defaultNow();
        const struct
        {
            const char *hospNum, *last, *first;
        } patients[] = {{"H0102", "O'HARA", "LIAM"}, {"H0103", "DE_LEON", "ANA"}, {"H0104", "DELEON", "BEN"},
                        {"H0105", "REYES", "CARLO"}};
        for (const auto &p : patients)
            db.insert(QStringLiteral("PATIENT_DATA.tbMaster"), {{"HospNum", Value(p.hospNum)}, {"LastName", Value(p.last)},
                                                                {"FirstName", Value(p.first)}, {"Sex", Value("M")}});
        const struct
        {
            const char *idNum, *hospNum;
            bool discharged, billed, marked;
        } stays[] = {{"260410", "H0102", true, true, true},   {"260411", "H0103", true, false, false},
                     {"260412", "H0104", true, false, false}, {"260413", "H0105", false, false, false},
                     {"260414", "H0105", true, true, false}};
        for (const auto &s : stays)
            db.insert(QStringLiteral("PATIENT_DATA.tbPatient"),
                      {{"IDNum", Value(s.idNum)}, {"HospNum", Value(s.hospNum)}, {"AdmDate", Value(now.addDays(-9))},
                       {"DischDate", s.discharged ? Value(now.addDays(-4)) : Value()},
                       {"BillingDate", s.billed ? Value(now.addDays(-4)) : Value()}, {"RoomID", Value("305")},
                       {"LateCharges", Value(s.marked ? 1 : 0)}});
        db.db().execute(QStringLiteral("UPDATE PATIENT_DATA.tbPatient SET DischDate = ?, LateCharges = 1,"
                                       " Membership = 'PHILHEALTH MEMBER', AdmType = 'EMERGENCY' WHERE IDNum = '260400'"),
                        {Value(now.addDays(-1))});
        db.db().execute(QStringLiteral("UPDATE PATIENT_DATA.tbPatient SET OkeyLab = 1, OkeyXray = 1, OkeyUltra = 1,"
                                       " OkeyCS = 1, OkeyPH = 1, OkeyPT = 1, OkeyCT = 1, OkeyRTS = 1, OkeyAU = 1,"
                                       " OkeyNU = 1, OkeyHS = 1"));
        db.db().execute(QStringLiteral("UPDATE PATIENT_DATA.tbPatient SET OkeyPH = 0 WHERE IDNum = '260411'"));
        db.db().execute(QStringLiteral("UPDATE PATIENT_DATA.tbPatient SET OkeyLab = 0 WHERE IDNum = '260410'"));
        db.db().execute(QStringLiteral("UPDATE PATIENT_DATA.tbOutPatient SET DeptCode = 'ZTK', DischDate = ?, LateCharges = 1"
                                       " WHERE IDNum = '260400B'"),
                        {Value(now.addSecs(-1800))});
        db.insert(QStringLiteral("PATIENT_DATA.tbOutPatient"), {{"IDNum", Value("260415B")}, {"HospNum", Value("H0104")},
                                                                {"AdmDate", Value(now.addSecs(-600))}, {"DeptCode", Value("ZTK")}});
        db.insert(QStringLiteral("PATIENT_DATA.tbOutPatient"),
                  {{"IDNum", Value("260416B")}, {"HospNum", Value("H0104")}, {"AdmDate", Value(now.addDays(-3))},
                   {"DischDate", Value(now.addDays(-3))}, {"DeptCode", Value("ER")}, {"LateCharges", Value(1)}});
        db.insert(QStringLiteral("BUILD_FILE.tbCoDiet"), {{"DietID", Value("SD")}, {"Diet", Value("SOFT DIET")}});
        db.insert(QStringLiteral("PATIENT_DATA.tbPatient2"), {{"IDNum", Value("260400")}, {"DietID", Value("SD")}});
        ws().SelectedPatient = SelectedPatientRecord();
    }
    ~ReceivableFixture()
    {
        if (window)
            ws().forms().unloadAll();
    }

    frmRecievable *window = nullptr;

    frmRecievable &open()
    {
        window = &ws().forms().get<frmRecievable>(ws());
        window->resize(1200, 860);
        testui::showActive(*window);
        return *window;
    }

    // The finder as Search Patient shows it: one box searched, then the
    // script of the list (choose a row, close, ...).
    void expectFinder(bool inPatient, Box box, const QString &text, std::function<void(frmSearchRecievable &)> then)
    {
        dialogs.expectModal<frmSearchRecievable>([inPatient, box, text, then](frmSearchRecievable &w) {
            testui::showActive(w);
            search(w, inPatient, box, text);
            then(w);
        });
    }
    static void search(frmSearchRecievable &w, bool inPatient, Box box, const QString &text)
    {
        if (w.isInPatient() != inPatient)
            testui::click(*w.optPatientType[inPatient ? 0 : 1]);
        TextBox &field = *w.txtSearch[int(box)];
        field.setFocus();
        field.clear(); // the finder keeps what was typed last time
        testui::type(field, text);
        testui::click(*w.Command1);
    }
    // Search Patient, choosing the row of the admission number.
    void choose(const QString &idNum, bool inPatient = true)
    {
        expectFinder(inPatient, Box::IDNum, idNum, [](frmSearchRecievable &w) { testui::doubleClickCell(*w.mshflexList, 1, 1); });
        testui::click(*window->Command1[frmRecievable::kSearch]);
        dialogs.verifyAllShown();
        testui::showActive(*window); // the modal finder gone, the window active again
    }

    void typeLine(const QString &department, const QString &code)
    {
        window->txtEntry->setFocus();
        typeKeys(department + QStringLiteral("{Enter}") + code + QStringLiteral("{Enter}{Enter}"));
    }
    QString cell(int row, int column) const { return window->mshflexEntry->textMatrix(row, column); }

    void expectSignIn()
    {
        dialogs.expectModal<frmTransaction_UserValidation>([](frmTransaction_UserValidation &w) {
            testui::showActive(w);
            w.txtUserID->setFocus();
            testui::type(*w.txtUserID, QStringLiteral("2001"));
            testui::press(*w.txtUserID, Qt::Key_Return);
            testui::type(*w.txtAccessCode, QStringLiteral("demo"));
            testui::press(*w.txtAccessCode, Qt::Key_Return);
        });
    }
    void save() { testui::click(*window->Command1[frmRecievable::kSave]); }

    int lateCharges(const QString &idNum)
    {
        const QString table = idNum.endsWith(u'B') ? QStringLiteral("tbOutPatient") : QStringLiteral("tbPatient");
        return int(db().execute(QStringLiteral("SELECT LateCharges FROM PATIENT_DATA.%1 WHERE IDNum = ?").arg(table),
                                {Value(idNum)})
                       .field(u"LateCharges")
                       .toInteger());
    }
    int charges()
    {
        return int(database().scalar(QStringLiteral("SELECT COUNT(*) FROM BILLING.tbBillCharge")).toInteger());
    }
};

// The admission numbers a finder lists, row by row.
QStringList listed(frmSearchRecievable &w)
{
    QStringList out;
    for (int r = 1; r < w.mshflexList->rows(); ++r)
        if (!w.mshflexList->textMatrix(r, 2).isEmpty())
            out << w.mshflexList->textMatrix(r, 2);
    return out;
}

frmSearchRecievable &finderOf(ReceivableFixture &f)
{
    frmSearchRecievable &w = f.ws().forms().get<frmSearchRecievable>(f.ws());
    testui::showActive(w);
    return w;
}

} // namespace

// ---- the finder -------------------------------------------------------------------------

TEST(ReceivableFinder, ListsTheUnitsReceivablesByOneCriterionTakenAsTyped)
{
    const struct
    {
        const char *why;
        bool inPatient;
        Box box;
        const char *typed;
        QStringList ids;
    } cases[] = {
        {"open and marked stays, by name; admitted or billed unmarked ones left out", true, Box::HospNum, "H01",
         {"260412", "260411", "260410", "260400"}},
        {"a last name's begin", true, Box::LastName, "DE", {"260412", "260411"}},
        {"an underscore is a letter", true, Box::LastName, "DE_", {"260411"}},
        {"a quote is a letter", true, Box::LastName, "O'H", {"260410"}},
        {"a percent sign is a letter", true, Box::HospNum, "H%", {}},
        {"an admission number's begin", true, Box::IDNum, "2604", {"260412", "260411", "260410", "260400"}},
        {"an exact admission number", true, Box::IDNum, "260400", {"260400"}},
        {"still admitted, or billed without the mark", true, Box::LastName, "REYES", {}},
        {"out-patients: the unit's ended visits only", false, Box::HospNum, "H01", {"260400B"}},
        {"out-patients by name", false, Box::LastName, "VILL", {"260400B"}},
        {"an in-patient's number is no visit", false, Box::IDNum, "260410", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        ScriptedDialogs dialogs;
        ReceivableFixture f(dialogs);
        frmSearchRecievable &w = finderOf(f);
        ReceivableFixture::search(w, c.inPatient, c.box, QString::fromUtf8(c.typed));
        EXPECT_EQ(listed(w), c.ids);
        EXPECT_EQ(w.mshflexList->isEnabled(), !c.ids.isEmpty()) << "an empty result cannot be used";
        EXPECT_GE(w.mshflexList->rows(), 2) << "one blank row at least";
        const ValueList sent = f.callsOf(QStringLiteral("STATION..sp_Get_Recievable_ZTKPatient_New")).value(0);
        ASSERT_EQ(sent.size(), 4);
        EXPECT_EQ(sent[0].toString(), c.inPatient ? QStringLiteral("A") : QStringLiteral("O"));
        EXPECT_EQ(sent[1 + int(c.box)].toString(), QString::fromUtf8(c.typed));
        EXPECT_EQ(f.ws().SelectedPatient.PatientType, QString()) << "a search alone chooses nobody";
    }
}

TEST(ReceivableFinder, MarksBilledRowsBlueAndCashBasisRowsRedWithTheirNote)
{
    ScriptedDialogs dialogs;
    ReceivableFixture f(dialogs);
    frmSearchRecievable &w = finderOf(f);
    ReceivableFixture::search(w, true, Box::HospNum, QStringLiteral("H01"));
    ASSERT_EQ(listed(w), (QStringList{"260412", "260411", "260410", "260400"}));
    FlexGrid &g = *w.mshflexList;
    const QColor text = forms::systemColor(forms::SystemColor::WindowText);
    const struct
    {
        QColor fore;
        const char *cashFlag, *note;
    } rows[] = {{text, "0", nullptr},
                {bgrColor(0x000000FF), "1", "CASH BASIS: PHARMACY"},
                {bgrColor(0x00FF0000), "0", nullptr}, // billed: its cash basis is not shown
                {text, "0", nullptr}};
    for (int r = 1; r <= 4; ++r) {
        SCOPED_TRACE(r);
        const auto &row = rows[r - 1];
        for (int c = 1; c < g.cols(); ++c)
            EXPECT_EQ(g.cellForeColor(r, c), row.fore) << c;
        EXPECT_EQ(g.textMatrix(r, 7), QString::fromLatin1(row.cashFlag));
        testui::clickCell(g, r, 3);
        EXPECT_EQ(w.lblLegend[1]->isVisible(), row.note != nullptr);
        EXPECT_EQ(w.lblLegend[1]->text(), row.note ? QString::fromLatin1(row.note) : QString());
    }
    EXPECT_EQ(g.textMatrix(0, 1), QStringLiteral("Hospital #"));
    EXPECT_EQ(g.textMatrix(0, 3), QStringLiteral(" Patient Name                    "));
    EXPECT_EQ(g.textMatrix(3, 3), QStringLiteral("O'HARA, LIAM"));
    EXPECT_TRUE(testui::looksWhole(w));
    testui::saveScreenshot(w, QStringLiteral("frmSearchRecievable"));
}

TEST(ReceivableFinder, TheSearchBoxesTakeOneCriterion)
{
    ScriptedDialogs dialogs;
    ReceivableFixture f(dialogs);
    frmSearchRecievable &w = finderOf(f);
    EXPECT_FALSE(w.Command1->isEnabled());
    TextBox &last = *w.txtSearch[0], &hosp = *w.txtSearch[1];
    last.setFocus();
    testui::type(last, QStringLiteral("de1l"));
    EXPECT_EQ(last.text(), QStringLiteral("DEL")) << "no digits in a last name, letters in upper case";
    EXPECT_TRUE(w.Command1->isEnabled());
    hosp.setFocus();
    EXPECT_EQ(last.text(), QString()) << "entering one box empties the others";
    testui::type(hosp, QStringLiteral("h0"));
    EXPECT_EQ(hosp.text(), QStringLiteral("h0"));
    hosp.clear();
    EXPECT_FALSE(w.Command1->isEnabled());
}

TEST(ReceivableFinder, AChoiceWritesTheCurrentPatientAndHidesTheFinder)
{
    const struct
    {
        bool inPatient;
        const char *idNum;
        bool byEnter;
        const char *type, *roomClass, *roomId;
    } cases[] = {{true, "260400", false, "I", "C", "305"}, {false, "260400B", true, "O", "A", "OPD"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.idNum);
        ScriptedDialogs dialogs;
        ReceivableFixture f(dialogs);
        frmSearchRecievable &w = finderOf(f);
        ReceivableFixture::search(w, c.inPatient, Box::HospNum, QStringLiteral("H0101"));
        ASSERT_EQ(listed(w), QStringList{QString::fromLatin1(c.idNum)});
        if (c.byEnter) {
            w.mshflexList->setFocus();
            testui::press(*w.mshflexList, Qt::Key_Return);
        } else {
            testui::doubleClickCell(*w.mshflexList, 1, 3);
        }
        EXPECT_TRUE(w.wasChosen());
        EXPECT_FALSE(w.isVisible());
        const SelectedPatientRecord &s = f.ws().SelectedPatient;
        EXPECT_EQ(s.SelectedHospNum, QStringLiteral("H0101"));
        EXPECT_EQ(s.SelectedIDNum, QString::fromLatin1(c.idNum));
        EXPECT_EQ(s.PatientType, QString::fromLatin1(c.type));
        EXPECT_EQ(s.PatientRoomClass, QString::fromLatin1(c.roomClass));
        EXPECT_EQ(s.PatientRoomID, QString::fromLatin1(c.roomId));
        EXPECT_EQ(s.PatientFullName, QStringLiteral("VILLANUEVA ,ROSA "));
        EXPECT_EQ(s.PatientAccountNo, QStringLiteral("H0101")) << "no account: the hospital number";
        EXPECT_EQ(s.PatientPayer, QStringLiteral("PERSONAL"));
        EXPECT_EQ(s.SelectedListRow, 1);
        EXPECT_EQ(s.InfoListRow, 1);
    }
}

TEST(ReceivableFinder, CloseOrAStayNoLongerFoundLeavesTheCurrentPatient)
{
    ScriptedDialogs dialogs;
    ReceivableFixture f(dialogs);
    SelectedPatientRecord &s = f.ws().SelectedPatient;
    s.SelectedHospNum = QStringLiteral("H0104");
    s.SelectedIDNum = QStringLiteral("260412");
    s.PatientType = QStringLiteral("I");
    s.PatientPayer = QStringLiteral("ACME CORP.");
    const SelectedPatientRecord before = s;
    frmSearchRecievable &w = finderOf(f);
    ReceivableFixture::search(w, false, Box::HospNum, QStringLiteral("H0101"));

    // The visit went between the search and the choice.
    f.db().execute(QStringLiteral("DELETE FROM PATIENT_DATA.tbOutPatient WHERE IDNum = '260400B'"));
    dialogs.expectMessage(QStringLiteral("No Records Found!"), QString(), Icon::None);
    testui::doubleClickCell(*w.mshflexList, 1, 1);
    dialogs.verifyAllShown();
    EXPECT_TRUE(w.isVisible()) << "the finder stays open";
    EXPECT_FALSE(w.wasChosen());

    testui::click(*w.Command2);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.wasChosen());
    EXPECT_EQ(s.SelectedHospNum, before.SelectedHospNum);
    EXPECT_EQ(s.SelectedIDNum, before.SelectedIDNum);
    EXPECT_EQ(s.PatientType, before.PatientType);
    EXPECT_EQ(s.PatientPayer, before.PatientPayer);

    // Hidden, not unloaded: the option, the text and the list are there again.
    testui::showActive(w);
    EXPECT_FALSE(w.isInPatient());
    EXPECT_EQ(w.txtSearch[1]->text(), QStringLiteral("H0101"));
    EXPECT_EQ(listed(w), QStringList{QStringLiteral("260400B")});
}

// ---- the window -------------------------------------------------------------------------

TEST(ReceivableWindow, TakesNoLineBeforeAPatientIsLoaded)
{
    ScriptedDialogs dialogs;
    ReceivableFixture f(dialogs);
    frmRecievable &w = f.open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Recievable Update"));
    EXPECT_FALSE(w.fraCharges->isEnabled());
    EXPECT_FALSE(w.Command1[frmRecievable::kSave]->isEnabled());
    EXPECT_EQ(w.txtId->text(), QString());
    EXPECT_EQ(w.lblDepartment[0]->text(), QStringLiteral("ZTK - LUMERIC UNIT SERVICES"));
    EXPECT_EQ(w.lblDepartment[8]->text(), QStringLiteral("MD - DOCTOR'S FEE"));

    // Closing the finder without a choice loads nobody.
    f.expectFinder(true, Box::LastName, QStringLiteral("VILL"), [](frmSearchRecievable &s) { testui::click(*s.Command2); });
    testui::click(*w.Command1[frmRecievable::kSearch]);
    dialogs.verifyAllShown();
    EXPECT_FALSE(w.fraCharges->isEnabled());
    EXPECT_EQ(w.txtId->text(), QString());

    f.choose(QStringLiteral("260400"));
    EXPECT_TRUE(w.fraCharges->isEnabled());
    EXPECT_TRUE(w.Command1[frmRecievable::kSave]->isEnabled());
    testui::saveScreenshot(w, QStringLiteral("frmRecievable"));
    w.txtEntry->hide(); // the floating editor lies over its cell by design
    EXPECT_TRUE(testui::looksWhole(w));
}

TEST(ReceivableWindow, ShowsTheChosenPatientsHeader)
{
    ScriptedDialogs dialogs;
    ReceivableFixture f(dialogs);
    frmRecievable &w = f.open();
    f.choose(QStringLiteral("260400"));
    EXPECT_EQ(w.txtPatient->text(), QStringLiteral("VILLANUEVA ,ROSA "));
    EXPECT_EQ(w.txtId->text(), QStringLiteral("260400"));
    EXPECT_EQ(w.txtPno->text(), QStringLiteral("H0101"));
    EXPECT_EQ(w.txtRoom->text(), QStringLiteral("305"));
    EXPECT_EQ(w.txtDateDischarged->text(), QStringLiteral("03/13/2026 03:04:05 PM"));
    EXPECT_EQ(w.txtAdiet->text(), QStringLiteral("SOFT DIET"));
    EXPECT_EQ(f.ws().SelectedPatient.PatientRoomClass, QStringLiteral("C"));

    // An out-patient after an in-patient with a diet.
    f.choose(QStringLiteral("260400B"), false);
    EXPECT_EQ(w.txtId->text(), QStringLiteral("260400B"));
    EXPECT_EQ(w.txtRoom->text(), QStringLiteral("ER/OPD"));
    EXPECT_EQ(w.txtAdiet->text(), QString());
    EXPECT_EQ(w.txtDiagnosis->text(), QString());
    EXPECT_EQ(w.txtDoctor1->text(), w.txtDoctor2->text());
    EXPECT_EQ(w.txtDoctor3->text(), w.txtDoctor2->text());
    EXPECT_EQ(f.ws().ChartPatientExtras.PatientStation, QStringLiteral("ER/OP Department"));
    EXPECT_EQ(w.loadedPatientType(), QStringLiteral("O"));

    // A stay that can no longer be validated leaves the header blank.
    f.db().execute(QStringLiteral("DELETE FROM PATIENT_DATA.tbPatient WHERE IDNum = '260411'"));
    f.ws().SelectedPatient.SelectedHospNum = QStringLiteral("H0103");
    f.ws().SelectedPatient.SelectedIDNum = QStringLiteral("260411");
    f.ws().SelectedPatient.PatientType = QStringLiteral("I");
    EXPECT_FALSE(w.Get_ReceivablePatient());
    EXPECT_EQ(w.txtId->text(), QString());
    EXPECT_EQ(w.txtPatient->text(), QString());
    EXPECT_FALSE(w.Command1[frmRecievable::kSave]->isEnabled());
    EXPECT_FALSE(w.fraCharges->isEnabled());
}

TEST(ReceivableWindow, AnotherPatientTakesTheLinesAway)
{
    ScriptedDialogs dialogs;
    ReceivableFixture f(dialogs);
    frmRecievable &w = f.open();
    f.choose(QStringLiteral("260400"));
    f.typeLine(QStringLiteral("LB"), QStringLiteral("CBC"));
    ASSERT_EQ(f.cell(1, 2), QStringLiteral("CBC"));

    // The same patient again keeps them; so does a close without choice.
    f.choose(QStringLiteral("260400"));
    EXPECT_EQ(f.cell(1, 2), QStringLiteral("CBC"));
    f.expectFinder(true, Box::LastName, QStringLiteral("DE"), [](frmSearchRecievable &s) { testui::click(*s.Command2); });
    testui::click(*w.Command1[frmRecievable::kSearch]);
    dialogs.verifyAllShown();
    EXPECT_EQ(f.cell(1, 2), QStringLiteral("CBC"));
    EXPECT_EQ(w.txtId->text(), QStringLiteral("260400"));

    f.choose(QStringLiteral("260412"));
    EXPECT_EQ(w.txtId->text(), QStringLiteral("260412"));
    EXPECT_EQ(w.entry->dataRows(), 1);
    EXPECT_EQ(f.cell(1, 2), QString()) << "no line priced for one patient is posted to another";
}

TEST(ReceivableSave, PostsTheLinesAndClearsThePatientsMark)
{
    const struct
    {
        const char *idNum;
        bool inPatient;
        const char *room;
    } cases[] = {{"260400", true, "305"}, {"260400B", false, "ER/OPD"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.idNum);
        ScriptedDialogs dialogs;
        ReceivableFixture f(dialogs);
        f.open();
        f.choose(QString::fromLatin1(c.idNum), c.inPatient);
        f.typeLine(QStringLiteral("LB"), QStringLiteral("CBC"));
        f.typeLine(QStringLiteral("ZTK"), QStringLiteral("ZTK-NCR"));
        f.expectSignIn();
        f.db().faults().clearRecorded();
        f.save();
        dialogs.verifyAllShown();

        const QList<ValueList> calls = f.callsOf(QStringLiteral("STATION..Nurse_AppendCharging"));
        ASSERT_EQ(calls.size(), 2);
        const QStringList first = texts(calls[0]);
        ASSERT_EQ(first.size(), 17) << "no requesting doctor's name";
        EXPECT_EQ(first.mid(0, 3), (QStringList{"H0101", QString::fromLatin1(c.idNum), "CBC"}));
        EXPECT_EQ(first[10], c.inPatient ? QStringLiteral("I") : QStringLiteral("O"));
        EXPECT_EQ(first[12], QString::fromLatin1(c.room));
        EXPECT_EQ(first[14], QStringLiteral(" "));
        EXPECT_EQ(first[15], QStringLiteral("Z10050T"));
        EXPECT_EQ(f.charges(), 2);
        EXPECT_EQ(f.lateCharges(QString::fromLatin1(c.idNum)), 0);
        EXPECT_EQ(f.lateCharges(c.inPatient ? QStringLiteral("260400B") : QStringLiteral("260400")), 1)
            << "the other table's stay keeps its mark";
        EXPECT_EQ(f.lateCharges(QStringLiteral("260410")), 1);

        // A fresh grid for the same patient, and the slip of this patient.
        EXPECT_EQ(f.cell(1, 2), QString());
        EXPECT_EQ(f.window->txtId->text(), QString::fromLatin1(c.idNum));
        EXPECT_TRUE(f.window->Command1[frmRecievable::kSave]->isEnabled());
        ASSERT_EQ(f.area.subWindowList().size(), 1);
        EXPECT_EQ(f.area.subWindowList().last()->windowTitle(), QStringLiteral("Print ChargeSlip"));
        const QStringList slip = f.slipValues();
        ASSERT_EQ(slip.size(), 16);
        EXPECT_EQ(slip[0], QStringLiteral("Z10050T"));
        if (c.inPatient) {
            EXPECT_EQ(slip[4], QStringLiteral("PHILHEALTH MEMBER")) << "this patient's, not the chart's";
            EXPECT_EQ(slip[11], QStringLiteral("EMERGENCY"));
        }
    }
}

TEST(ReceivableSave, AFailingLineLeavesTheMarkAndPostsNothing)
{
    // The statements of one save, counted from the click: the second
    // charge, and each clearing of the mark.
    QList<int> failing;
    {
        ScriptedDialogs dialogs;
        ReceivableFixture f(dialogs);
        f.open();
        f.choose(QStringLiteral("260400"));
        f.typeLine(QStringLiteral("LB"), QStringLiteral("CBC"));
        f.typeLine(QStringLiteral("ZTK"), QStringLiteral("ZTK-NCR"));
        f.expectSignIn();
        f.db().faults().resetCount();
        f.db().faults().clearRecorded();
        f.save();
        dialogs.verifyAllShown();
        const QList<CallRecord> &made = f.db().faults().recorded();
        int charging = 0;
        for (int i = 0; i < made.size(); ++i) {
            if (made[i].text == u"STATION..Nurse_AppendCharging" && ++charging == 2)
                failing << i + 1;
            if (made[i].text.contains(QStringLiteral("LateCharges")))
                failing << i + 1;
        }
        ASSERT_EQ(failing.size(), 3);
    }
    for (int nth : failing) {
        SCOPED_TRACE(nth);
        ScriptedDialogs dialogs;
        ReceivableFixture f(dialogs);
        f.open();
        f.choose(QStringLiteral("260400"));
        f.typeLine(QStringLiteral("LB"), QStringLiteral("CBC"));
        f.typeLine(QStringLiteral("ZTK"), QStringLiteral("ZTK-NCR"));
        f.expectSignIn();
        dialogs.expectMessage(QStringLiteral("Error While Saving Charges  Injected failure"), QString(), Icon::None);
        f.db().faults().resetCount();
        f.db().faults().failAt(nth);
        f.save();
        dialogs.verifyAllShown();
        f.db().faults().clear();
        EXPECT_EQ(f.lateCharges(QStringLiteral("260400")), 1);
        EXPECT_EQ(f.charges(), 0);
        EXPECT_EQ(f.cell(1, 2), QStringLiteral("CBC")) << "the grid is kept";
        EXPECT_TRUE(f.area.subWindowList().isEmpty()) << "no slip";
    }
}
