// What the laboratory reports of each exam of the demo's catalogue: the
// items measured, in the order the result form prints them, with their
// units and the normal values of a man and of a woman. The results step
// draws each patient's values around these ranges.
#pragma once

#include <QString>
#include <span>

namespace hospitaldb {

struct LabResultItem
{
    const char *id;   // the item's code, the same in every exam that measures it
    const char *name;
    const char *unit; // "" when the item has none
    // The normal range; a bound that is NaN is open ("< 200" has no low
    // bound). The woman's bounds are NaN where they are the man's.
    double low, high;
    double femaleLow, femaleHigh;
    int decimals;
    // A result in words: the usual one first, then the others; the item has
    // no numbers then, and normalText is what counts normal.
    const char *words = nullptr;
    const char *normalText = nullptr;
};

// The items of the exam under its catalogue code, empty when the catalogue
// does not have it.
std::span<const LabResultItem> labResultItems(const QString &examCode);

// The normal values as the result form prints them: "13.5 - 17.5",
// "< 200", "> 40", or the item's normal words.
QString normalValueText(const LabResultItem &item, bool female);

} // namespace hospitaldb
