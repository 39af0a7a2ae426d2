/*
 * Builds the entry windows around a KeyedEntryGrid and answers the grid's code lookups from small
 * constant tables. Each window's constructor lays out its frames and buttons, takes an
 * EntryPolicy, hangs its own lookups on the policy's hooks and hands the result to
 * EntryHost::finish, which creates the grid and wires the buttons. From then on the grid calls
 * back: a lookup reads the editor text, finds a table row, fills the cells of the current grid row
 * and returns Commit::Accepted or Commit::Refused. DepartmentHost adds a step in between, choosing
 * the table by the department code in column 1. A switch in EntryHost makes lookups throw a
 * DatabaseError, so a lost connection can be played through.
 */
#include "entryhosts.h"

#include "platform/data/databaseerror.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"
#include "platform/values/numbers.h"
#include "platform/values/texts.h"

#include <QGroupBox>

namespace {

// One row of a lookup table. All fields are text because they go into grid cells as they stand;
// only the amount calculations turn a price into a number.
struct Line
{
    const char *code;
    const char *name;
    const char *price;
    // In kServices this holds the department code, which lookupService passes to lineOf as the
    // section to match.
    const char *extra; // section of an exam, frequency of a dosage
};

const Line kExams[] = {
    {"1001", "COMPLETE BLOOD COUNT", "350", "HEM"},
    {"1002", "URINALYSIS", "150", "CM"},
    {"1003", "FASTING BLOOD SUGAR", "200", "CHE"},
};
const Line kDrugs[] = {
    {"101", "PARACETAMOL 500MG TAB", "12.5", ""},
    {"102", "AMOXICILLIN 500MG CAP", "8", ""},
    {"103", "IBUPROFEN 400MG TAB", "5.25", ""},
};
const Line kSupplies[] = {
    {"201", "SYRINGE 5CC", "10", ""},
    {"202", "GAUZE PAD 4X4", "2.5", ""},
};
const Line kDosages[] = {
    {"BID", "TWICE A DAY", "", "2"},
    {"TID", "THREE TIMES A DAY", "", "3"},
};
// The last field splits this table by department: under LB only L01 and L02 can be found, under
// ZTK only Z01.
const Line kServices[] = {
    {"L01", "CBC", "350", "LB"},
    {"L02", "URINALYSIS", "150", "LB"},
    {"Z01", "NEBULIZATION", "250", "ZTK"},
};
const Line kDoctors[] = {
    {"D01", "SANTOS ,MARIA", "", ""},
    {"D02", "REYES ,JOSE", "", ""},
};

// Finds the row for what was typed, or nullptr when the text is empty or nothing matches. The
// pointer refers to a constant table, so callers may keep it without owning it. Matching is
// case-sensitive. With a section given, rows of other sections are skipped in both passes: "NEB"
// finds Z01 under ZTK but nothing under LB.
template <size_t N>
const Line *lineOf(const Line (&lines)[N], const QString &typed, const char *section = nullptr)
{
    const QString key = values::trimBlanks(typed);
    if (key.isEmpty())
        return nullptr;
    // Exact codes get a full pass of their own before names are tried, so a name further up the
    // table can't win over a code further down. In the name pass the first row in table order wins
    // when several names share the typed letters.
    for (const Line &l : lines)
        if ((!section || QString::fromUtf8(l.extra) == QString::fromUtf8(section)) && key == QString::fromUtf8(l.code))
            return &l;
    // First letters of the name, as the code searches and pick lists offer.
    for (const Line &l : lines)
        if ((!section || QString::fromUtf8(l.extra) == QString::fromUtf8(section))
            && QString::fromUtf8(l.name).startsWith(key))
            return &l;
    return nullptr;
}

QString s(const char *text)
{
    return QString::fromUtf8(text);
}

// Creates a push button owned by its parent, so the returned pointer must not be deleted by the
// caller. The object name, index in brackets included, is what findChild would look for. Position
// and size are in twips, not pixels.
QPushButton *button(const QString &name, const QString &caption, QWidget *parent, int left, int top, int width,
                    int height)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    forms::placeTwips(b, left, top, width, height);
    return b;
}

