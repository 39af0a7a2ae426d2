/*
 * Builds the nursing profile tab and carries a patient's history, allergies and physical findings
 * between its controls and the database. Get_PatientProfile empties the controls, then ticks the
 * allergies from the patient master and fills the rest from the admission's profile record. Edit
 * unlocks the text boxes and enables Save, which packs the ticked boxes into a fixed number of
 * slots and writes allergies and profile in one transaction. Tick boxes are known by their index,
 * so the caption arrays, the allergy codes and the stored numbers depend on one common order.
 */
#include "nursingprofilepage.h"

#include "charthost.h"
#include "kestrova/common/workstation.h"
#include "nursingrecord.h"
#include "platform/data/connection.h"
#include "platform/forms/anchors.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/textarea.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"
#include "platform/values/datetimes.h"
#include "platform/values/texts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <functional>

namespace {

// Same order as allergyCodes(): the caption at index 8, Aspirin, is stored as the code at index 8,
// M2. Adding or moving an entry here means doing the same there.
const char *const kAllergies[] = {"Fish (tuna)", "Eggs",    "Shrimps",        "Crabs",   "Chicken", "Salted Fish",
                                  "Anchovy Sauce", "Penicillin", "Aspirin", "Urobison (IVP)", "Pollens", "House Dust"};
// Stored by position, counted from 1, so Asthma at index 11 is kept as 12. Reordering or inserting
// captions would change what the records already stored mean; a new one belongs at the end. The
// same holds for the family and personal lists.
const char *const kPastHistory[] = {"Measles",       "Whooping Cough", "Mumps",          "Chicken Pox", "Tonsilitis",
                                    "Scarlet Fever", "Diptheria",      "Rhuematic Fever", "Typhoid Fever", "Malaria",
                                    "Pleurisy",      "Asthma",         "Influenza",      "Arthritis",   "Amoebiasis",
                                    "HIV",           "Gonorrhea",      "Syphilis"};
// Numbered separately from the past history: Arthritis is 7 here and 14 there.
const char *const kFamilyHistory[] = {"Cancer",   "Tuberculosis", "Kidney Disease", "Heart Disease",
                                      "Diabetes", "Henophilia",   "Arthritis",      "Nervous"};
const char *const kPersonalSocial[] = {"Smoking", "Alcohol Intake", "Use/Abuse of Prohibited Drugs"};

// How many values of each group a record can hold. These counts size the lists passed to the save
// procedures, name the columns read back (PH1 to PH4, for example) and, for the first three
// groups, set how many boxes may be ticked.
constexpr int kAllergySlots = 5, kPastSlots = 4, kFamilySlots = 4, kPersonalSlots = 3;

// The profile columns of the ten text boxes, in the boxes' order.
const char *const kProfileColumns[] = {"briefhistory", "PEskin",      "PEheadneck",  "PEthorax",  "PEabdomen",
                                       "PEextremeties", "PElympnodes", "PEgenitalia", "PErectal", "PEneurological"};

constexpr int kCheckHeight = 255, kFirstCheckTop = 260;

using ValueOfBox = std::function<QString(int index)>;

QString numberOfBox(int index) { return QString::number(index + 1); }

// The values of the ticked boxes in index order, then empty texts up to the
// number of slotValues.
QStringList slotsOf(const ControlArray<QCheckBox> &group, int slotCount, const ValueOfBox &valueOf)
{
    // The result has exactly slotCount entries, because the save procedures take their values by
    // position and a shorter list would shift all that follow. Past history ticks at indexes 0 and
    // 11 give "1", "12" and two empty texts. Ticks beyond slotCount are left out.
    QStringList out;
    group.forEach([&](int index, QCheckBox *box) {
        if (box->isChecked() && out.size() < slotCount)
            out << valueOf(index);
    });
    while (out.size() < slotCount)
        out << QString();
    return out;
}

// Ticks each box whose value a slot holds; other values tick nothing.
void tickFromSlots(const ControlArray<QCheckBox> &group, const QStringList &slotValues, const ValueOfBox &valueOf)
{
    // Values are compared as text, without regard to case and after trimming, so "m2 " ticks the
    // box for M2. Boxes are ticked here but not cleared, so the group must have been emptied first
    // or the previous patient's ticks would remain.
    for (const QString &slot : slotValues) {
        const QString value = values::trimBlanks(slot);
        if (value.isEmpty())
            continue;
        group.forEach([&](int index, QCheckBox *box) {
            if (value.compare(valueOf(index), Qt::CaseInsensitive) == 0)
                box->setChecked(true);
        });
    }
}

// Makes a titled frame with one tick box per caption, filled down each column before the next
// begins. N comes from the array itself, so the number of boxes follows the captions.
template <size_t N>
QGroupBox *checkGroup(const QString &title, ControlArray<QCheckBox> &group, const char *const (&captions)[N],
                      int columns, int columnWidth, int pitch, QWidget *parent, int left, int top, int width,
                      int height)
{
    auto *frame = new QGroupBox(title, parent);
    forms::placeTwips(frame, left, top, width, height);
    // The first row clear of the frame's line, wherever the style draws it
    // below the title.
    const int firstTop = std::max(kFirstCheckTop, forms::pixelsToTwips(frame->contentsRect().top() + 1));
    // Rounds up, so a last column that is not full still gets its place. The 12 allergies in 2
    // columns make 6 rows; index 7, Penicillin, then falls in column 7 / 6 = 1 and row 7 % 6 = 1.
    const int rows = int((N + size_t(columns) - 1) / size_t(columns));
    for (int i = 0; i < int(N); ++i) {
        auto *box = group.add(i, new QCheckBox(QString::fromLatin1(captions[i]), frame));
        forms::placeTwips(box, 120 + (i / rows) * columnWidth, firstTop + (i % rows) * pitch,
                          columnWidth - 60, kCheckHeight);
    }
    return frame;
}

} // namespace

