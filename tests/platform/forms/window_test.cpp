// A small window made only of the control layer, worked as a nurse would
// work a patient list, and photographed for a person to look at.
#include "platform/data/recordset.h"
#include "platform/forms/forms.h"
#include "support/forms/controls.h"
#include "support/forms/scripteddialogs.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

using forms::bgrColor;
using forms::placeTwips;

// Builds numbered records whose values follow from their index, so a test can predict a cell:
// record 3 gets hospital number 100200 + 3, padded to 00100203. Record 4 alone has a billing date
// and record 6 alone is marked cash, one row for each colour rule.
Recordset patients(int count)
{
    // The order matters: the grid shows these fields from column 1 on, so BillDate is column 6 and
    // Cash column 7, the numbers that Color_PatientList reads.
    Recordset rs({"HospNum", "IdNum", "PatientName", "AdmDate", "DcrDate", "BillDate", "Cash", "Note"});
    const char *names[] = {"DELA CRUZ, JUAN", "SANTOS, MARIA", "REYES, ANA", "BAUTISTA, JOSE", "GARCIA, LUZ"};
    // Counts from 1 so that a record's number equals its grid row, row 0 being the heading. The
    // day, i % 28 + 1, stays within 1 to 28 and so is valid in any month.
    for (int i = 1; i <= count; ++i)
        rs.appendRow({QStringLiteral("%1").arg(100200 + i, 8, 10, QLatin1Char('0')), QStringLiteral("%1").arg(5000 + i),
                      QString::fromUtf8(names[i % 5]), QStringLiteral("01/%1/2026 08:30:00 AM").arg(i % 28 + 1, 2, 10, QLatin1Char('0')),
                      Value(), i == 4 ? Value("01/20/2026") : Value(), i == 6 ? 1 : 0,
                      i == 6 ? Value("Cash basis: laboratory.") : Value()});
    return rs;
}