QGroupBox *frame(const QString &name, const QString &caption, QWidget *parent, int left, int top, int width,
                 int height)
{
    auto *f = new QGroupBox(caption, parent);
    f->setObjectName(name);
    forms::placeTwips(f, left, top, width, height);
    return f;
}

// Shows a message with only an OK button through the current Dialogs object; the answer is dropped
// because there is nothing to choose.
void say(const QString &text, const QString &title = {}, Dialogs::Icon icon = Dialogs::Icon::None)
{
    Dialogs::current().message(text, title, icon, Dialogs::Buttons::Ok);
}

} // namespace

// ---- EntryHost --------------------------------------------------------------

EntryHost::EntryHost(const QString &caption)
{
    setWindowTitle(caption);
}

// Takes the finished policy by value and moves it into the grid, so a constructor must set its
// hooks before this call; changes to its own copy afterwards don't reach the grid. m_entry is
// null-like until here, which is why the constructors touch the prompt only after finish returns.
void EntryHost::finish(EntryPolicy policy, QWidget *container, QWidget *promptParent, int gridLeft, int gridTop,
                       int gridWidth, int gridHeight)
{
    m_entry = new KeyedEntryGrid(std::move(policy), container, promptParent);
    forms::placeTwips(m_entry->grid(), gridLeft, gridTop, gridWidth, gridHeight);
    m_entry->setUp();
    // A window without one of these buttons leaves the pointer unset and gets no connection. A
    // button assigned after finish would stay dead, so m_delete and m_ignore have to be filled in
    // first.
    if (m_delete)
        connect(m_delete, &QPushButton::clicked, m_entry, &KeyedEntryGrid::Delete_Click);
    if (m_ignore)
        connect(m_ignore, &QPushButton::clicked, m_entry, &KeyedEntryGrid::Ignore_Click);
}

// The lookup hooks call this before anything else, so a simulated failure leaves the editor text
// and the row's cells as they were.
void EntryHost::throwIfFailing() const
{
    if (m_failLookups)
        throw DatabaseError(QStringLiteral("The connection to the server was lost."));
}

// ---- RequestHost ------------------------------------------------------------

RequestHost::RequestHost()
    : EntryHost(QStringLiteral("Laboratory Request Entry"))
{
    setObjectName(QStringLiteral("frmRequest"));
    forms::resizeTwips(this, 11520, 4530);
    QGroupBox *fraReq = frame(QStringLiteral("fraReq"), QString(), this, 60, 0, 11415, 3780);
    QGroupBox *fraMessage = frame(QStringLiteral("fraMessage"), QStringLiteral("Message"), this, 60, 3780, 7200, 660);
    button(QStringLiteral("cmdOption(0)"), QStringLiteral("&Accept"), this, 7440, 3900, 1215, 495);
    button(QStringLiteral("cmdOption(1)"), QStringLiteral("&Exit"), this, 8760, 3900, 1215, 495);
    m_delete = button(QStringLiteral("cmdOption(2)"), QStringLiteral("&Delete"), this, 10080, 3900, 1215, 495);

    EntryPolicy policy = EntryPolicies::frmRequest();
    policy.hooks.codeLookups[1] = [this](KeyedEntryGrid &g, int row) { return lookupExam(g, row); };
    // Reads the code out of the grid at the moment of the call, so it relies on the row still
    // holding its cells when the hook runs.
    policy.hooks.deletingRow = [this](int row) { deletedCodes.append(values::trimBlanks(m_entry->cell(row, 1))); };
    policy.hooks.committed = [this](int row, int column) { commits.append({row, column}); };
    // Counts each key passed through and returns its upper-case form, for example 97 ("a") becomes
    // 65 ("A").
    policy.hooks.allUppers = [this](int code) {
        ++keysTurned;
        return QChar(code).toUpper().unicode();
    };
    finish(std::move(policy), fraReq, fraMessage, 60, 150, 11295, 3600);
    forms::placeTwips(m_entry->prompt(), 120, 240, 6960, 360);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    m_entry->prompt()->setFont(font);
}

