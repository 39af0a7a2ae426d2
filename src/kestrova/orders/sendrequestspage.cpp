// The tab's controls, the catalogue load and the order grid's own
// routines; the picks from the three chart lists are in chartlistpicks.cpp.
#include "sendrequestspage.h"

#include "cataloguelist.h"
#include "departmentpicker.h"
#include "laboratoryprofiles.h"

#include "components/componenterror.h"
#include "kestrova/common/workstation.h"
#include "platform/data/connection.h"
#include "platform/data/databaseerror.h"
#include "platform/forms/anchors.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/twips.h"
#include "platform/values/texts.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The lists an order line can name, in the order the removal tests them.
const char *const kOrderLists[] = {"lstListUltra", "lstListXray", "lstListLaboratory", "lstListAudio", "lstListCT",
                                   "lstListHS",    "lstListNuclear", "lstListPT",     "lstListRTS"};

// A caption is 195 twips high and buildControls puts it at 165, so it ends at 360, exactly where
// the lists begin. The bottom alignment sets the text right above its list; a change to either
// number moves the two apart.
QLabel *caption(QWidget *parent, const QString &text, int left, int top, int width)
{
    auto *label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    forms::placeTwips(label, left, top, width, 195);
    return label;
}

QPushButton *button(QWidget *parent, const char *name, const QString &text, int left, int top, int width, int height)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromUtf8(name));
    forms::placeTwips(b, left, top, width, height);
    return b;
}

} // namespace

