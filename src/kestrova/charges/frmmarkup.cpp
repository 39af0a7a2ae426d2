/*
 * Asks in a small dialog whether a holiday or Sunday mark-up applies and leaves the answer in the
 * workstation's MarkupType and HolidayMarkup. The constructor builds the controls and ends with
 * load(), which zeroes both values, renews the server date and opens the two options at once on a
 * Sunday. On another day the options open only while the holiday box is ticked. OK checks and
 * writes the final answer, Cancel puts back 0 and false, and both unload the form, so the caller
 * reads the result from the workstation, not from the dialog.
 */
#include "frmmarkup.h"

#include "chargepricing.h"
#include "windowparts.h"

#include "kestrova/common/workstation.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/twips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

QFrame *divider(QWidget *parent, int top)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    forms::placeTwips(line, 120, top, 4500, 30);
    return line;
}

} // namespace

frmMarkUp::frmMarkUp(Workstation &ws, QWidget *parent) : Form(parent), m_ws(ws)
{
    setObjectName(QStringLiteral("frmMarkUp"));
    setWindowTitle(QStringLiteral("Mark-Up"));
    // Fixed, no control box: OK or Cancel is the way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(forms::twipsToPixels(4740), forms::twipsToPixels(3450));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(12);
    setFont(font);
    setAutoFillBackground(true);

    lblHeading.add(0, charges::band(this, "lblHeading", QStringLiteral("Mark-Up Entry"), QColor(0x1f, 0x3a, 0x5f), 0, 0,
                                    4740, 465, 13));

    fraPanel = new QFrame(this);
    fraPanel->setObjectName(QStringLiteral("fraPanel"));
    fraPanel->setAutoFillBackground(true);
    QPalette grey = fraPanel->palette();
    grey.setColor(QPalette::Window, QColor(0xE5, 0xE5, 0xE5));
    fraPanel->setPalette(grey);
    forms::placeTwips(fraPanel, 120, 585, 4500, 2040);

    chkHoliday = new QCheckBox(QStringLiteral("Is this Day a Holiday ?"), fraPanel);
    chkHoliday->setObjectName(QStringLiteral("chkHoliday"));
    QPalette red = chkHoliday->palette();
    red.setColor(QPalette::WindowText, QColor(0xFF, 0, 0));
    chkHoliday->setPalette(red);
    forms::placeTwips(chkHoliday, 240, 120, 4000, 360);

    Label1 = charges::band(fraPanel, "Label1", QStringLiteral(" Mark-up Type"), QColor(0x40, 0x40, 0x40), 0, 600, 4500,
                           360, 11);

    // Two buttons of one group, which may both be cleared.
    auto *group = new QButtonGroup(this);
    group->setExclusive(true);
    const QString captions[] = {QStringLiteral(" 30% for STAT"), QStringLiteral("60% for Scheduled")};
    // Index 0 lies at 1080 twips and index 1 at 1500. The index is also the button's id in the
    // group and the argument of opt30_Click.
    for (int i : {0, 1}) {
        auto *option = opt30.add(i, new QRadioButton(captions[i], fraPanel));
        forms::placeTwips(option, 480, 1080 + i * 420, 3600, 360);
        group->addButton(option, i);
    }

    divider(this, 2700);
    cmdOption = new QPushButton(QStringLiteral("OK"), this);
    cmdOption->setObjectName(QStringLiteral("cmdOption"));
    forms::placeTwips(cmdOption, 2040, 2850, 1215, 435);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    forms::placeTwips(cmdCancel, 3360, 2850, 1215, 435);
    divider(this, 3345);

    connect(chkHoliday, &QCheckBox::clicked, this, [this] { chkHoliday_Click(); });
    opt30.connect(&QRadioButton::clicked, [this](int index, bool) { opt30_Click(index); });
    connect(cmdOption, &QPushButton::clicked, this, &frmMarkUp::cmdOption_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmMarkUp::cmdCancel_Click);
    // Runs last because it works on the check box and both options, which must exist by now.
    // Inside a constructor the call reaches this class's own load().
    load();
}

void frmMarkUp::load()
{
    m_ws.MarkupType = 0;
    m_ws.HolidayMarkup = false;
    clearOptions();
    // Must come before isSunday, which judges the ServerNow renewed here.
    m_ws.Get_ServerDate();
    chkHoliday->setChecked(false);
    enableOptions(false);
    m_sunday = charges::isSunday(m_ws.ServerNow);
    // A Sunday opens the options by itself, so the holiday box is locked and HolidayMarkup stays
    // false for that day.
    chkHoliday->setEnabled(!m_sunday);
    enableOptions(m_sunday);
    clearOptions();
}

// An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while both
// are cleared and then restored. Without that the last choice would stay marked.
void frmMarkUp::clearOptions()
{
    QButtonGroup *group = opt30[0]->group();
    group->setExclusive(false);
    for (QRadioButton *option : {opt30[0], opt30[1]})
        option->setChecked(false);
    group->setExclusive(true);
}

void frmMarkUp::enableOptions(bool on)
{
    for (QRadioButton *option : {opt30[0], opt30[1]})
        option->setEnabled(on);
}

// Ticking opens the options without choosing one, so OK still asks for a choice. Unticking clears
// and locks them but leaves MarkupType alone; OK then sets it to 0.
void frmMarkUp::chkHoliday_Click()
{
    if (chkHoliday->isChecked()) {
        enableOptions(true);
        return;
    }
    clearOptions();
    enableOptions(false);
}

void frmMarkUp::opt30_Click(int index)
{
    m_ws.MarkupType = index == 0 ? 1 : 2;
}

// Writes the answer afresh from the controls, whatever earlier clicks stored. A Sunday with the
// second option gives MarkupType 2 and HolidayMarkup false; a ticked Tuesday with the first gives
// 1 and true.
void frmMarkUp::cmdOption_Click()
{
    const bool chosen = opt30[0]->isChecked() || opt30[1]->isChecked();
    // Where a mark-up applies, one option is required; the form stays open until it is chosen.
    if ((chkHoliday->isChecked() || m_sunday) && !chosen) {
        Dialogs::current().message(QStringLiteral("Please Enter Markup Type!!!"), QStringLiteral("Message"),
                                   Dialogs::Icon::Information);
        opt30[0]->setFocus();
        return;
    }
    // HolidayMarkup needs no write here: load() made it false and only the other branch can set
    // it.
    if (!m_sunday && !chkHoliday->isChecked()) {
        clearOptions();
        m_ws.MarkupType = 0;
    } else {
        m_ws.MarkupType = opt30[0]->isChecked() ? 1 : 2;
        m_ws.HolidayMarkup = chkHoliday->isChecked();
    }
    unloadForm();
}

void frmMarkUp::cmdCancel_Click()
{
    clearOptions();
    chkHoliday->setChecked(false);
    enableOptions(false);
    m_ws.MarkupType = 0;
    m_ws.HolidayMarkup = false;
    unloadForm();
}