// Resolves the typed text to an exam and fills columns 1 to 6. Typing "URINA" puts 1002 in the
// editor and column 1, URINALYSIS in column 2, 1 in column 3, 150 in column 4, CM in column 5 and
// N in column 6.
Commit RequestHost::lookupExam(KeyedEntryGrid &g, int row)
{
    throwIfFailing();
    const Line *exam = lineOf(kExams, g.editorText());
    if (!exam)
        return Commit::Refused; // the nurse closed the search without a choice
    g.setEditorText(s(exam->code));
    g.setCell(row, 1, s(exam->code));
    g.setCell(row, 2, s(exam->name));
    g.setCell(row, 4, s(exam->price));
    g.setCell(row, 5, s(exam->extra));
    g.setCell(row, 3, QStringLiteral("1"));
    g.setCell(row, 6, QStringLiteral("N"));
    // The duplicate check comes after the cells are written, so a refusal has to blank the whole
    // row as well as the editor. It is given the resolved code, not the typed text, so an exam
    // picked by name is compared like one picked by number.
    if (g.Check_Code(g.editorText())) {
        say(QStringLiteral("Can't Request the Same Examination!"), QStringLiteral("Message"),
            Dialogs::Icon::Exclamation);
        g.setEditorText(QString());
        g.blankRow(row);
        return Commit::Refused;
    }
    return Commit::Accepted;
}

// ---- PharmacyHost -----------------------------------------------------------

namespace {

// Maps the window to its policy. Transcription leaves the switch and shares the final return, so
// any value without its own case would get the transcription policy too.
EntryPolicy pharmacyPolicy(PharmacyHost::Window window)
{
    switch (window) {
    case PharmacyHost::Window::CSREntry:
        return EntryPolicies::frmCSREntry();
    case PharmacyHost::Window::PHEntry:
        return EntryPolicies::frmPHEntry();
    case PharmacyHost::Window::Transcription:
        break;
    }
    return EntryPolicies::frmTranscription();
}

} // namespace

// There are no frames here: the window itself is both the grid's container and the prompt's
// parent. The dosage lookup on column 3 is attached for Transcription only.
PharmacyHost::PharmacyHost(Window window)
    : EntryHost(window == Window::CSREntry ? QStringLiteral("Central Supply Request Entry")
                                           : QStringLiteral("Pharmacy Request Entry")),
      m_window(window)
{
    setObjectName(window == Window::CSREntry        ? QStringLiteral("frmCSREntry")
                  : window == Window::PHEntry       ? QStringLiteral("frmPHEntry")
                                                    : QStringLiteral("frmTranscription"));
    forms::resizeTwips(this, 8235, 5280);
    m_delete = button(QStringLiteral("cmdMedOption(2)"), QStringLiteral("&Delete"), this, 4620, 4740, 1095, 435);
    button(QStringLiteral("cmdMedOption(0)"), QStringLiteral("&Save"), this, 5880, 4740, 1095, 435);
    button(QStringLiteral("cmdMedOption(1)"), QStringLiteral("&Cancel"), this, 7080, 4740, 1095, 435);

    EntryPolicy policy = pharmacyPolicy(window);
    policy.hooks.codeLookups[1] = [this](KeyedEntryGrid &g, int row) { return lookupItem(g, row); };
    if (window == Window::Transcription)
        policy.hooks.codeLookups[3] = [this](KeyedEntryGrid &g, int row) { return lookupDosage(g, row); };
    finish(std::move(policy), this, this, 0, 0, 8235, 4560);
    forms::placeTwips(m_entry->prompt(), 60, 4680, 4335, 495);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    font.setBold(true);
    m_entry->prompt()->setFont(font);
}