// The code stored for each allergy box, by the box's index. Both loading and saving go through
// this list, so a code that is changed here no longer ticks its box for patients stored with the
// old one.
const QStringList &NursingProfilePage::allergyCodes()
{
    static const QStringList codes = {QStringLiteral("F1"), QStringLiteral("F2"), QStringLiteral("F3"),
                                      QStringLiteral("F4"), QStringLiteral("F5"), QStringLiteral("F6"),
                                      QStringLiteral("F7"), QStringLiteral("M1"), QStringLiteral("M2"),
                                      QStringLiteral("M3"), QStringLiteral("O1"), QStringLiteral("O2")};
    return codes;
}

NursingProfilePage::NursingProfilePage(Workstation &ws, ChartHost &chart, QWidget *parent)
    : QWidget(parent), m_ws(ws), m_chart(chart)
{
    setObjectName(QStringLiteral("NursingProfilePage"));
    nursingrecord::useChartFont(*this);
    QFont bold = font();
    bold.setBold(true);

    // A larger chart widens the text boxes and areas and gives the physical
    // examination the added height; the tick boxes keep their places and
    // the buttons stay at the right.
    forms::setDesignSize(this, 14800, 6520);

    // Top frame: the brief history beside what the header load brought.
    auto *top = new QGroupBox(this);
    forms::placeTwips(top, 120, 60, 14560, 1500);
    forms::anchor(top, forms::kStretchRight);
    forms::setDesignSize(top, 14560, 1500);
    nursingrecord::caption(QStringLiteral("Brief History:"), top, 120, 150, 2000)->setFont(bold);
    txtBriefHistory = new TextArea(QStringLiteral("txtBriefHistory"), top);
    forms::placeTwips(txtBriefHistory, 120, 420, 5400, 980);
    forms::anchor(txtBriefHistory, {0, 0.5, 0, 0});
    // Makes one read-only box with its caption. Of any added width the brief history takes half
    // and the two columns of these boxes a quarter each: with 400 twips more, the history grows by
    // 200, the left column moves 200 and grows by 100, and the right column moves 300 and grows by
    // 100.
    auto admissionBox = [&](const QString &name, const QString &label, int left, int labelWidth, int boxWidth, int y) {
        const double column = left < 11040 ? 0.5 : 0.75;
        forms::anchor(nursingrecord::caption(label, top, left, y + 40, labelWidth), {column, 0, 0, 0});
        auto *box = new TextBox(name, top);
        box->setReadOnly(true);
        forms::placeTwips(box, left + labelWidth, y, boxWidth, 330);
        forms::anchor(box, {column, 0.25, 0, 0});
        // A long diagnosis shows from its beginning.
        connect(box, &QLineEdit::textChanged, box, [box] { box->setCursorPosition(0); });
        return box;
    };
    txtADMDiagnosis = admissionBox(QStringLiteral("txtADMDiagnosis"), QStringLiteral("Adm. Diagnosis:"), 5700, 1380,
                                   3780, 300);
    txtChiefComplaints = admissionBox(QStringLiteral("txtChiefComplaints"), QStringLiteral("Chief Complaints:"), 5700,
                                      1380, 3780, 860);
    txtMannerOfAdmission = admissionBox(QStringLiteral("txtMannerOfAdmission"), QStringLiteral("Manner of ADM:"),
                                        11040, 1300, 2160, 300);
    txtImpression = admissionBox(QStringLiteral("txtImpression"), QStringLiteral("Impression:"), 11040, 1300, 2160, 860);

    checkGroup(QStringLiteral("Allergies:"), chkAllergy, kAllergies, 2, 1560, 360, this, 120, 1620, 3300, 2480);
    checkGroup(QStringLiteral("Past History:"), chkPH, kPastHistory, 3, 1680, 360, this, 3480, 1620, 5220, 2480);
    // The pitch equals the height of a box, so the rows touch: four of them end at 260 + 4 * 255 =
    // 1280, inside the frame's 1380. The pitch of 360 used for the groups on the left would run
    // past it.
    checkGroup(QStringLiteral("Family History:"), chkFH, kFamilyHistory, 2, 1560, 255, this, 8760, 1620, 3300, 1380);
    checkGroup(QStringLiteral("Personal and Social History:"), chkPSH, kPersonalSocial, 1, 3120, 255, this, 8760,
               3040, 3300, 1110);

    cmdUpdate = new QPushButton(QStringLiteral("&Edit"), this);
    cmdUpdate->setObjectName(QStringLiteral("cmdUpdate"));
    cmdSaveprofile = new QPushButton(QStringLiteral("&Save"), this);
    cmdSaveprofile->setObjectName(QStringLiteral("cmdSaveprofile"));
    cmdSaveprofile->setEnabled(false);
    cmdProfileRefresh = new QPushButton(QStringLiteral("Refresh"), this);
    cmdProfileRefresh->setObjectName(QStringLiteral("cmdProfileRefresh"));
    cmdEXitProfile = new QPushButton(QStringLiteral("Exit"), this);
    cmdEXitProfile->setObjectName(QStringLiteral("cmdEXitProfile"));
    // The four buttons start at 1740, 2300, 2860 and 3420; the last ends at 3870, clear of the
    // examination frame at 4160.
    int buttonTop = 1740;
    for (QPushButton *button : {cmdUpdate, cmdSaveprofile, cmdProfileRefresh, cmdEXitProfile}) {
        forms::placeTwips(button, 12480, buttonTop, 1800, 450);
        forms::anchor(button, forms::kFollowRight);
        buttonTop += 560;
    }

    // The physical examination, three boxes a row.
    auto *exam = new QGroupBox(QStringLiteral("Physical Examinations:"), this);
    forms::placeTwips(exam, 120, 4160, 14560, 2300);
    forms::anchor(exam, forms::kFill);
    forms::setDesignSize(exam, 14560, 2300);
    // Holds the address of the member pointer, so that the loop below can both create the text
    // area and store it in the page's field.
    struct Finding
    {
        TextArea **box;
        const char *name, *label;
    };
    const Finding findings[] = {
        {&txtSkin, "txtSkin", "Skin:"},
        {&txtHeadNeck, "txtHeadNeck", "Head/Neck:"},
        {&txtThorax, "txtThorax", "Thorax:"},
        {&txtAbdomen, "txtAbdomen", "Abdomen:"},
        {&txtExtremeties, "txtExtremeties", "Extremeties:"},
        {&txtLympNodes, "txtLympNodes", "Lymp Nodes:"},
        {&txtGenitalia, "txtGenitalia", "Genitalia:"},
        {&txtRectal, "txtRectal", "Rectal:"},
        {&txtNeurological, "txtNeurological", "Neurological:"},
    };
    constexpr int kFindingWidth = 4680;
    for (int i = 0; i < int(std::size(findings)); ++i) {
        // Index 5, for example, is column 2 of row 1: left is 120 + 2 * 4800 = 9720 and the
        // caption's top is 250 + 680 = 930, with the text area 240 below it.
        const int left = 120 + (i % 3) * (kFindingWidth + 120);
        const int y = 250 + (i / 3) * 680;
        // Shares of the added size: a box moves by one third for each column or row before it and
        // grows by one third itself. The divisor 3.0 matters, since whole-number division would
        // give 0 for all of them.
        const double column = (i % 3) / 3.0, row = (i / 3) / 3.0, third = 1 / 3.0;
        forms::anchor(nursingrecord::caption(QString::fromLatin1(findings[i].label), exam, left, y, kFindingWidth),
                      {column, third, row, 0});
        *findings[i].box = new TextArea(QString::fromLatin1(findings[i].name), exam);
        forms::placeTwips(*findings[i].box, left, y + 240, kFindingWidth, 400);
        forms::anchor(*findings[i].box, {column, third, row, third});
    }
    txtLympNodes->setAdvancesOnEnter(true);
    // Must follow the loop above, because it goes through profileBoxes(), which reads the pointers
    // the loop sets. The page thus starts locked, with Save disabled, until Edit is pressed.
    setProfileLocked(true);

    // The limits match the slots of the record, so whatever stays ticked can be stored. The
    // personal and social group has three boxes for three slots and needs no such rule.
    chkAllergy.connect(&QCheckBox::toggled, [this](int index, bool) {
        enforceLimit(chkAllergy, kAllergySlots, QStringLiteral("Choose only Five"), index);
    });
    chkPH.connect(&QCheckBox::toggled, [this](int index, bool) {
        enforceLimit(chkPH, kPastSlots, QStringLiteral("Choose only Four"), index);
    });
    chkFH.connect(&QCheckBox::toggled, [this](int index, bool) {
        enforceLimit(chkFH, kFamilySlots, QStringLiteral("Choose only Four"), index);
    });
    connect(cmdUpdate, &QPushButton::clicked, this, [this] { cmdUpdate_Click(); });
    connect(cmdSaveprofile, &QPushButton::clicked, this, [this] { cmdSaveprofile_Click(); });
    // Refresh is a full reload: entries not yet saved are dropped, while the lock and the Save
    // button stay as they were.
    connect(cmdProfileRefresh, &QPushButton::clicked, this, [this] { Get_PatientProfile(); });
    connect(cmdEXitProfile, &QPushButton::clicked, this, [this] { nursingrecord::closeChartWhenShown(m_chart); });
}

