// The cytology and surgical-pathology request form, opened as an opener
// would: its load, the kinds and their frames, control numbers, the saves
// and what they keep, the printed form with its six values, and a save that
// fails.
#include "kestrova/orders/frmcytology.h"
#include "kestrova/common/reportconnection.h"
#include "kestrova/common/reportservice.h"
#include "kestrova/common/testworkstation.h"
#include "platform/data/connection.h"
#include "platform/forms/textarea.h"
#include "platform/forms/textbox.h"
#include "support/forms/controls.h"
#include "support/forms/scripteddialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QMdiArea>
#include <QPdfDocument>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kReportFolder = QStringLiteral(KESTROVA_REPORTS_DIR);

// A logged-in workstation on the demo data whose direct prints go into a
// PDF file, one in-patient, and the form for her filled in as an opener
// fills it.
struct Cytology : ::testing::Test
{
    // The order of the members matters, since they are destroyed from the last to the first: the
    // form goes first, then the folder and the MDI area, and the workstation after them.
    ScriptedDialogs dialogs;
    TestWorkstation t{TestDatabase::Contents::Demo};
    QMdiArea area;
    // The folder and the prints in it disappear with the fixture, so a print that is to be kept
    // has to be copied out during the test.
    QTemporaryDir printed;
    // Counts the printers asked for and also numbers their files, so zero means that no print was
    // even started.
    int prints = 0;
    QString hospNum, idNum, patientName;
    std::unique_ptr<frmCytology> form;

    // Sets up the report service with a printer of its own making, then picks the patient. The
    // service is installed before any form exists, so each save made in a test prints through it.
    Cytology()
    {
        ReportServiceSetup setup = reportServiceSetup(t.ws(), &area, kReportFolder);
        // Replaces only the making of the printer; the rest of the setup stays as delivered. The
        // counter is raised before use, so the first print is print1.pdf. The lambda holds on to
        // the fixture, which therefore has to outlive the service.
        setup.makePrinter = [this] {
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(printedPath(++prints));
            return printer;
        };
        t.ws().setReports(std::make_unique<ReportService>(t.ws().CurrentReport, std::move(setup)));
        // The lowest admission number among the patients not yet discharged, so each test gets the
        // same one.
        const Recordset patient = t.db().execute(QStringLiteral(
            "SELECT p.IDNum, p.HospNum, m.LastName || ', ' || m.FirstName AS Name FROM PATIENT_DATA.tbPatient p"
            " JOIN PATIENT_DATA.tbMaster m ON m.HospNum = p.HospNum WHERE p.DischDate IS NULL ORDER BY p.IDNum LIMIT 1"));
        idNum = patient.field(u"IDNum").toString();
        hospNum = patient.field(u"HospNum").toString();
        patientName = patient.field(u"Name").toString();
        // Another patient is the one chosen in the patient list.
        t.ws().SelectedPatient.SelectedHospNum = QStringLiteral("999999");
    }
    // The service was given the address of the MDI area, and its printer function points into this
    // fixture. It is removed here, before the members are destroyed, so that it never outlives
    // them.
    ~Cytology() override { t.ws().setReports(nullptr); }

    QString printedPath(int n) const { return printed.filePath(QStringLiteral("print%1.pdf").arg(n)); }

    // Builds a fresh form and fills the patient's and the doctor's boxes before showing it. An
    // earlier form is destroyed by this, so a reference from a previous call is no longer valid.
    // The fill helpers below write through the same pointer and need an open form.
    frmCytology &open(bool editMode = false)
    {
        form = std::make_unique<frmCytology>(t.ws(), editMode);
        form->txtIDNum->setText(idNum);
        form->txthospNum->setText(hospNum);
        form->txtName->setText(patientName);
        form->txtRoom->setText(QStringLiteral("ZTK-201"));
        form->txtdrID->setText(QStringLiteral("1005"));
        form->txtdrName->setText(QStringLiteral("SANTOS, MARIA L."));
        testui::showActive(*form);
        return *form;
    }