// The constructor builds the controls and binds the handlers; load fills the grids later, when the
// registry first hands the window out. Members are public so the test can reach controls and state
// directly.
class frmSample : public Form
{
public:
    frmSample()
    {
        setObjectName("frmSample");
        setWindowTitle("Patient List");
        resize(forms::twipsToPixels(12000), forms::twipsToPixels(7200));

        Toolbar1 = new ToolBar("Toolbar1", this);
        Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
        Toolbar1->addButton("Open", "Patient List");
        Toolbar1->addDropDown("Report", "View Reports", {}, {{"Audit Report", "Audit"}, {"Monthly Report", "Month"}});
        placeTwips(Toolbar1, 0, 0, 12000, 450);

        auto *frame = new QGroupBox("Patient Searching", this);
        frame->setObjectName("Frame1");
        placeTwips(frame, 60, 480, 3600, 3000);
        // Caption and box are made in pairs. Qt's default focus order follows creation, so box 1
        // comes right after box 0 and Enter in the first moves to the second.
        for (int i = 0; i < 2; ++i) {
            new Label(QStringLiteral("lblCaption(%1)").arg(i), i == 0 ? "Enter Lastname :" : "Enter Hospital Number :", frame);
            txtSearch.add(i, new TextBox(frame));
            txtSearch[i]->setAdvancesOnEnter(true);
        }
        // Positions here count from the frame, not the window, because the frame is the parent:
        // 120 + 3300 ends at 3420, inside its width of 3600.
        placeTwips(frame->findChild<QLabel *>("lblCaption(0)"), 120, 300, 3300, 255);
        placeTwips(txtSearch[0], 120, 555, 3300, 315);
        placeTwips(frame->findChild<QLabel *>("lblCaption(1)"), 120, 960, 3300, 255);
        placeTwips(txtSearch[1], 120, 1215, 3300, 315);
        // Both buttons have the frame as parent, which makes Qt treat them as one group where
        // checking one clears the other.
        optPatientType.add(0, new QRadioButton("In Patient", frame));
        optPatientType.add(1, new QRadioButton("Out Patient", frame));
        optPatientType[0]->setChecked(true);
        placeTwips(optPatientType[0], 120, 1650, 1500, 300);
        placeTwips(optPatientType[1], 1740, 1650, 1500, 300);
        cmdSearch = new QPushButton("&Search", frame);
        cmdSearch->setObjectName("cmdSearch");
        placeTwips(cmdSearch, 120, 2100, 1500, 400);
        cmdClear = new QPushButton("&Clear", frame);
        cmdClear->setObjectName("cmdClear");
        placeTwips(cmdClear, 1740, 2100, 1500, 400);
        // Without this a bad hospital number would block the very button that removes it, since
        // leaving the box runs its validation.
        forms::setCausesValidation(cmdClear, false);

        const char *links[] = {"Send Requests / Post charges", "View Clinical Results", "Clinical Summary"};
        for (int i = 0; i < 3; ++i) {
            auto *l = lblProcedures.add(i, new Label(this));
            l->setText(QString::fromUtf8(links[i]));
            l->setStyleSheet(QStringLiteral("color: %1").arg(bgrColor(0x00FF0000).name()));
            l->setCursor(Qt::PointingHandCursor);
            // The links start at 3600, 3900 and 4200; the last ends at 4455, above the record
            // label at 4620.
            placeTwips(l, 180, 3600 + i * 300, 3300, 255);
        }
        lblRecNum = new Label("lblRecNum", "", this);
        placeTwips(lblRecNum, 180, 4620, 3300, 255);
        lblRecNum->setStyleSheet(QStringLiteral("color: %1; font-weight: bold").arg(bgrColor(0x00C00000).name()));

        lstListXray = new CheckList("lstListXray", this);
        lstListXray->setSorted(true);
        for (const char *exam : {"Chest pa", "Skull ap/lat", "Abdomen supine", "Pelvis ap", "Ankle ap/lat"})
            lstListXray->addItem(QString::fromUtf8(exam));
        placeTwips(lstListXray, 60, 4980, 3600, 1560);

        tabMain = new TabStrip("tabMain", this);
        placeTwips(tabMain, 3780, 480, 8160, 6060);
        QWidget *list = tabMain->addPage("&Patients");
        QWidget *orders = tabMain->addPage("&Orders");
        tabMain->addPage("Neurology");
        // The page is hidden, not left out, and as the last one it doesn't shift the indexes 0 and
        // 1 that Tab_Click uses.
        tabMain->setTabVisible(2, false);

        mshflexList = new FlexGrid("mshflexList", list);
        placeTwips(mshflexList, 60, 60, 7920, 5520);
        mshflexOrders = new FlexGrid("mshflexOrders", orders);
        placeTwips(mshflexOrders, 60, 60, 7920, 3000);

        StbEr = new StatusBar("StbEr", this);
        StbEr->addPanel(StatusBar::Text, "USER'S INITIAL ");
        StbEr->addPanel(StatusBar::Text, "JDC", 900);
        StbEr->addPanel(StatusBar::Text, "JUANA DELA CRUZ", 0, true);
        StbEr->addPanel(StatusBar::CapsLock);
        StbEr->addPanel(StatusBar::NumLock);
        placeTwips(StbEr, 0, 6660, 12000, 450);

        // Only set up here, not started, so the colour doesn't change until something starts the
        // timer or calls tick.
        tmrBlink = new Timer("tmrBlink", 50, this, [this] { tmrBlink_Timer(); });

        // Handlers, as a screen binds them.
        connect(txtSearch[0], &TextBox::keyPress, this, [](KeyPress &k) {
            // The handler changes the key through the reference before it reaches the box. Digits
            // are dropped and a to z become capitals, as 'a' is 97 and 97 - 32 is 65, 'A'. Other
            // keys, such as a space, pass unchanged.
            if (k.code >= '0' && k.code <= '9')
                k.cancel();
            else if (k.code >= 'a' && k.code <= 'z')
                k.code -= 32;
        });
        // Returning false keeps the focus in the box, so the rule runs on leaving it and not on
        // every key.
        forms::onValidate(txtSearch[1], [this] { return Check_HospitalNumber(); });
        connect(cmdClear, &QPushButton::clicked, this, [this] { txtSearch.forEach([](int, TextBox *t) { t->setTextQuietly(""); }); });
        // Bound before load fills the grid; should filling it raise this signal, the label that
        // Row_Entry writes already exists.
        connect(mshflexList, &FlexGrid::enterCell, this, [this] { Row_Entry(); });
        connect(mshflexList, &FlexGrid::keyDown, this, [this](KeyDown &k) {
            if (k.isEnter())
                Open_Chart();
        });
        connect(mshflexList, &FlexGrid::doubleClicked, this, [this] { Open_Chart(); });
        connect(lstListXray, &CheckList::lineClicked, this, [this](int line, bool ticked) { Pick_Xray(line, ticked); });
        // The previous tab is ignored, because a refusal always goes back to tab 0.
        connect(tabMain, &TabStrip::tabClicked, this, [this](int) { Tab_Click(); });
    }