// The one order of the ten text boxes. It must match kProfileColumns, which is paired with it by
// index when loading, and the order in which Nurse_SaveProfile takes its texts. The four read-only
// admission boxes are not part of it, so clearing, locking and saving pass them by.
QList<TextArea *> NursingProfilePage::profileBoxes() const
{
    return {txtBriefHistory, txtSkin,      txtHeadNeck, txtThorax, txtAbdomen,
            txtExtremeties,  txtLympNodes, txtGenitalia, txtRectal, txtNeurological};
}

// Counts the group after the change and takes back the tick that exceeded the limit, so earlier
// choices stand. With five allergies ticked, a sixth makes the count 6, the message appears and
// the sixth is cleared. Loading also triggers this rule, but stays silent because a record holds
// no more values than the limit.
void NursingProfilePage::enforceLimit(ControlArray<QCheckBox> &group, int limit, const QString &refusal, int clicked)
{
    int ticked = 0;
    group.forEach([&](int, QCheckBox *box) { ticked += box->isChecked() ? 1 : 0; });
    if (ticked <= limit)
        return;
    Dialogs::current().message(refusal);
    // Clearing it runs this rule once more, at the limit.
    group[clicked]->setChecked(false);
}

// Affects the text boxes alone. Ticks can be changed while the page is locked, but they are
// written only through Save, which Edit enables.
void NursingProfilePage::setProfileLocked(bool locked)
{
    for (TextArea *box : profileBoxes())
        box->setReadOnly(locked);
}