    // The apostrophes in the history and the remarks and the line break in the history are what
    // the later checks look at: the saved row has back-quotes and keeps the break, while the text
    // taken from the print has a blank in its place.
    void fillCytology()
    {
        form->txtSpecimen->setText(QStringLiteral("CERVICAL SMEAR"));
        form->txtHistory->setText(QStringLiteral("Post-coital bleeding for 3 months;\npatient's mother had cervical cancer"));
        form->txtXRFindings->setText(QStringLiteral("None"));
        form->txtImpression->setText(QStringLiteral("R/O cervical CA"));
        form->txtRemarks->setText(QStringLiteral("Patient's own request"));
    }
    // The two arrays go together by position: text 0 goes into txtTissue, text 6 into
    // txtPastDieseases, text 8 into txtQuestions. A box added to one needs a text at the same
    // place in the other, as the loop runs over the number of boxes.
    void fillSurgical()
    {
        const char *const texts[] = {"LEFT BREAST MASS", "EXCISION BIOPSY", "2 CM FIRM MASS", "NONE",
                                     "NONE", "LMP DEC 2", "Mass noted 6 months ago", "FIBROADENOMA",
                                     "Is it malignant? Margins clear?"};
        TextBox *boxes[] = {form->txtTissue, form->txtOperationType, form->txtOperationFindings,
                            form->txtPreOperartion, form->txtPrexrDate, form->txtMestrualHistory,
                            form->txtPastDieseases, form->txtClincalDiag, form->txtQuestions};
        for (size_t i = 0; i < std::size(boxes); ++i)
            boxes[i]->setText(QString::fromUtf8(texts[i]));
    }

    // Gives each saved request as one string, its cells joined by bars in the order of the SELECT,
    // so that a whole row can be compared at once. An empty list means that nothing was saved.
    QStringList savedCytology()
    {
        QStringList rows;
        const Recordset r = t.db().execute(QStringLiteral(
            "SELECT ControlNum, IDNum, HospNum, RoomID, Specimen, History, XRFindings, Impression, Remarks"
            " FROM LABORATORY.tbLabCytologyRequest ORDER BY ControlNum"));
        for (int i = 0; i < r.recordCount(); ++i) {
            QStringList cells;
            for (int c = 0; c < r.fieldCount(); ++c)
                cells << r.value(i, c).toString();
            rows << cells.join(u'|');
        }
        return rows;
    }

    // A print that cannot be loaded gives a marker text instead of an empty string, so a failed
    // comparison says which print was absent.
    QString pdfText(int n) const
    {
        QPdfDocument pdf;
        if (pdf.load(printedPath(n)) != QPdfDocument::Error::None)
            return QStringLiteral("<no print %1>").arg(n);
        QString text;
        for (int p = 0; p < pdf.pageCount(); ++p)
            text += pdf.getAllText(p).text() + u'\n';
        // Runs of white space become one blank, so line wraps on the page do not break a search: a
        // text saved as "3 months;", a line break and "patient`s" is found as "3 months;
        // patient`s".
        return text.simplified();
    }
};