    // The array's name and the index make up the object name, such as txtSearch(0), by which the
    // test finds a box.
    ControlArray<TextBox> txtSearch{"txtSearch"};
    ControlArray<QRadioButton> optPatientType{"optPatientType"};
    ControlArray<Label> lblProcedures{"lblProcedures"};
    // The plain pointers here and below own nothing; the controls are deleted by their Qt parents.
    ToolBar *Toolbar1;
    QPushButton *cmdSearch;
    QPushButton *cmdClear;
    Label *lblRecNum;
    CheckList *lstListXray;
    TabStrip *tabMain;
    FlexGrid *mshflexList;
    FlexGrid *mshflexOrders;
    StatusBar *StbEr;
    Timer *tmrBlink;
    // Stands in for a user's access right; the test switches it to have the orders tab refused.
    bool mayOpenOrders = true;
    // Index of the next colour in tmrBlink_Timer, kept within 0 to 11.
    int blinkStep = 0;
    QString openedRow;

protected:
    // The order counts: rows, columns and captions are set first, then the records are filled in,
    // and colouring comes last because it reads the filled cells.
    void load() override
    {
        // Held off until the list is filled and coloured, so the grid isn't redrawn for each of
        // those changes.
        mshflexList->setRedraw(false);
        mshflexList->setRows(2);
        mshflexList->setCols(9);
        mshflexList->setFormatString("  |<Hospital #|<ADM. Num.|< Patient Name                    |<Admission Date     "
                                     "|<Discharged Date    |<Billing Date       ");
        // Sets the row count from the records, 25 plus the heading, and puts the field names over
        // the captions given just above.
        mshflexList->fillFrom(patients(25));
        // One width for each of the nine columns, the leading one and eight fields. Width 1 all
        // but hides the leading, cash and note columns while their text can still be read by code.
        const int widths[] = {1, 960, 960, 3840, 2160, 2160, 2160, 1, 1};
        for (int c = 0; c < 9; ++c)
            mshflexList->setColWidth(c, widths[c]);
        mshflexList->setSelectionMode(FlexGrid::SelectionMode::ByRow);
        mshflexList->setFocusRect(FlexGrid::FocusRect::None);
        Color_PatientList();
        mshflexList->setRedraw(true);

        // A heading and one blank line; Pick_Xray relies on row 1 being there for the first exam.
        mshflexOrders->setRows(2);
        mshflexOrders->setCols(5);
        mshflexOrders->setFormatString(" |<DEPT|<CODE|<DESCRIPTION                     |^QTY");
        mshflexOrders->setColWidth(0, 1);
    }

public:
    // Stripes the rows and colours the text of billed or cash patients. It finds them by column
    // number, so a change in the order of the fields must be made here too.
    void Color_PatientList()
    {
        for (int r = 1; r < mshflexList->rows(); ++r) {
            const bool billed = !mshflexList->textMatrix(r, 6).trimmed().isEmpty();
            const bool cash = mshflexList->textMatrix(r, 7).trimmed() == "1";
            for (int c = 1; c < mshflexList->cols(); ++c) {
                mshflexList->setCellBackColor(r, c, bgrColor(r % 2 ? 0x00FFFFFF : 0x00FEE2C5));
                // Billed is tested first and so wins over cash when a row is both; a row that is
                // neither keeps its text colour.
                if (billed)
                    mshflexList->setCellForeColor(r, c, bgrColor(0x00FF0000));
                else if (cash)
                    mshflexList->setCellForeColor(r, c, bgrColor(0x000000FF));
            }
        }
    }

    void Row_Entry()
    {
        // The heading is row 0, so the current row number is already the record's place, and one
        // is taken off the total: 26 rows read as "out of 25".
        lblRecNum->setText(QStringLiteral("%1  out of  %2").arg(mshflexList->row()).arg(mshflexList->rows() - 1));
    }

    void Open_Chart()
    {
        // Column 1 holds the hospital number. It is stored before the message is shown, so it is
        // set even while the dialog is open.
        openedRow = mshflexList->textMatrix(mshflexList->row(), 1);
        Dialogs::current().message("Opening the chart of " + openedRow, "Message", Dialogs::Icon::Information);
    }