void NursingProfilePage::cmdUpdate_Click()
{
    setProfileLocked(false);
    cmdSaveprofile->setEnabled(true);
}

// Clearing a tick runs the limit rule as well, but the count can only fall, so no message appears.
// Read-only text boxes are emptied too, since the lock stops typing and not changes made by the
// program.
void NursingProfilePage::clearEverything()
{
    for (auto *group : {&chkAllergy, &chkPH, &chkFH, &chkPSH})
        group->forEach([](int, QCheckBox *box) { box->setChecked(false); });
    for (TextArea *box : profileBoxes())
        box->clear();
}

// Clearing comes first because the loads add ticks without removing any, and leave the texts alone
// when no record exists. Each load reports its own errors, so a failed allergy read does not keep
// the admission's profile from being shown.
void NursingProfilePage::Get_PatientProfile()
{
    clearEverything();
    loadAllergies();
    loadAdmissionProfile();
}

// Allergies belong to the patient, not to the admission: they are looked up by hospital number
// alone, so they appear even when this admission has no profile yet. A patient who is not found
// leaves the boxes unticked.
void NursingProfilePage::loadAllergies()
{
    nursingrecord::runReported(QStringLiteral("Error While Loading Patient Profile  "), [this] {
        Quorvant::clsPatientSearch &search = m_ws.PatientSearch();
        if (!search.ValidatePatient(m_chart.hospitalNumber()))
            return;
        const auto &master = search.PatientMaster;
        const QStringList slotValues = {master.Allergy1.code, master.Allergy2.code, master.Allergy3.code,
                                   master.Allergy4.code, master.Allergy5.code};
        tickFromSlots(chkAllergy, slotValues, [](int index) { return allergyCodes().value(index); });
    });
}