TEST_F(Cytology, ItOpensForACytologyRequestOfAConfinedPatient)
{
    frmCytology &f = open();
    EXPECT_EQ(f.windowTitle(), QStringLiteral(" "));
    EXPECT_EQ(f.size(), QSize(664, 513));
    EXPECT_EQ(f.cboFormType->currentText(), QStringLiteral("Cytology Examination Request"));
    EXPECT_EQ(f.cboFormType->count(), 2);
    EXPECT_TRUE(f.fraCytology->isVisible());
    EXPECT_FALSE(f.fraSurgical->isVisible());
    EXPECT_EQ(f.cboPatientType->currentText(), QStringLiteral("Confined Patients"));
    EXPECT_EQ(f.cboPatientType->count(), 3);
    EXPECT_TRUE(f.cmdSave->isEnabled());
    EXPECT_TRUE(f.Frame1->isEnabled());
    EXPECT_TRUE(f.txtControlNum->isReadOnly());
    // These boxes are filled by the opener and not by the nurse, whereas the clinical boxes, such
    // as the specimen below, take typing.
    for (TextBox *box : {f.txthospNum, f.txtName, f.txtAge, f.txtSex, f.txtRoom, f.txtWard, f.txtdrID, f.txtdrName,
                         f.txtCompany, f.txtIDNum})
        EXPECT_TRUE(box->isReadOnly()) << box->objectName().toStdString();
    EXPECT_FALSE(f.txtSpecimen->isReadOnly());

    // The patient type cannot be changed by the nurse.
    f.cboPatientType->setFocus();
    // Either the key or the click could change an ordinary combo box. The index stays at 2, the
    // last of the three kinds.
    testui::press(*f.cboPatientType, Qt::Key_Up);
    testui::click(*f.cboPatientType);
    EXPECT_EQ(f.cboPatientType->currentIndex(), 2);

    // The previous cytology's date is taken only with the tick.
    EXPECT_FALSE(f.dtpPreCytology->isEnabled());
    // The first click ticks the box and the second clears it again, so the date box is seen
    // following the tick both ways.
    testui::click(*f.PreCytology);
    EXPECT_TRUE(f.dtpPreCytology->isEnabled());
    testui::click(*f.PreCytology);
    EXPECT_FALSE(f.dtpPreCytology->isEnabled());

    // Enter in the kind moves on.
    f.cboFormType->setFocus();
    testui::press(*f.cboFormType, Qt::Key_Return);
    // Only the leaving of the box is checked, not which control comes next.
    EXPECT_NE(QApplication::focusWidget(), f.cboFormType);

    // Only Close closes it.
    f.close();
    // close() is what the window's own close button would call, and the form ignores it; the Close
    // button goes another way and does hide it.
    EXPECT_TRUE(f.isVisible());
    f.cmdClose->click();
    EXPECT_FALSE(f.isVisible());
}

TEST_F(Cytology, InEditModeTheControlNumberIsTypedAndTheKindOfPatientLeftAlone)
{
    frmCytology &f = open(true);
    EXPECT_TRUE(f.EditMode());
    EXPECT_FALSE(f.Frame1->isEnabled());
    EXPECT_FALSE(f.txtControlNum->isReadOnly());
    // Here the control number is the first thing to type, so the form puts the focus there.
    EXPECT_EQ(QApplication::focusWidget(), f.txtControlNum);
    // Save and Print replaces the typed number with a new one.
    f.txtControlNum->setText(QStringLiteral("CY-000777"));
    f.cmdSave->click();
    // The typed 777 neither survives nor moves the count: with nothing saved before, the first
    // number is still 1.
    EXPECT_EQ(f.txtControlNum->text(), QStringLiteral("CY-000001"));
}