    bool Check_HospitalNumber()
    {
        const QString t = txtSearch[1]->text();
        // An empty box passes, because all_of is true for an empty range; the user can leave the
        // field blank and move on.
        if (std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c.isDigit(); }))
            return true;
        Dialogs::current().message("Hospital number must be digits!", "Message", Dialogs::Icon::Exclamation);
        return false;
    }

    // Keeps the order grid in step with the ticks. A tick fills the blank first line or adds one;
    // an untick finds the line by the exam's text, since its row depends on the order of ticking.
    void Pick_Xray(int line, bool ticked)
    {
        const QString exam = lstListXray->text(line);
        if (!ticked) {
            for (int r = 1; r < mshflexOrders->rows(); ++r) {
                if (mshflexOrders->textMatrix(r, 3) != exam)
                    continue;
                // Only a line beyond the first is removed outright. The last remaining one is
                // blanked instead, which leaves the empty row 1 that the next tick looks for.
                if (mshflexOrders->rows() > 2)
                    mshflexOrders->removeItem(r);
                else
                    for (int c = 1; c < mshflexOrders->cols(); ++c)
                        mshflexOrders->setTextMatrix(1, c, "");
                // One tick writes one line, so the search ends here; going on would also use row
                // numbers that the removal has shifted.
                break;
            }
            return;
        }
        int r = 1;
        // A filled department cell means row 1 is taken. The first tick leaves the grid at 2 rows
        // and writes row 1; the second adds a row, making 3, and writes row 2.
        if (!mshflexOrders->textMatrix(1, 1).isEmpty()) {
            mshflexOrders->addItem("");
            r = mshflexOrders->rows() - 1;
        }
        mshflexOrders->setTextMatrix(r, 1, "XR");
        mshflexOrders->setTextMatrix(r, 2, QStringLiteral("X%1").arg(line));
        mshflexOrders->setTextMatrix(r, 3, exam);
        mshflexOrders->setTextMatrix(r, 4, "1");
    }

    void Tab_Click()
    {
        if (tabMain->currentIndex() == 1 && !mayOpenOrders) {
            Dialogs::current().message("Sorry you don't have access right to Request Xray Exams!", "Message",
                                       Dialogs::Icon::Information);
            // Raises the tab click again and so calls this method a second time, but the index is
            // then 0, the condition fails and no second message appears.
            tabMain->setCurrentIndex(0);
        }
    }

    void tmrBlink_Timer()
    {
        // The second half mirrors the first, so the colour runs back to where it began and the
        // cycle repeats without a jump.
        static const quint32 steps[] = {0x00C0FFFF, 0x0080FFFF, 0x0000FFFF, 0x0000C0C0, 0x00008080, 0x00004040,
                                        0x00004040, 0x00008080, 0x0000C0C0, 0x0000FFFF, 0x0080FFFF, 0x00C0FFFF};
        cmdSearch->setStyleSheet(QStringLiteral("background: %1").arg(bgrColor(steps[blinkStep]).name()));
        // The 12 must equal the number of colours above, or the index would run past the array or
        // skip some of them.
        blinkStep = (blinkStep + 1) % 12;
    }
};

struct App
{
    FormsRegistry forms;
    frmSample &sample() { return forms.get<frmSample>(); }
};

} // namespace