// Fills a row from the supplies table for CSREntry and from the drugs table for the other two
// windows. The duplicate check runs before the name and price are written, unlike in lookupExam,
// so a refusal has little to undo.
Commit PharmacyHost::lookupItem(KeyedEntryGrid &g, int row)
{
    throwIfFailing();
    // The entry "00" is accepted without any item: the editor is emptied and the row's cells are
    // left alone. It must be tested before the table search, where it would match nothing and be
    // refused.
    if (values::trimBlanks(g.editorText()) == QStringLiteral("00")) {
        g.setEditorText(QString());
        return Commit::Accepted;
    }
    const bool supplies = m_window == Window::CSREntry;
    const Line *item = supplies ? lineOf(kSupplies, g.editorText()) : lineOf(kDrugs, g.editorText());
    if (!item) {
        // An unknown positive number such as 999 counts as a mistyped code: it gets a message and
        // stays in the editor. Other unmatched text is cleared without a message.
        if (values::leadingNumber(g.editorText()) > 0) {
            say(QStringLiteral("Code Not Exists!"));
        } else {
            g.setEditorText(QString()); // the pick list closed without a choice
        }
        return Commit::Refused;
    }
    g.setEditorText(s(item->code));
    if (g.Check_Code(g.editorText())) {
        say(supplies ? QStringLiteral("Can't Request the Same Supply!") : QStringLiteral("Can't Request the Same Medicine!"));
        g.setEditorText(QString());
        if (supplies)
            g.setCell(row, 1, QString());
        return Commit::Refused;
    }
    g.setCell(row, 1, s(item->code));
    g.setCell(row, 2, s(item->name));
    g.setCell(row, 5, s(item->price));
    // The price goes to column 5 in every window, but its second copy sits in column 7 for
    // supplies and in column 8 for drugs, where column 7 gets 0 instead.
    if (supplies) {
        g.setCell(row, 7, s(item->price));
        return Commit::Accepted;
    }
    g.setCell(row, 8, s(item->price));
    g.setCell(row, 7, QStringLiteral("0"));
    // PHEntry has no dosage lookup, so frequency, quantity and remark are preset here.
    // Transcription leaves columns 3 and 4 to lookupDosage.
    if (m_window == Window::PHEntry) {
        g.setCell(row, 3, QStringLiteral("PRN"));
        g.setCell(row, 4, QStringLiteral("1"));
        g.setCell(row, 6, QStringLiteral("PRN/REPLACEMENT"));
    }
    return Commit::Accepted;
}

// Writes the dosage code to column 3 and its frequency to column 4: "TID" gives TID and 3. An
// unknown code brings a message and changes no cell.
Commit PharmacyHost::lookupDosage(KeyedEntryGrid &g, int row)
{
    throwIfFailing();
    const Line *dosage = lineOf(kDosages, g.editorText());
    if (!dosage) {
        say(QStringLiteral("Dosage Code Does not Exist !"));
        return Commit::Refused;
    }
    g.setCell(row, 3, s(dosage->code));
    g.setCell(row, 4, s(dosage->extra));
    return Commit::Accepted;
}

// ---- DepartmentHost ---------------------------------------------------------

