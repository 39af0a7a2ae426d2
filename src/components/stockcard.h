// The stock card of the drug lookup component: each medicine or supply a
// station charges to a patient, or takes back, is one movement on it. The
// callers pass their values by position, as the component's member has
// always taken them, and some positions are not passed at all: a value is
// kept apart from a position left out, which the card reads as "not said".
//
//     prjBastel::StockCardArguments card;
//     card.set(1, hospNum).set(2, idNum).set(3, itemCode) ... .set(26, 0);
//     ws.DrugLookup().AppendStockCard(card);
//
// The movement is written on the workstation's own connection, so a save
// that posts it inside its transaction takes it back with everything else.
#pragma once

#include "platform/values/value.h"

#include <array>
#include <optional>

namespace prjBastel {

class StockCardArguments
{
public:
    static constexpr int kPositions = 26;

    // Position 1 to 26.
    StockCardArguments &set(int position, Value value);
    bool isPassed(int position) const;
    // The value at a position; Null when it was not passed.
    Value at(int position) const;
    // The highest position passed (25 when the 26th is left out).
    int count() const;
    // The 26 positions in order, Null for those not passed: the values the
    // card's procedure takes.
    ValueList procedureArguments() const;

private:
    std::array<std::optional<Value>, kPositions> m_values;
};

} // namespace prjBastel