TEST(SampleWindow, WorksAsANurseWorksItAndLooksRight)
{
    // Declared before the application object and so destroyed after it, which keeps the scripted
    // dialogs in place for as long as the window lives.
    ScriptedDialogs dialogs;
    App app;
    frmSample &w = app.sample();
    // The window has to be shown and active, because the steps below depend on keyboard focus.
    testui::showActive(w);

    // The list as loaded: captions, records, colours.
    FlexGrid &grid = testui::control<FlexGrid>(&w, "mshflexList");
    EXPECT_EQ(grid.rows(), 26);
    EXPECT_EQ(grid.textMatrix(0, 1), "HospNum") << "the binding's field names";
    // Row 3 is the third record, since row 0 holds the headings.
    EXPECT_EQ(grid.textMatrix(3, 1), "00100203");
    EXPECT_EQ(grid.cellBackColor(2, 3), bgrColor(0x00FEE2C5));
    EXPECT_EQ(grid.cellForeColor(4, 3), bgrColor(0x00FF0000)) << "billed";
    EXPECT_EQ(grid.cellForeColor(6, 3), bgrColor(0x000000FF)) << "cash basis";

    // Typing into the last-name box: capitals, no digits; Enter moves on.
    TextBox &lastName = testui::control<TextBox>(&w, "txtSearch(0)");
    lastName.setFocus();
    testui::type(lastName, "dela cruz 2");
    // The space after the second word stays, as the key handler only drops digits and changes
    // letters; hence the trailing blank.
    EXPECT_EQ(lastName.text(), "DELA CRUZ ");
    testui::pressInFocus(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.txtSearch[1]);

    // A hospital number with letters keeps the focus, but Clear still works.
    testui::type(*w.txtSearch[1], "12A");
    // Announced before the click, because the message comes up during it.
    dialogs.expectMessage("Hospital number must be digits!", "Message", Dialogs::Icon::Exclamation);
    // Search takes part in validation, so the click first checks the box being left, and the
    // refusal holds the focus there.
    testui::click(*w.cmdSearch);
    EXPECT_EQ(QApplication::focusWidget(), w.txtSearch[1]);
    // The box still holds "12A", but no message is expected this time, since Clear is exempt from
    // validation.
    testui::click(*w.cmdClear);
    EXPECT_EQ(w.txtSearch[1]->text(), "");

    // Picking a row shows its place; Enter opens it.
    testui::clickCell(grid, 3, 2);
    EXPECT_EQ(w.lblRecNum->text(), "3  out of  25");
    dialogs.expectMessage("Opening the chart of 00100203", "Message", Dialogs::Icon::Information);
    testui::press(grid, Qt::Key_Return);
    // The arrow moves the current cell to row 4, which raises enterCell just as a mouse click
    // does.
    testui::press(grid, Qt::Key_Down);
    EXPECT_EQ(w.lblRecNum->text(), "4  out of  25");

    // Ticking exams writes order lines; unticking takes them away.
    CheckList &xray = testui::control<CheckList>(&w, "lstListXray");
    testui::clickLine(xray, 1); // Ankle ap/lat
    testui::clickLine(xray, 2); // Chest pa
    FlexGrid &orders = *w.mshflexOrders;
    // The heading and two order lines: the first tick filled the blank line, the second added one.
    EXPECT_EQ(orders.rows(), 3);
    EXPECT_EQ(orders.textMatrix(2, 3), "Chest pa");
    testui::clickLine(xray, 1);
    EXPECT_EQ(orders.rows(), 2);
    // Removing the ankle line moved the chest line up from row 2 to row 1.
    EXPECT_EQ(orders.textMatrix(1, 3), "Chest pa");

    // A refused tab sends the nurse back with a message.
    w.mayOpenOrders = false;
    dialogs.expectMessage("Sorry you don't have access right to Request Xray Exams!", "Message",
                          Dialogs::Icon::Information);
    // Switching by code runs the same handler as a click, so by the time this returns the refusal
    // has already gone back to tab 0.
    w.tabMain->setCurrentIndex(1);
    EXPECT_EQ(w.tabMain->currentIndex(), 0);

    // The blink timer's tick, run directly.
    EXPECT_FALSE(w.tmrBlink->isEnabled());
    // Thirteen ticks go once round the 12 colours and one further, which proves the index wraps:
    // 13 % 12 is 1.
    for (int i = 0; i < 13; ++i)
        w.tmrBlink->tick();
    EXPECT_EQ(w.blinkStep, 1);

    // Selects the cash row, so the picture shows a selection together with the coloured text.
    testui::clickCell(grid, 6, 3);
    const QString shot = testui::saveScreenshot(w, "sample_window");
    const QImage image(shot);
    ASSERT_FALSE(image.isNull());
    // The picture is measured in device pixels and the window in logical ones: at a ratio of 2,
    // the image is twice as wide and high.
    EXPECT_EQ(image.size(), w.size() * w.devicePixelRatio());

    // The orders tab as well, for the person looking.
    w.mayOpenOrders = true;
    w.tabMain->setCurrentIndex(1);
    testui::saveScreenshot(w, "sample_window_orders");

    app.forms.unloadAll();
    // Carries out the deletions left pending by the unload now, while the application object and
    // the dialogs still exist.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
