// The fee mark-up dialog: what the holiday box and the two mark-up types
// answer on a weekday, on a holiday and on a Sunday, the refusal of OK
// without a type where one is needed, and Cancel.
#include "chargefixture.h"

#include "kestrova/charges/frmmarkup.h"
#include "platform/values/datetimes.h"
#include "support/forms/controls.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

using values::makeDateTime;

// Saturday counts as a weekday for the dialog. The two days share the same time, so nothing but
// the day of the week differs between them.
const QDateTime kSaturday = makeDateTime(2026, 3, 14, 9, 30, 0);
const QDateTime kSunday = makeDateTime(2026, 3, 15, 9, 30, 0);

// Each step stands for one click. TickHoliday toggles the box, so a second one unticks it.
enum Step { TickHoliday, Stat, Scheduled, Ok, Cancel };

// The expected answer uses 0 for no type, 1 for STAT and 2 for scheduled. The holiday flag reports
// the box, so it stays false on a Sunday even though the types are open then.
struct Case
{
    const char *what;
    QDateTime day;
    std::vector<Step> steps;
    int markupType;
    bool holiday;
    int refusals = 0; // "Please Enter Markup Type!!!" shown
};

TEST(FeeMarkUp, AnswersTheTypeAndHolidayTheNurseChose)
{
    // For example, TickHoliday, Ok, Stat, Ok on Saturday: the first Ok is refused for want of a
    // type, the second answers 1 with the holiday flag set. Unticking the box or pressing Cancel
    // drops a type already chosen, so those cases end at 0 and false.
    const Case cases[] = {
        {"weekday, OK at once", kSaturday, {Ok}, 0, false},
        {"weekday, a type chosen on a holiday that was then unticked", kSaturday,
         {TickHoliday, Scheduled, TickHoliday, Ok}, 0, false},
        {"holiday, scheduled", kSaturday, {TickHoliday, Scheduled, Ok}, 2, true},
        {"holiday, STAT", kSaturday, {TickHoliday, Stat, Ok}, 1, true},
        {"holiday without a type, then STAT", kSaturday, {TickHoliday, Ok, Stat, Ok}, 1, true, 1},
        {"Sunday without a type, then STAT", kSunday, {Ok, Stat, Ok}, 1, false, 1},
        {"Sunday, scheduled", kSunday, {Scheduled, Ok}, 2, false},
        {"holiday and a type, then Cancel", kSaturday, {TickHoliday, Scheduled, Cancel}, 0, false},
        {"Sunday, Cancel", kSunday, {Stat, Cancel}, 0, false},
    };
    ScriptedDialogs dialogs;
    ChargeFixture f(dialogs);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        f.database().clock().setFixed(c.day);
        // Left from an earlier item: every showing starts from nothing.
        f.ws().MarkupType = 2;
        f.ws().HolidayMarkup = true;
        frmMarkUp dialog(f.ws());
        testui::showActive(dialog);
        // Checked before the first click: the leftovers 2 and true must be gone once the dialog
        // shows, or Cancel could hand on the previous item's mark-up.
        EXPECT_EQ(f.ws().MarkupType, 0);
        EXPECT_FALSE(f.ws().HolidayMarkup);
        // Queued before the steps run, because the click on OK opens the refusal at once and waits
        // for its answer.
        for (int i = 0; i < c.refusals; ++i)
            dialogs.expectMessage(QStringLiteral("Please Enter Markup Type!!!"), QStringLiteral("Message"),
                                  Dialogs::Icon::Information);
        for (Step step : c.steps) {
            switch (step) {
            case TickHoliday:
                testui::click(*dialog.chkHoliday);
                break;
            case Stat:
                testui::click(*dialog.opt30[0]);
                break;
            case Scheduled:
                testui::click(*dialog.opt30[1]);
                break;
            case Ok:
                testui::click(*dialog.cmdOption);
                break;
            case Cancel:
                testui::click(*dialog.cmdCancel);
                break;
            }
        }
        dialogs.verifyAllShown();
        EXPECT_FALSE(dialog.isVisible()) << "OK or Cancel closes the dialog";
        EXPECT_EQ(f.ws().MarkupType, c.markupType);
        EXPECT_EQ(f.ws().HolidayMarkup, c.holiday);
    }
}

TEST(FeeMarkUp, OffersTheTypesOnlyOnAHolidayOrASunday)
{
    struct Day
    {
        QDateTime day;
        bool holidayBox, types;
    };
    // The two days are opposites: on Saturday the box is open and the types closed, on Sunday the
    // other way round.
    for (const Day &d : {Day{kSaturday, true, false}, Day{kSunday, false, true}}) {
        ScriptedDialogs dialogs;
        ChargeFixture f(dialogs, d.day);
        frmMarkUp dialog(f.ws());
        testui::showActive(dialog);
        EXPECT_EQ(dialog.chkHoliday->isEnabled(), d.holidayBox);
        EXPECT_EQ(dialog.opt30[0]->isEnabled(), d.types);
        EXPECT_EQ(dialog.opt30[1]->isEnabled(), d.types);
        EXPECT_FALSE(dialog.opt30[0]->isChecked() || dialog.opt30[1]->isChecked());
        if (d.holidayBox) {
            testui::click(*dialog.chkHoliday);
            EXPECT_TRUE(dialog.opt30[0]->isEnabled()) << "a holiday opens the types";
            // A type is chosen before the box is unticked, so the next check covers clearing the
            // choice as well as closing the buttons.
            testui::click(*dialog.opt30[0]);
            testui::click(*dialog.chkHoliday);
            EXPECT_FALSE(dialog.opt30[0]->isEnabled() || dialog.opt30[0]->isChecked())
                << "unticking clears and closes them";
        }
        testui::saveScreenshot(dialog, d.holidayBox ? QStringLiteral("charges_markup_weekday") : QStringLiteral("charges_markup_sunday"));
    }
}

} // namespace