DepartmentHost::DepartmentHost(const QString &caption, EntryPolicy policy, bool assessment)
    : EntryHost(caption), m_assessment(assessment)
{
    forms::resizeTwips(this, 11880, 6600);
    QGroupBox *fraCharges = frame(QStringLiteral("fraCharges"), QString(), this, 60, 0, 11520, 3840);
    QGroupBox *fraMessage = frame(QStringLiteral("fraMessage"), QStringLiteral("Message"), this, 60, 3840, 6000, 660);
    QGroupBox *fraDept = frame(QStringLiteral("fraDept"), QStringLiteral("Department Codes"), this, 60, 4560, 11520, 1080);
    const QStringList texts = assessment
        ? QStringList{QStringLiteral("LB - LABORATORY"), QStringLiteral("ZTK - LUMERIC UNIT"), QStringLiteral("PH - PHARMACY"),
                      QStringLiteral("CS - CENTRAL SUPPLY"), QStringLiteral("MD - DOCTOR'S FEE")}
        : QStringList{QStringLiteral("LB - LABORATORY"), QStringLiteral("ZTK - LUMERIC UNIT"), QStringLiteral("PH - PHARMACY"),
                      QStringLiteral("CS - CENTRAL SUPPLY")};
    QFont small(QStringLiteral("Arial"));
    small.setPointSizeF(6.75);
    // Nine labels are always made, five to a row, and those beyond the known departments stay
    // blank. Label 7, for instance, lands in the second row at left 120 + 2 * 2280 = 4680 and top
    // 240 + 360 = 600.
    for (int i = 0; i < 9; ++i) {
        auto *label = new QLabel(i < texts.size() ? texts[i] : QString(), fraDept);
        label->setObjectName(QStringLiteral("lblDepartment(%1)").arg(i));
        label->setFont(small);
        forms::placeTwips(label, 120 + (i % 5) * 2280, 240 + (i / 5) * 360, 2200, 300);
        m_departments.append(label);
    }
    button(QStringLiteral("Command1(0)"), QStringLiteral("&Save"), this, 6240, 3960, 1035, 435);
    m_ignore = button(QStringLiteral("Command1(1)"), QStringLiteral("&Ignore"), this, 7320, 3960, 1035, 435);
    button(QStringLiteral("Command1(2)"), QStringLiteral("E&xit"), this, 8400, 3960, 1035, 435);
    m_delete = button(QStringLiteral("Command1(4)"), QStringLiteral("&Delete"), this, 9480, 3960, 1035, 435);

    policy.hooks.codeLookups[2] = [this](KeyedEntryGrid &g, int row) { return lookupItem(g, row); };
    // The labels are filled before finish, so their texts are there from the moment the grid is
    // set up. The hook reads them afresh on each call instead of keeping a copy.
    policy.hooks.departmentLabels = [this] { return departmentTexts(); };
    finish(std::move(policy), fraCharges, fraMessage, 60, 150, 11295, 3600);
    forms::placeTwips(m_entry->prompt(), 120, 240, 5760, 360);
}

QStringList DepartmentHost::departmentTexts() const
{
    QStringList texts;
    for (const QLabel *label : m_departments)
        texts.append(label->text());
    return texts;
}

// Sends the lookup for column 2 to the table that fits the row's department: PH and CS to stock,
// MD to doctors in assessment windows, the rest to services. The department must therefore be in
// column 1 first.
Commit DepartmentHost::lookupItem(KeyedEntryGrid &g, int row)
{
    throwIfFailing();
    const QString department = g.cell(row, 1);
    if (!g.CheckDepartment(department))
        return Commit::Accepted; // no lookup under an unknown department; the cursor moves on
    const QString code = values::trimBlanks(department);
    if (code == QStringLiteral("PH") || code == QStringLiteral("CS"))
        return lookupStock(g, row, code);
    if (m_assessment && code == QStringLiteral("MD"))
        return lookupDoctor(g, row);
    return lookupService(g, row, code);
}

// Handles drugs (PH) and supplies (CS) in up to two searches. Text without a positive leading
// number is treated as a name and replaced by its code, so "IBU" becomes 103; the second search
// then runs on that code. An unmatched name empties the editor and is refused silently, while an
// unmatched number such as 999 brings the message.
Commit DepartmentHost::lookupStock(KeyedEntryGrid &g, int row, const QString &department)
{
    const bool drugs = department == QStringLiteral("PH");
    if (!(values::leadingNumber(g.editorText()) > 0)) {
        const Line *picked = drugs ? lineOf(kDrugs, g.editorText()) : lineOf(kSupplies, g.editorText());
        g.setEditorText(picked ? s(picked->code) : QString());
        if (!picked)
            return Commit::Refused;
    }
    const Line *item = drugs ? lineOf(kDrugs, g.editorText()) : lineOf(kSupplies, g.editorText());
    if (!item) {
        say(QStringLiteral("Code Not Exists!"));
        return Commit::Refused;
    }
    g.setEditorText(s(item->code));
    // On a duplicate only column 3 is emptied and the resolved code stays in the editor; no other
    // cell has been written yet.
    if (g.Check_Code(g.editorText())) {
        say(QStringLiteral("Can't charge the same Medicine/Supply !"));
        g.setCell(row, 3, QString());
        return Commit::Refused;
    }
    g.setCell(row, 2, s(item->code));
    g.setCell(row, 3, s(item->name));
    g.setCell(row, 5, s(item->price));
    g.setCell(row, 7, drugs ? QStringLiteral("22") : QStringLiteral("21"));
    g.setCell(row, 8, QStringLiteral("4100"));
    g.setCell(row, 4, QStringLiteral("1"));
    // The product is read back from the cells, so quantity and price must be set before it: 1 *
    // 12.5 gives 12.5 for code 101. Any earlier quantity has just been overwritten with 1.
    g.setCell(row, 6, values::decimalText(values::leadingNumber(g.cell(row, 4)) * values::leadingNumber(g.cell(row, 5))));
    // Only the charge windows keep a second copy of the price in column 10.
    if (!m_assessment)
        g.setCell(row, 10, g.cell(row, 5));
    return Commit::Accepted;
}

