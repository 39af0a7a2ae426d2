// The dosage codes the transcription notes take, with the doses a day each
// gives.
#include "demobuilder.h"

namespace hospitaldb {

// Inserts one row per code from a fixed table without drawing random numbers, so adding a code
// leaves the random data of other steps unchanged.
void demo_13_dosage_codes(DemoBuilder &b)
{
    const struct
    {
        const char *code, *name;
        // Whole doses a day: an interval code is 24 divided by its hours, so Q6H gives 4 and Q8H
        // gives 3. QOD and WEEKLY fall below one a day and are held as 1, since an integer has no
        // fraction.
        int frequency;
        // QH is the one entry with "I"; the others have "A".
        const char *status;
    } dosages[] = {
        {"OD", "ONCE A DAY", 1, "A"},           {"BID", "TWICE A DAY", 2, "A"},
        {"TID", "THREE TIMES A DAY", 3, "A"},   {"QID", "FOUR TIMES A DAY", 4, "A"},
        {"Q2H", "EVERY 2 HOURS", 12, "A"},      {"Q3H", "EVERY 3 HOURS", 8, "A"},
        {"Q4H", "EVERY 4 HOURS", 6, "A"},       {"Q6H", "EVERY 6 HOURS", 4, "A"},
        {"Q8H", "EVERY 8 HOURS", 3, "A"},       {"Q12H", "EVERY 12 HOURS", 2, "A"},
        {"Q24H", "EVERY 24 HOURS", 1, "A"},     {"HS", "AT BEDTIME", 1, "A"},
        {"AC", "BEFORE MEALS", 3, "A"},         {"PC", "AFTER MEALS", 3, "A"},
        {"QAM", "EVERY MORNING", 1, "A"},       {"QPM", "EVERY EVENING", 1, "A"},
        {"QOD", "EVERY OTHER DAY", 1, "A"},     {"PRN", "AS NEEDED", 1, "A"},
        {"STAT", "IMMEDIATELY, ONCE", 1, "A"},  {"Q4HPRN", "EVERY 4 HOURS AS NEEDED", 6, "A"},
        {"Q6HPRN", "EVERY 6 HOURS AS NEEDED", 4, "A"}, {"WEEKLY", "ONCE A WEEK", 1, "A"},
        {"QH", "EVERY HOUR", 24, "I"},
    };
    for (const auto &d : dosages)
        b.insert(QStringLiteral("BUILD_FILE.tbCoDosage"),
                 {QStringLiteral("DosageID"), QStringLiteral("Dosage"), QStringLiteral("Frequency"), QStringLiteral("Status")},
                 {Value(d.code), Value(d.name), Value(d.frequency), Value(d.status)});
}

} // namespace hospitaldb