// Builds the controls and their connections but reads no catalogue: the lists stay empty until
// Load_ExamCatalogues is called. The workstation and the chart are kept by reference, so both must
// outlive the page.
SendRequestsPage::SendRequestsPage(Workstation &ws, OrderHost &chart, QWidget *parent)
    : QWidget(parent), m_ws(ws), m_chart(chart)
{
    setObjectName(QStringLiteral("SendRequestsPage"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    setFont(font);
    buildControls();

    auto refusal = [](const char *what) {
        return QStringLiteral("Sorry you don't have access right to Request %1 Exams!").arg(QString::fromUtf8(what));
    };
    // Filled only after buildControls, because each entry copies a list pointer that is set there.
    // The department code and the refusal text travel with the list, so one click handler can
    // serve all three.
    m_chartLists = {
        {lstListLaboratory, QStringLiteral("lstListLaboratory"), QStringLiteral("LB"), refusal("Laboratory"), true},
        {lstListUltra, QStringLiteral("lstListUltra"), QStringLiteral("US"), refusal("Ultrasound"), false},
        {lstListXray, QStringLiteral("lstListXray"), QStringLiteral("XR"), refusal("Xray"), false},
    };
    // Each connection holds a reference to its element of m_chartLists, so the vector must not be
    // refilled or grown afterwards. The loop variable has to stay a reference as well: a copy
    // would be gone by the time a click arrives.
    for (const ChartList &kind : m_chartLists)
        connect(kind.list, &CheckList::lineClicked, this,
                [this, &kind](int row, bool ticked) { listClicked(kind, row, ticked); });
    connect(lstListOthers, &CheckList::lineClicked, this, &SendRequestsPage::lstListOthers_Click);
    connect(mshflexOrders, &FlexGrid::doubleClicked, this, &SendRequestsPage::removeCurrentOrderLine);
    connect(cmdDelete, &QPushButton::clicked, this, &SendRequestsPage::removeCurrentOrderLine);
    connect(cmdExit, &QPushButton::clicked, this, [this] { m_chart.Close_Chart(); });
    connect(cmdSave, &QPushButton::clicked, this, &SendRequestsPage::Submit_Requests);
    connect(cmdLabMore, &QPushButton::clicked, this, [this] { searchExams(QStringLiteral("LB")); });
    connect(cmdXrayMore, &QPushButton::clicked, this, [this] { searchExams(QStringLiteral("XR")); });
    connect(cmdUltraMore, &QPushButton::clicked, this, [this] { searchExams(QStringLiteral("US")); });
}

// The controls are children of this widget, so Qt deletes them along with it and nothing is
// released by hand.
SendRequestsPage::~SendRequestsPage() = default;

void SendRequestsPage::buildControls()
{
    // The chart's frame "Common Diagnostic Exams" holds the area at its
    // top left, its action panel to the right of it. A larger chart gives
    // each of the three lists a share of its added width and the order
    // column the rest, so that the grid shows the lines' prices.
    forms::resizeTwips(this, 11700, 6060);
    forms::setDesignSize(this, 11700, 6060);
    constexpr double kListShare = 0.1;
    // With 1000 twips of added width, each chart list gains 100 and the order column 700. The four
    // shares have to add up to 1, or the columns leave a gap or overlap as the page grows.
    constexpr double kOrderShare = 1 - 3 * kListShare;

    struct ListPlace
    {
        // A reference to the member pointer itself, so that the loop below can store the list it
        // creates in the page's own field.
        CatalogueList *&list;
        const char *name, *caption;
        int left, top, width, height;
        double column; // where its column starts, in shares of the added width
        double share;
        // A tall list takes the whole added height. The other-departments list keeps its own,
        // because the order grid stands below it in the same column.
        bool tall;
    };
    const ListPlace lists[] = {
        {lstListLaboratory, "lstListLaboratory", "Laboratory", 60, 360, 2415, 5100, 0, kListShare, true},
        {lstListXray, "lstListXray", "Xray", 2520, 360, 2475, 5100, kListShare, kListShare, true},
        {lstListUltra, "lstListUltra", "Ultrasound", 5040, 360, 2415, 5100, 2 * kListShare, kListShare, true},
        {lstListOthers, "lstListOthers", "Other Departments", 7500, 360, 2235, 1500, 3 * kListShare, kOrderShare, false},
    };
    for (const ListPlace &p : lists) {
        forms::anchor(caption(this, QString::fromUtf8(p.caption), p.left, 165, p.width), {p.column, p.share, 0, 0});
        p.list = new CatalogueList(QString::fromUtf8(p.name), this);
        forms::placeTwips(p.list, p.left, p.top, p.width, p.height);
        forms::anchor(p.list, {p.column, p.share, 0, p.tall ? 1.0 : 0.0});
    }

    mshflexOrders = new FlexGrid(QStringLiteral("mshflexOrders"), this);
    forms::placeTwips(mshflexOrders, 7500, 3120, 4155, 2295);
    forms::anchor(mshflexOrders, {3 * kListShare, kOrderShare, 0, 1});
    mshflexOrders->setSelectionMode(FlexGrid::SelectionMode::ByRow);
    mshflexOrders->setFocusRect(FlexGrid::FocusRect::None);

    cmdLabMore = button(this, "cmdLabMore", QStringLiteral("Search Laboratory Exams"), 60, 5520, 2475, 315);
    cmdXrayMore = button(this, "cmdXrayMore", QStringLiteral("Search Xray Exams"), 2580, 5520, 2415, 315);
    cmdUltraMore = button(this, "cmdUltraMore", QStringLiteral("Search Ultrasound Exams"), 5040, 5520, 2475, 315);
    // The counter gives each button the column of the list above it, 0, 0.1 and 0.2 of the added
    // width, so the order of the buttons here must match the order of the lists from left to
    // right.
    for (int i = 0; QPushButton *search : {cmdLabMore, cmdXrayMore, cmdUltraMore})
        forms::anchor(search, {i++ * kListShare, kListShare, 1, 0});
    cmdSave = button(this, "cmdSave", QStringLiteral("&Save"), 7920, 5460, 1215, 435);
    cmdDelete = button(this, "cmdDelete", QStringLiteral("&Delete"), 9240, 5460, 1155, 435);
    cmdExit = button(this, "cmdExit", QStringLiteral("&Exit"), 10500, 5460, 1155, 435);
    for (QPushButton *b : {cmdSave, cmdDelete, cmdExit})
        forms::anchor(b, forms::kFollowRightBottom);

    // Serves as storage only: it holds the profile members that the profile rules look up, and is
    // hidden so that it never appears over the other controls.
    mshflexProfileList = new FlexGrid(QStringLiteral("mshflexProfileList"), this);
    mshflexProfileList->hide();

    ordergrid::layout(*mshflexOrders);
    profilegrid::layout(*mshflexProfileList);
}

// Submit_Requests runs this again after a save or a room change, so whatever the last order left
// behind is emptied before anything is read.
void SendRequestsPage::Load_ExamCatalogues()
{
    RemarksResultRecord &answers = m_ws.RemarksResult;
    answers.SpecimenCode = answers.TransplantCode = answers.DialysisCode = QStringLiteral("0");
    ordergrid::layout(*mshflexOrders);
    profilegrid::layout(*mshflexProfileList);

    CatalogueList *audio = departmentPickerList(m_ws, *this, QStringLiteral("lstListAudio"));
    CatalogueList *heart = departmentPickerList(m_ws, *this, QStringLiteral("lstListHS"));
    CatalogueList *nuclear = departmentPickerList(m_ws, *this, QStringLiteral("lstListNuclear"));
    CatalogueList *rehabilitation = departmentPickerList(m_ws, *this, QStringLiteral("lstListPT"));
    CatalogueList *pulmonary = departmentPickerList(m_ws, *this, QStringLiteral("lstListRTS"));
    CatalogueList *ctScan = departmentPickerList(m_ws, *this, QStringLiteral("lstListCT"));
    // All ten lists are cleared before the first read. If each were cleared just before its own
    // read, a failure could leave old lines, with ticks whose order lines are already gone from
    // the grid.
    for (CatalogueList *list : {audio, heart, nuclear, rehabilitation, pulmonary, ctScan, lstListLaboratory, lstListXray,
                                lstListUltra, lstListOthers})
        list->clearLines();

    m_ws.PendingMessageHead = QStringLiteral("The same exam had been requested at...");
    m_ws.PendingMessageTail = QStringLiteral("   and it is Pending...");

    struct Catalogue
    {
        const char *procedure;
        CatalogueList *list;
        // The tag also selects the kind of line: none means the other departments. The
        // laboratory's "LB" only has to be non-empty, since its lines are built without it, while
        // the remaining tags are passed on with their trailing blank.
        const char *tag; // nullptr: the other departments
        bool laboratory, commonOnly;
    };
    const Catalogue catalogues[] = {
        {"STATION..LaboratoryExams", lstListLaboratory, "LB", true, true},
        {"STATION..XrayExams", lstListXray, "XR ", false, true},
        {"STATION..UltraExams", lstListUltra, "US ", false, true},
        {"STATION..OtherExams", lstListOthers, nullptr, false, false},
        {"STATION..PTExams", rehabilitation, "PT ", false, false},
        {"STATION..CTExams", ctScan, "CT ", false, false},
        {"STATION..RTSExams", pulmonary, "PA ", false, false},
        {"STATION..AudioExams", audio, "AU ", false, false},
        {"STATION..HSExams", heart, "HS ", false, false},
        {"STATION..NuclearExams", nuclear, "NU ", false, false},
    };
    // A catalogue that cannot be read leaves its list empty; the others are
    // still read, and the nurse hears of the failure once.
    QString failure;
    // The try stands inside the loop so that one failing catalogue does not stop those after it.
    // If three fail, only the first description is kept and shown.
    for (const Catalogue &c : catalogues) {
        try {
            loadCatalogue(c.procedure, c.list, c.tag ? QString::fromUtf8(c.tag) : QString(), c.laboratory, c.commonOnly);
        } catch (const DatabaseError &e) {
            if (failure.isEmpty())
                failure = e.description();
        } catch (const ComponentError &e) {
            if (failure.isEmpty())
                failure = e.description();
        }
    }
    if (!failure.isEmpty())
        Dialogs::current().message(QStringLiteral("Error While Loading Exam Catalogues  ") + failure);
}

// Runs one catalogue procedure and adds a line for each row that passes the filters. Errors are
// not handled here; they go up to Load_ExamCatalogues, which collects them.
void SendRequestsPage::loadCatalogue(const char *procedure, CatalogueList *list, const QString &tag, bool laboratory,
                                     bool commonOnly)
{
    const Recordset rows = m_ws.connection().call(QString::fromUtf8(procedure));
    list->setUpdatesEnabled(false);
    for (int r = 0; r < rows.recordCount(); ++r) {
        // Rows of the other departments are taken as they come, without the status and common
        // tests below.
        if (tag.isEmpty()) {
            list->addLine(CatalogueLine::otherDepartmentLine(rows.value(r, u"ItemName"), rows.value(r, u"RevenueID")));
            continue;
        }
        // Null is tested before the text is compared. The comparison is exact, so a status of "a"
        // or "A " leaves the exam out just as a null does.
        const Value &status = rows.value(r, u"Status");
        if (status.isNull() || status.toString() != u"A")
            continue;
        // The three chart lists show only exams marked common; the pickers' lists pass false here
        // and get every row with status "A".
        if (commonOnly) {
            const Value &common = rows.value(r, u"Common");
            if (common.isNull() || common.toString() != u"Y")
                continue;
        }
        const Value &description = rows.value(r, u"Description");
        const Value &code = rows.value(r, u"code");
        list->addLine(laboratory ? CatalogueLine::laboratoryLine(description, code, rows.value(r, u"sectioncode"))
                                 : CatalogueLine::departmentLine(tag, description, code));
    }
    list->setUpdatesEnabled(true);
}

CatalogueList *SendRequestsPage::orderList(const QString &listName)
{
    if (listName == u"lstListLaboratory")
        return lstListLaboratory;
    if (listName == u"lstListXray")
        return lstListXray;
    if (listName == u"lstListUltra")
        return lstListUltra;
    return departmentPickerList(m_ws, *this, listName);
}

// Finds the list through the name stored in the order line. A name outside kOrderLists, a blank
// one included, runs through the loop without a match, and nothing is unticked.
void SendRequestsPage::giveBackListLine(int row)
{
    const OrderLine line = ordergrid::read(*mshflexOrders, row);
    for (const char *name : kOrderLists) {
        if (line.list != QLatin1String(name))
            continue;
        CatalogueList *list = orderList(line.list);
        // The index is stored as text, and toInt turns anything that is not a number into 0. The
        // line's text is passed along with it, and a negative answer means there is no line to
        // untick.
        const int at = list->locate(values::trimBlanks(line.index).toInt(), line.string);
        if (at >= 0)
            list->giveBack(at, line.string);
        list->update();
        return;
    }
}

void SendRequestsPage::removeCurrentOrderLine()
{
    const int row = mshflexOrders->row();
    // Row 0 holds the captions and is never removed. A blank row 1 does pass this test, but its
    // empty list name matches no list.
    if (row < 1 || row >= mshflexOrders->rows())
        return;
    // The row itself goes last: both the list line and the exam code are read from it, and after
    // the removal the same number could mean the next order line.
    giveBackListLine(row);
    Remove_ProfileRows(values::trimBlanks(mshflexOrders->textMatrix(row, ordergrid::CODE)), *mshflexProfileList);
    ordergrid::removeRow(*mshflexOrders, row);
}

void SendRequestsPage::Is_InOrderList()
{
    ExamInOrderList = ordergrid::findRow(*mshflexOrders, ordergrid::CODE, CurrentExamCode) >= 0;
}

// Takes out the grid row and nothing else. Unlike removeCurrentOrderLine it neither unticks the
// list line nor drops profile rows, so a caller that needs those must see to them itself.
void SendRequestsPage::Remove_OrderLine()
{
    const int row = ordergrid::findRow(*mshflexOrders, ordergrid::CODE, CurrentExamCode);
    if (row >= 0)
        ordergrid::removeRow(*mshflexOrders, row);
}

bool SendRequestsPage::checkOrderInProfile(const FlexGrid &profileGrid) const
{
    return Check_OrderInProfile(profileGrid, *mshflexOrders, ordergrid::CODE);
}

void SendRequestsPage::removeProfileMembers(const FlexGrid &profileGrid)
{
    // The callback receives a row number and giveBackListLine reads the order line at that row, so
    // it has to run while the row is still in the grid.
    Remove_ProfileExams(profileGrid, *mshflexOrders, ordergrid::CODE, [this](int row) { giveBackListLine(row); });
}

// Finds the order line that a list line produced by comparing list name and line text, both
// exactly and untrimmed. The name is needed because the same text could stand in two lists. The
// first match wins; -1 means none.
int SendRequestsPage::linkedOrderRow(const QString &listName, const QString &text) const
{
    if (!ordergrid::holdsLines(*mshflexOrders))
        return -1;
    for (int row = 1; row < mshflexOrders->rows(); ++row)
        if (mshflexOrders->textMatrix(row, ordergrid::LIST) == listName
            && mshflexOrders->textMatrix(row, ordergrid::STRING) == text)
            return row;
    return -1;
}