Commit DepartmentHost::lookupService(KeyedEntryGrid &g, int row, const QString &department)
{
    // The department narrows the search to its own services. The temporary byte array lives until
    // the end of this statement, which is long enough because lineOf doesn't keep the section
    // pointer.
    const Line *service = lineOf(kServices, g.editorText(), department.toUtf8().constData());
    if (!service)
        return Commit::Refused; // the search was closed without a choice
    g.setEditorText(s(service->code));
    if (g.Check_Code(g.editorText())) {
        say(QStringLiteral("Can't charge the same Service !"));
        return Commit::Refused;
    }
    g.setCell(row, 2, s(service->code));
    g.setCell(row, 3, s(service->name));
    g.setCell(row, 5, s(service->price));
    g.setCell(row, 8, QStringLiteral("4200"));
    // Assessment windows stop here with a quantity of 1 and leave columns 6 and 10 unwritten.
    if (m_assessment) {
        g.setCell(row, 4, QStringLiteral("1"));
        return Commit::Accepted;
    }
    // Unlike stock items, a quantity already in the row is kept, and the amount follows it: 2 in
    // column 4 with service L01 gives 2 * 350 = 700.
    if (g.cell(row, 4).isEmpty())
        g.setCell(row, 4, QStringLiteral("1"));
    g.setCell(row, 6, values::decimalText(values::leadingNumber(g.cell(row, 4)) * values::leadingNumber(g.cell(row, 5))));
    g.setCell(row, 10, g.cell(row, 5));
    return Commit::Accepted;
}

// Fills in code and name and sets the price to 0, leaving the fee to be entered. There is no
// Check_Code call, so this lookup doesn't refuse a doctor who is already on another row.
Commit DepartmentHost::lookupDoctor(KeyedEntryGrid &g, int row)
{
    const Line *doctor = lineOf(kDoctors, g.editorText());
    if (!doctor)
        return Commit::Refused;
    g.setCell(row, 2, s(doctor->code));
    g.setCell(row, 3, s(doctor->name));
    g.setCell(row, 5, QStringLiteral("0"));
    return Commit::Accepted;
}

// Both windows share title and layout and differ in policy and object name. The false flag gives
// four departments and makes the lookups write column 10.
ChargeHost::ChargeHost(Window window)
    : DepartmentHost(QStringLiteral("POST CHARGES"),
                     window == Window::Charge ? EntryPolicies::frmCharge() : EntryPolicies::frmRecievable(), false)
{
    setObjectName(window == Window::Charge ? QStringLiteral("frmCharge") : QStringLiteral("frmRecievable"));
}

// Passes true, which brings in the MD department and its doctor lookup. The name is set here
// because the base constructor doesn't know which window it is building.
AssessmentHost::AssessmentHost(Window window)
    : DepartmentHost(QStringLiteral("Cash Assessment Entry"),
                     window == Window::CashAssessment ? EntryPolicies::frmCashAssessment()
                                                      : EntryPolicies::frmAssessmentEntry(),
                     true)
{
    setObjectName(window == Window::CashAssessment ? QStringLiteral("frmCashAssessment")
                                                   : QStringLiteral("frmAssessmentEntry"));
}