void NursingProfilePage::loadAdmissionProfile()
{
    nursingrecord::runReported(QStringLiteral("Error While Loading Patient Profile  "), [this] {
        const Recordset profile = m_ws.CurrentUser().SQLConnection().execute(
            QStringLiteral("SELECT * FROM STATION..tbNurseProfile WHERE Hospnum = ? AND IDNum = ?"),
            {Value(m_chart.hospitalNumber()), Value(m_chart.admissionNumber())});
        // No profile has been written for this admission yet, so the page stays empty and a first
        // one can be entered.
        if (profile.isEof())
            return;
        const QList<TextArea *> boxes = profileBoxes();
        for (int i = 0; i < boxes.size(); ++i)
            boxes[i]->setText(profile.field(QString::fromLatin1(kProfileColumns[i])).toString());
        // Gathers numbered columns into a list: "PSH" with 3 reads PSH1, PSH2 and PSH3.
        auto slotsNamed = [&](const char *prefix, int count) {
            QStringList slotValues;
            for (int n = 1; n <= count; ++n)
                slotValues << profile.field(QString::fromLatin1(prefix) + QString::number(n)).toString();
            return slotValues;
        };
        tickFromSlots(chkPH, slotsNamed("PH", kPastSlots), numberOfBox);
        tickFromSlots(chkFH, slotsNamed("FH", kFamilySlots), numberOfBox);
        tickFromSlots(chkPSH, slotsNamed("PSH", kPersonalSlots), numberOfBox);
    });
}

// Writes what the page shows as one whole: the allergies under the hospital number, and the rest
// under hospital and admission number together.
void NursingProfilePage::cmdSaveprofile_Click()
{
    if (!nursingrecord::patientShown(m_chart))
        return;
    const QStringList allergies =
        slotsOf(chkAllergy, kAllergySlots, [](int index) { return allergyCodes().value(index); });
    const QStringList past = slotsOf(chkPH, kPastSlots, numberOfBox);
    const QStringList family = slotsOf(chkFH, kFamilySlots, numberOfBox);
    const QStringList personal = slotsOf(chkPSH, kPersonalSlots, numberOfBox);
    auto texts = [](const QStringList &list) {
        ValueList out;
        for (const QString &s : list)
            out << Value(s);
        return out;
    };

    const bool saved = nursingrecord::runReported(QStringLiteral("Error While Saving Patient Profile  "), [&] {
        m_ws.Get_ServerDate();
        Connection &db = m_ws.CurrentUser().SQLConnection();
        // Both procedures run before the single commit, so a failure in the second does not leave
        // new allergies committed beside an old profile.
        Transaction transaction(db);
        db.call(QStringLiteral("STATION..Nurse_SaveAllergy"), ValueList{Value(m_chart.hospitalNumber())} + texts(allergies));
        ValueList profile{Value(m_chart.hospitalNumber()), Value(m_chart.admissionNumber())};
        for (TextArea *box : profileBoxes())
            profile << Value(box->text());
        // The order is past, personal, family, which is not the order of the groups on screen or
        // in the load. With 2 numbers, 10 texts, 4 + 3 + 4 slots, the time and the employee code,
        // the procedure gets 25 values by position.
        profile << texts(past) << texts(personal) << texts(family);
        profile << Value(values::formatDateTime(m_ws.ServerNow, values::DateForm::DateTimeAmPm))
                << Value(m_ws.CurrentUser().EmployeeCode());
        db.call(QStringLiteral("STATION..Nurse_SaveProfile"), profile);
        transaction.commit();
    });
    // Locked again only once the profile is written: after a failure the
    // nurse's entries stay open for another try.
    if (!saved)
        return;
    cmdSaveprofile->setEnabled(false);
    setProfileLocked(true);
}
