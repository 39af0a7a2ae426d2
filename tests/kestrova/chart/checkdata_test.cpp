// "Please Enter the Missing Information": opened with the admission's
// history and the chart's diet, saved with the four arguments in order, the
// diet code being the one looked up or else the admission's current one,
// and refusals that write nothing.
#include "recordsfixture.h"

#include "kestrova/chart/frmcheckdata.h"
#include "platform/forms/textbox.h"
#include "support/forms/controls.h"
#include "support/forms/scripteddialogs.h"

#include "platform/forms/textarea.h"
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using namespace chartrecords;

TEST(frmCheckData, OpensWithTheAdmissionsHistoryAndTheChartsDiet)
{
    ScriptedDialogs dialogs;
    Records r;
    frmCheckData missing(r.ws(), r.boxes);
    EXPECT_EQ(missing.windowTitle(), QStringLiteral("Please Enter the Missing Information"));
    EXPECT_EQ(missing.txtEntry[0]->toPlainText(), QStringLiteral("PU 39 WEEKS"));
    EXPECT_EQ(missing.txtEntry[1]->toPlainText(), QStringLiteral("LABOR PAINS"));
    EXPECT_EQ(missing.txtDiet[0]->text(), QStringLiteral("REGULAR DIET"));
    EXPECT_TRUE(missing.txtDiet[1]->text().isEmpty());
    EXPECT_FALSE(missing.txtDiet[1]->isVisibleTo(&missing));
    testui::showActive(missing);
    testui::saveScreenshot(missing, QStringLiteral("frmCheckData"));
}

TEST(frmCheckData, SavesTheFourArgumentsInOrderAndFillsTheChart)
{
    const struct
    {
        const char *what;
        bool lookUp;
        const char *code;
        const char *chartDiet;
    } cases[] = {
        {"a diet looked up", true, "LD", "LIQUID DIET"},
        {"no lookup: the admission's current diet", false, "RD", "REGULAR DIET"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs;
        Records r;
        frmCheckData missing(r.ws(), r.boxes);
        testui::showActive(missing);
        missing.txtEntry[0]->setPlainText(QStringLiteral("G1P0 PU 40 WEEKS, IN LABOR"));
        missing.txtEntry[1]->setPlainText(QStringLiteral("Labor pains\nsince 4 AM"));
        if (c.lookUp) {
            missing.txtDiet[0]->clear();
            missing.txtDiet[0]->setFocus();
            testui::type(*missing.txtDiet[0], QStringLiteral("ld"));
            EXPECT_EQ(missing.txtDiet[0]->text(), QStringLiteral("LD")) << "typed in capitals";
            testui::press(*missing.txtDiet[0], Qt::Key_Return);
        }
        testui::click(*missing.cmdOption[0]);
        const auto calls = r.callsOf("STATION..Nurse_UpdatePatientHistory");
        ASSERT_EQ(calls.size(), 1);
        EXPECT_EQ(calls[0], (ValueList{Value("260411 "), Value(c.code), Value("G1P0 PU 40 WEEKS, IN LABOR"),
                                       Value("Labor pains\nsince 4 AM")}))
            << "admission number untrimmed, diet code, admitting diagnosis, chief complaints";
        EXPECT_EQ(r.chart.text("txtADMDiagnosis"), QStringLiteral("G1P0 PU 40 WEEKS, IN LABOR"));
        EXPECT_EQ(r.chart.text("txtDiagnosis"), QStringLiteral("G1P0 PU 40 WEEKS, IN LABOR"));
        EXPECT_EQ(r.chart.text("txtChiefComplaints"), QStringLiteral("Labor pains\nsince 4 AM"));
        EXPECT_EQ(r.chart.text("txtAdiet"), QString::fromLatin1(c.chartDiet));
        EXPECT_FALSE(missing.isVisible());
        EXPECT_EQ(r.scalar("SELECT AdmittingDiagnosis || '|' || ChiefComplaint FROM PATIENT_DATA.tbPatient"),
                  Value("G1P0 PU 40 WEEKS, IN LABOR|Labor pains\nsince 4 AM"));
        EXPECT_EQ(r.scalar("SELECT DietID FROM PATIENT_DATA.tbPatient2"), Value(c.code));
    }
}

TEST(frmCheckData, RefusesABlankDietOrAnAdmissionWithoutOneAndWritesNothing)
{
    const struct
    {
        const char *what;
        const char *dietName;
        Value currentDiet; // the admission's diet code; Null drops its row
        const char *message;
    } cases[] = {
        {"a blank diet name", "", Value("RD"), "Can't Save a Blank Diet!"},
        {"no diet looked up and none on the admission", "REGULAR DIET", Value(),
         "The patient has no Diet yet! Please look up the Diet."},
        {"no lookup and a blank diet code on the admission", "REGULAR DIET", Value(" "),
         "The patient has no Diet yet! Please look up the Diet."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs;
        Records r;
        if (c.currentDiet.isNull())
            r.db().execute(QStringLiteral("DELETE FROM PATIENT_DATA.tbPatient2"));
        else
            r.db().execute(QStringLiteral("UPDATE PATIENT_DATA.tbPatient2 SET DietID = ?"), {c.currentDiet});
        frmCheckData missing(r.ws(), r.boxes);
        testui::showActive(missing);
        missing.txtDiet[0]->setText(QString::fromLatin1(c.dietName));
        dialogs.expectMessage(QString::fromLatin1(c.message), QStringLiteral("Message"), Dialogs::Icon::Exclamation);
        testui::click(*missing.cmdOption[0]);
        dialogs.verifyAllShown();
        EXPECT_TRUE(r.callsOf("STATION..Nurse_UpdatePatientHistory").isEmpty());
        EXPECT_TRUE(missing.isVisible());
        EXPECT_EQ(r.chart.text("txtAdiet"), QStringLiteral("REGULAR DIET"));
    }
}

TEST(frmCheckData, AFailedSaveRollsBackAndSaysWhy)
{
    ScriptedDialogs dialogs;
    Records r;
    frmCheckData missing(r.ws(), r.boxes);
    testui::showActive(missing);
    missing.txtEntry[0]->setPlainText(QStringLiteral("CHANGED"));
    r.db().faults().failOnCall(QStringLiteral("STATION..Nurse_UpdatePatientHistory"));
    dialogs.expect({QStringLiteral("Error While Saving Missing Information  Injected failure"), QString(),
                    Dialogs::Icon::None, Dialogs::Answer::Ok, Dialogs::Buttons::Ok});
    testui::click(*missing.cmdOption[0]);
    dialogs.verifyAllShown();
    EXPECT_FALSE(r.db().inTransaction());
    EXPECT_EQ(r.scalar("SELECT AdmittingDiagnosis FROM PATIENT_DATA.tbPatient"), Value("PU 39 WEEKS"));
    EXPECT_TRUE(r.chart.text("txtADMDiagnosis").isEmpty());
    EXPECT_TRUE(missing.isVisible());
    EXPECT_EQ(missing.txtEntry[0]->toPlainText(), QStringLiteral("CHANGED"));

    testui::click(*missing.cmdOption[1]);
    EXPECT_FALSE(missing.isVisible());
    EXPECT_EQ(r.callsOf("STATION..Nurse_UpdatePatientHistory").size(), 1) << "Cancel writes nothing";
}

} // namespace