// The saves follow one another on the same form and database, so the numbers and rows checked
// later include the earlier saves. Cytology and surgical requests are counted separately, and the
// saves run cytology, cytology, surgical, cytology.
TEST_F(Cytology, EachSaveTakesTheNextControlNumberOfItsKindAndSavesTheVisibleFrame)
{
    frmCytology &f = open();
    fillCytology();
    f.cmdSave->click();
    EXPECT_EQ(f.txtControlNum->text(), QStringLiteral("CY-000001"));
    // Saving the unchanged form again adds a second request under a new number and does not update
    // the first.
    f.cmdSave->click();
    EXPECT_EQ(f.txtControlNum->text(), QStringLiteral("CY-000002"));
    // Apostrophes of the clinical texts become back-quotes; the patient's boxes go as typed.
    const QString clinical = QStringLiteral("CERVICAL SMEAR|Post-coital bleeding for 3 months;\npatient`s mother had "
                                            "cervical cancer|None|R/O cervical CA|Patient`s own request");
    EXPECT_EQ(savedCytology(), (QStringList{QStringLiteral("CY-000001|%1|%2|ZTK-201|").arg(idNum, hospNum) + clinical,
                                            QStringLiteral("CY-000002|%1|%2|ZTK-201|").arg(idNum, hospNum) + clinical}));
    EXPECT_TRUE(f.isVisible()) << "the form stays open with its fields";
    EXPECT_EQ(f.txtSpecimen->text(), QStringLiteral("CERVICAL SMEAR"));

    // The surgical kind: its own numbers, its own frame; the cytology texts wait.
    f.cboFormType->setCurrentIndex(frmCytology::kSurgical);
    EXPECT_FALSE(f.fraCytology->isVisible());
    EXPECT_TRUE(f.fraSurgical->isVisible());
    fillSurgical();
    // The same character in a clinical box and in a patient's box: the save turns the one in the
    // tissue into a back-quote and leaves the one in the room as it is.
    f.txtTissue->setText(QStringLiteral("LEFT BREAST MASS, O'CLOCK 2"));
    f.txtRoom->setText(QStringLiteral("ZTK-2'01"));
    f.cmdSave->click();
    EXPECT_EQ(f.txtControlNum->text(), QStringLiteral("SP-000001"));
    const Recordset s = t.db().execute(QStringLiteral("SELECT * FROM LABORATORY.tbLabSurgicalRequest"));
    ASSERT_EQ(s.recordCount(), 1);
    EXPECT_EQ(s.field(u"ControlNum").toString(), QStringLiteral("SP-000001"));
    EXPECT_EQ(s.field(u"IDNum").toString(), idNum);
    EXPECT_EQ(s.field(u"HospNum").toString(), hospNum);
    EXPECT_EQ(s.field(u"RoomID").toString(), QStringLiteral("ZTK-2'01"));
    EXPECT_EQ(s.field(u"Tissue").toString(), QStringLiteral("LEFT BREAST MASS, O`CLOCK 2"));
    EXPECT_EQ(s.field(u"OperationType").toString(), QStringLiteral("EXCISION BIOPSY"));
    EXPECT_EQ(s.field(u"PreRadiation").toString(), QStringLiteral("NONE"));
    // The ClinicalData column takes the text of txtPastDieseases, not that of txtClincalDiag,
    // which holds FIBROADENOMA here.
    EXPECT_EQ(s.field(u"ClinicalData").toString(), QStringLiteral("Mass noted 6 months ago"));
    EXPECT_EQ(s.field(u"Questions").toString(), QStringLiteral("Is it malignant? Margins clear?"));
    EXPECT_EQ(savedCytology().size(), 2) << "only the visible frame is saved";

    f.cboFormType->setCurrentIndex(frmCytology::kCytology);
    EXPECT_EQ(f.txtSpecimen->text(), QStringLiteral("CERVICAL SMEAR")) << "the texts of both frames stay";
    EXPECT_EQ(f.txtTissue->text(), QStringLiteral("LEFT BREAST MASS, O'CLOCK 2"));
    f.cmdSave->click();
    // The cytology count goes on from 2 to 3, although a surgical request was saved in between.
    EXPECT_EQ(f.txtControlNum->text(), QStringLiteral("CY-000003"));
    // Three cytology saves and one surgical save, each with a print of its own.
    EXPECT_EQ(prints, 4) << "each save printed its form";
}

TEST_F(Cytology, ThePrintedFormsCarryTheirSixValuesAndTheSavedRequest)
{
    frmCytology &f = open();
    fillCytology();
    f.cmdSave->click();
    f.cboFormType->setCurrentIndex(frmCytology::kSurgical);
    fillSurgical();
    f.cmdSave->click();
    dialogs.verifyAllShown();
    ASSERT_EQ(prints, 2);
    // Checked after both saves: nothing of a finished print may stay behind as the workstation's
    // current report.
    EXPECT_EQ(t.ws().CurrentReport, nullptr) << "a direct print releases its report";

    const QString nurse = t.ws().CurrentUser().EmployeeName();
    ASSERT_FALSE(nurse.isEmpty());
    // The print number is the order of the saves above and so the number of the PDF to read. The
    // texts are given as they are saved, with back-quotes in place of apostrophes.
    const struct
    {
        int print;
        const char *number, *kind;
        QStringList texts;
    } forms[] = {
        {1, "CY-000001", "CYTOLOGY EXAMINATION REQUEST",
         {"CERVICAL SMEAR", "Post-coital bleeding for 3 months; patient`s mother had cervical cancer", "R/O cervical CA",
          "Patient`s own request"}},
        {2, "SP-000001", "SURGICAL PATHOLOGY CONSULTATION REQUEST",
         {"LEFT BREAST MASS", "EXCISION BIOPSY", "2 CM FIRM MASS", "LMP DEC 2", "Mass noted 6 months ago", "FIBROADENOMA",
          "Is it malignant? Margins clear?"}},
    };
    for (const auto &p : forms) {
        SCOPED_TRACE(p.kind);
        const QString text = pdfText(p.print);
        // The heading, the numbers, the room, the doctor and the logged-in nurse are expected on
        // both forms; the texts of the kind are added to them.
        QStringList expected = {QStringLiteral("SAN ISIDRO GENERAL HOSPITAL"), QStringLiteral("214 Rizal Avenue, San Isidro City"),
                                QStringLiteral("TIN: 000-451-227-000"), QString::fromUtf8(p.kind),
                                QStringLiteral("Control No.: ") + QString::fromUtf8(p.number),
                                QStringLiteral("Hospital No.: ") + hospNum, QStringLiteral("Adm. No.: ") + idNum,
                                QStringLiteral("Room: ZTK-201"), QStringLiteral("SANTOS, MARIA L."), nurse};
        expected += p.texts;
        for (const QString &e : expected)
            EXPECT_TRUE(text.contains(e)) << e.toStdString() << " in: " << text.toStdString();
        EXPECT_TRUE(text.contains(patientName, Qt::CaseInsensitive)) << "the saved patient's name";
        // The fixture chose 999999 in the patient list. Had the form printed the list's choice
        // instead of the saved request, that number would show up here.
        EXPECT_FALSE(text.contains(QStringLiteral("999999"))) << "not the patient list's hospital number";
    }
}

// Saves twice with the same texts, the first time against a failing call. The second save shows
// what the first left behind: the next number is still the first one, and the nurse does not have
// to type anything again.
TEST_F(Cytology, AFailedSaveUsesNoControlNumberAndPrintsNothing)
{
    frmCytology &f = open();
    fillCytology();
    // A recognisable number in the box, so that a failed save that changed it would be noticed.
    f.txtControlNum->setText(QStringLiteral("CY-000100"));
    // The fault strikes the saving call once; the second save in this test goes through without
    // removing it.
    t.db().faults().failOnCall(QStringLiteral("LABORATORY..Lab_RequestForm_Cytology_SaveRequest"),
                               QStringLiteral("The laboratory's server is down."));
    // Only the beginning of the message is compared, so the text that follows it is left open.
    dialogs.expectMessageStartingWith(QStringLiteral("Error While Saving the Request  "), QString(), Dialogs::Icon::None);
    f.cmdSave->click();
    dialogs.verifyAllShown();
    EXPECT_EQ(f.txtControlNum->text(), QStringLiteral("CY-000100"));
    EXPECT_TRUE(savedCytology().isEmpty());
    // No printer was asked for, so the print comes only after a save that succeeded.
    EXPECT_EQ(prints, 0);
    EXPECT_EQ(f.txtSpecimen->text(), QStringLiteral("CERVICAL SMEAR")) << "nothing typed is lost";

    f.cmdSave->click();
    // Neither the failed attempt nor the CY-000100 standing in the box counts as a used number.
    EXPECT_EQ(f.txtControlNum->text(), QStringLiteral("CY-000001")) << "the failed save's number was not used";
    EXPECT_EQ(prints, 1);
}

// All the boxes are filled first and the three clearers are then called one after another, so a
// box that still has its text shows what a clearer leaves alone.
TEST_F(Cytology, TheClearersEmptyTheirFieldsAndLeaveTheOthers)
{
    frmCytology &f = open();
    fillCytology();
    fillSurgical();
    // The tick and a date in the past are set so that their resetting can be seen; a date left at
    // today would look the same before and after.
    f.PreCytology->setChecked(true);
    f.dtpPreCytology->setDate(QDate(2025, 6, 1));
    for (TextBox *b : {f.txtAge, f.txtSex, f.txtWard, f.txtCompany, f.txtControlNum})
        b->setText(QStringLiteral("X"));

    f.Clear_CytologyFields();
    for (const QString &text : {f.txtSpecimen->text(), f.txtHistory->text(), f.txtXRFindings->text(),
                                f.txtImpression->text(), f.txtRemarks->text()})
        EXPECT_TRUE(text.isEmpty());
    EXPECT_FALSE(f.PreCytology->isChecked());
    // The date goes back to today by the computer's own clock, not by the clock of the test
    // database.
    EXPECT_EQ(f.dtpPreCytology->date(), QDate::currentDate());

    f.Clear_SurgicalFields();
    for (TextBox *b : {f.txtTissue, f.txtPrexrDate, f.txtPreOperartion, f.txtPastDieseases, f.txtOperationType,
                       f.txtOperationFindings, f.txtMestrualHistory, f.txtClincalDiag})
        EXPECT_TRUE(b->text().isEmpty()) << b->objectName().toStdString();
    // The questions are not among the fields this clearer empties, so the text from fillSurgical()
    // is still there.
    EXPECT_EQ(f.txtQuestions->text(), QStringLiteral("Is it malignant? Margins clear?"));

    f.Clear_PatientFields();
    for (TextBox *b : {f.txthospNum, f.txtName, f.txtAge, f.txtSex, f.txtRoom, f.txtWard, f.txtdrID})
        EXPECT_TRUE(b->text().isEmpty()) << b->objectName().toStdString();
    // The doctor's ID is cleared above but the name stays, as do the company, the control number
    // and the admission number.
    EXPECT_EQ(f.txtdrName->text(), QStringLiteral("SANTOS, MARIA L."));
    EXPECT_EQ(f.txtCompany->text(), QStringLiteral("X"));
    EXPECT_EQ(f.txtControlNum->text(), QStringLiteral("X"));
    EXPECT_EQ(f.txtIDNum->text(), idNum);
}

// Takes the pictures of both kinds and copies the two printed forms beside them.
TEST_F(Cytology, Screenshots)
{
    frmCytology &f = open();
    fillCytology();
    testui::saveScreenshot(f, QStringLiteral("frmCytology"));
    f.cboFormType->setCurrentIndex(frmCytology::kSurgical);
    fillSurgical();
    testui::saveScreenshot(f, QStringLiteral("frmCytology_Surgical"));
    // The surgical request is saved first here, so print 1 is the surgical form and print 2 the
    // cytology form; the file names in the loop follow that order.
    f.cmdSave->click();
    f.cboFormType->setCurrentIndex(frmCytology::kCytology);
    f.cmdSave->click();
    ASSERT_EQ(prints, 2);
    // The path of the saved picture gives the folder for the PDF copies.
    const QString folder = QFileInfo(testui::saveScreenshot(f, QStringLiteral("frmCytology_Saved"))).path();
    for (int n : {1, 2}) {
        const QString copy = folder + (n == 1 ? QStringLiteral("/LabRequestForm_Surgical.pdf") : QStringLiteral("/LabRequestForm_Cytology.pdf"));
        // QFile::copy() does not overwrite, so a copy from an earlier run would stay in place if
        // it were not removed first.
        QFile::remove(copy);
        QFile::copy(printedPath(n), copy);
    }
}

} // namespace
